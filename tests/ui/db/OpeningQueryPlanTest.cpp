// Opening the browser, the report dialog and the entry dialog costs the same
// on a log of a million observations as on an empty one: every statement they
// run while opening finds its rows through an index, none reads a whole table
// (by its query plan) nor every observation of the observer (by its steps).
#include "ui/catalog/ScopeTestSupport.h"
#include "ui/db/QueryPlanTrace.h"

#include "browse/ui/VBrowserDlg.h"
#include "db/Database.h"
#include "db/ObservationDb.h"
#include "db/VStarDataDb.h"
#include "db/VStarDb.h"
#include "entry/ui/ObservationDlg.h"
#include "report/ui/wxReport.h"
#include "support/NewStar.h"

#include <functional>

using namespace scopetest;

namespace
{
// The connection's sqlite3 handle, which wxSQLite3Database keeps to its subclasses.
struct Handle : wxSQLite3Database
{
    static void* Of(wxSQLite3Database& db)
    {
        void* (wxSQLite3Database::*handle)() = &Handle::GetDatabaseHandle;
        return (db.*handle)();
    }
};

const int LogSize = 3000;

class OpeningQueryPlanTest : public ScopeUiTest
{
protected:
    void SetUp() override
    {
        ScopeUiTest::SetUp();
        ASSERT_EQ(VScopeDb::Get().EnsureNakedEye(), 1);
        const int star = NewStar("R CAR").Harvard("0930-62").Auid("000-BBC-123").Type("M").Add();
        // A night a day, so that the last night and month the dialogs open on hold a few.
        std::vector<Observation> log(LogSize);
        for (size_t i = 0; i < log.size(); ++i)
        {
            log[i].star = star;
            log[i].jd = 2455000.3 + static_cast<double>(i);
            log[i].magnitude = 5.1;
            log[i].scope = 1;
        }
        ASSERT_EQ(ObservationDb::Get().InsertMany(log), LogSize);
    }

    void TearDown() override
    {
        ScopeUiTest::TearDown();
        ObservationDb::Destroy();
        VStarDataDb::Destroy();
        VStarDb::Destroy();
    }

    // The statements run while `open` shows a dialog, each with the full scans of its plan.
    void ExpectNoFullScan(const char* dialog, const std::function<void()>& open)
    {
        void* connection = Handle::Of(GetDatabase());
        std::map<std::string, int> statements;
        {
            const StatementTrace trace(connection);
            open();
            statements = trace.Statements();
        }
        EXPECT_FALSE(statements.empty()) << dialog;
        // The settings table holds a handful of rows, whatever the log's size.
        const std::set<std::string> small{"prefs"};
        for (const auto& [sql, steps] : statements)
        {
            EXPECT_EQ(FullScans(connection, sql, small), std::vector<std::string>()) << dialog << ": " << sql;
            EXPECT_LT(steps, LogSize) << dialog << ": " << sql;
        }
    }
};
}  // namespace

TEST_F(OpeningQueryPlanTest, TheBrowserReportAndEntryDialogsOpenThroughIndexes)
{
    ExpectNoFullScan("browser", [&] {
        auto* browser = new VBrowserDlg(m_frame);
        browser->Show();
        Settle();
        browser->Destroy();
    });
    ExpectNoFullScan("report", [&] {
        wxReport report(m_frame);
        report.Show();
        Settle();
    });
    ExpectNoFullScan("entry", [&] {
        auto* entry = new ObservationDlg(m_frame);
        entry->Show();
        Settle(5);
        entry->Destroy();
    });
}
