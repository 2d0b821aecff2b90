// Entry of the display-free tests: wx base initialised, no display needed.
#include "support/TestEnv.h"

#include <wx/init.h>
#include <wx/log.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    wxInitializer wx;
    if (!wx.IsOk())
        return 1;
    // Even test discovery must never see the user's own settings.
    TestEnv outerWorld;
    // A failed wx assertion fails the test that caused it.
    wxSetAssertHandler([](const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg) {
        ADD_FAILURE_AT(file.utf8_str(), line) << "wx assertion " << cond << " in " << func << ": " << msg;
    });
    wxLog::SetActiveTarget(new wxLogStderr);
    return RUN_ALL_TESTS();
}
