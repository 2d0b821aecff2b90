// The cause named when a file could not be written.
#include "app/WriteFailure.h"
#include "support/TestEnv.h"
#include "support/WriteProtect.h"

#include <wx/filefn.h>

using WriteFailureTest = TesselTest;

TEST_F(WriteFailureTest, AMissingOrReadOnlyFolderIsNamed)
{
    // Nothing here creates the folder gone, and the message must name that folder, not the file.
    EXPECT_EQ(WriteFailureCause(env.Path("gone/report.txt")),
              wxString::Format("The folder %s does not exist (any more).", env.Path("gone")));
    const wxString folder = env.Path("locked");
    wxMkdir(folder);
    // While the folder can still be written, the same path gives an empty cause, so the message
    // expected below must come from the protection.
    EXPECT_EQ(WriteFailureCause(folder + "/report.txt"), "");
    WriteProtect locked(folder);
    if (!locked.IsProtected())
        GTEST_SKIP() << "the folder cannot be write-protected here";
    EXPECT_EQ(WriteFailureCause(folder + "/report.txt"),
              wxString::Format("The folder %s cannot be written (it is read-only).", folder));
}
