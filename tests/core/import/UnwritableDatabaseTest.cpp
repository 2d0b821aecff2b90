// Importing and saving into a database that cannot be written (a
// write-protected file) or reached (its folder is gone): each is refused
// with a reason, nothing is overwritten, and no new log appears elsewhere.
#include "app/VConfig.h"
#include "db/Database.h"
#include "db/ObservationDb.h"
#include "import/FileImport.h"
#include "import/ImportFormats.h"
#include "support/NewStar.h"
#include "support/TestEnv.h"
#include "support/WriteProtect.h"
#include "core/import/ImportTestSupport.h"

#include <wx/ffile.h>
#include <wx/filefn.h>

#include <memory>
#include <string>

namespace
{
// Stores one observation, closes the log, makes its file or folder unusable and expects an import
// and a direct insert to fail. SetUp leaves the database closed, so the next access in a test has
// to open it under the new condition. Each test therefore spoils the file or the path first, calls
// ExpectRefused second, and looks at what is on the disk last.
class UnwritableDatabaseTest : public TesselTest
{
protected:
    void SetUp() override
    {
        NewStar("R CAR").Harvard("0942-62").Type("M").Add();
        // A fatal failure here also keeps the test body from running, so no test starts without
        // its one stored observation.
        ASSERT_EQ(Import(File("first.visual.aavso", "2456010.5")).stored, 1);
        CloseDatabase();
    }

    // The caller gives the Julian Date, so the second file (2456011.5) does not repeat the
    // observation of the first (2456010.5).
    wxString File(const wxString& name, const std::string& jd) const
    {
        const wxString path = env.Path(name);
        importtest::WriteFile(path, "#TYPE=VISUAL\n#OBSCODE=ABC\n#DELIM=,\n#DATE=JD\nR CAR," + jd +
                                        ",7.1,na,70,72,na,na\n");
        return path;
    }

    static ImportedFile Import(const wxString& path)
    {
        importtest::RecordingProgress progress;
        FileImport importer(progress);
        std::unique_ptr<ObservationParser> parser = MakeParser(IMPORT_FILE, path);
        return importer.Run(path, *parser, "ABC");
    }

    // Both ways of storing refuse, each with its failure result.
    void ExpectRefused()
    {
        const ImportedFile file = Import(File("second.visual.aavso", "2456011.5"));
        EXPECT_EQ(file.outcome, ImportedFile::Failed);
        EXPECT_EQ(file.stored, 0);
        EXPECT_FALSE(file.problem.empty());
        Observation o;
        o.observer = "ABC";
        o.star = 1;
        o.jd = 2456020.5;
        o.magnitude = 8.0;
        o.scope = 1;
        EXPECT_EQ(ObservationDb::Get().Insert(o), -1);
    }

    static std::string Bytes(const wxString& file)
    {
        std::string bytes;
        wxFFile in(file, "rb");
        bytes.resize(static_cast<size_t>(in.Length()));
        in.Read(bytes.data(), bytes.size());
        return bytes;
    }
};
}  // namespace

TEST_F(UnwritableDatabaseTest, AWriteProtectedFileRefusesImportAndEntryAndStaysAsItWas)
{
    const std::string before = Bytes(GetDatabaseFilePath());
    WriteProtect readOnly(GetDatabaseFilePath());
    // Where protection has no effect the refusal cannot be provoked, so the test is skipped and
    // not failed.
    if (!readOnly.IsProtected())
        GTEST_SKIP() << "the file cannot be write-protected here";
    ExpectRefused();
    EXPECT_TRUE(IsDatabaseReadOnly());
    // Reading still works on the protected file: the one observation is that of SetUp.
    EXPECT_EQ(ObservationDb::Get().Count("ABC"), 1);
    // Closed before the bytes are read again, as it was for the first reading, so two closed files
    // are compared.
    CloseDatabase();
    EXPECT_EQ(Bytes(GetDatabaseFilePath()), before);
}

TEST_F(UnwritableDatabaseTest, AGoneDatabaseFolderRefusesImportAndEntryAndMakesNoNewLog)
{
    const wxString gone = env.Path("unplugged/");
    // The folder is never made by the test, so if it exists at the end, the refused import or
    // insert created it.
    VConfig::Get().Write(cfg::DataPath, gone);
    ExpectRefused();
    EXPECT_FALSE(wxDirExists(gone));
}
