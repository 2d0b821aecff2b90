// Another process (a second Tessel, another user) writing to the same
// database: Tessel waits for it a while, and when it takes too long the
// observation or file is refused with the reason, never half stored.
#include "core/db/ObservationFixture.h"
#include "core/import/ImportTestSupport.h"
#include "db/DatabaseBusy.h"
#include "entry/SaveObservation.h"
#include "import/FileImport.h"
#include "import/ImportFormats.h"
#include "support/KillDuring.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <thread>

namespace
{
// A child process that holds a write transaction on the database for
// `milliseconds`, then commits the row it wrote.
class OtherWriter
{
public:
    explicit OtherWriter(int milliseconds)
    {
        CloseDatabase();
        int ready[2];
        if (pipe(ready) != 0)
            return;
        m_child = fork();
        if (m_child == 0)
        {
            close(ready[0]);
            try
            {
                wxSQLite3Database other;
                other.Open(GetDatabaseFilePath());
                other.ExecuteUpdate("begin immediate");
                other.ExecuteUpdate("insert into prefs(id,value) values('other','written')");
                const char held = 1;
                if (write(ready[1], &held, 1) != 1)
                    _exit(2);
                std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
                other.ExecuteUpdate("commit");
                _exit(0);
            }
            catch (...)
            {
                _exit(1);
            }
        }
        close(ready[1]);
        char held = 0;
        m_holding = m_child > 0 && read(ready[0], &held, 1) == 1;
        close(ready[0]);
    }
    ~OtherWriter() { Finish(); }

    bool Holding() const { return m_holding; }
    // Waits for the child; true when it committed.
    bool Finish()
    {
        if (m_child <= 0)
            return m_committed;
        int status = 0;
        waitpid(m_child, &status, 0);
        m_child = -1;
        m_committed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        return m_committed;
    }

private:
    pid_t m_child = -1;
    bool m_holding = false;
    bool m_committed = false;
};

class BusyDatabaseTest : public ObservationFixture
{
protected:
    void SetUp() override
    {
        NewStar("R CAR").Id(1).Add();
        Store(Make(1, 2456000.5));
    }
    static long long Rows() { return db::ScalarOr("select count(*) from observation", {}, -1); }
};
}  // namespace

TEST_F(BusyDatabaseTest, AShortWriteOfAnotherProcessIsWaitedFor)
{
    OtherWriter other(300);
    ASSERT_TRUE(other.Holding());
    Observation o = Make(1, 2456001.5);
    EXPECT_GT(table.Insert(o), 0);
    EXPECT_TRUE(other.Finish());
    EXPECT_EQ(Rows(), 2);
    EXPECT_EQ(GetPref("other"), "written");
    EXPECT_EQ(faults::IntegrityOf(GetDatabaseFilePath()), "ok");
}

TEST_F(BusyDatabaseTest, ALongWriteOfAnotherProcessRefusesTheObservationAndTheFileWithTheReason)
{
    const wxString path = env.Path("two.visual.aavso");
    importtest::WriteFile(path, "#TYPE=VISUAL\n#OBSCODE=ABC\n#DELIM=,\n#DATE=JD\n"
                                "R CAR,2456010.5,7.1,na,70,72,na,na\nR CAR,2456011.5,7.2,na,70,72,na,na\n");
    OtherWriter other(1500);
    ASSERT_TRUE(other.Holding());
    GetDatabase().SetBusyTimeout(100);  // the test need not wait as long as the program does

    Observation o = Make(1, 2456001.5);
    EXPECT_EQ(table.Insert(o), -1);
    importtest::RecordingProgress progress;
    FileImport importer(progress);
    std::unique_ptr<ObservationParser> parser = MakeParser(IMPORT_FILE, path);
    const ImportedFile file = importer.Run(path, *parser, "ABC");
    EXPECT_EQ(file.outcome, ImportedFile::Failed);
    EXPECT_EQ(file.stored, 0);
    EXPECT_TRUE(file.problem.Contains("locked")) << file.problem;
    EXPECT_TRUE(IsDatabaseBusy()) << "the entry dialog names the other program";
    EXPECT_EQ(SaveObservation(o, -1, false, [] { return true; }).result, SaveResult::Busy);

    EXPECT_TRUE(other.Finish());
    EXPECT_FALSE(IsDatabaseBusy());
    EXPECT_EQ(Rows(), 1);
    EXPECT_EQ(faults::IntegrityOf(GetDatabaseFilePath()), "ok");
    // The other process is done: both go in now.
    EXPECT_GT(table.Insert(o), 0);
    EXPECT_EQ(importer.Run(path, *MakeParser(IMPORT_FILE, path), "ABC").stored, 2);
    EXPECT_EQ(Rows(), 4);
    EXPECT_EQ(GetPref("other"), "written");
}
