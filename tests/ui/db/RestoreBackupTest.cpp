// The Restore command: the copies listed with their dates, the question, the copy put back.
#include "db/Backups.h"
#include "db/Database.h"
#include "db/ui/RestoreBackup.h"
#include "support/NewStar.h"
#include "support/UiTestSupport.h"

#include <wx/filename.h>
#include <wx/listbox.h>

namespace
{
// The fallback of -1 is a number no count can give, so a query without a result cannot pass for an
// empty catalogue.
long long Stars()
{
    return db::ScalarOr("select count(*) from star", {}, -1);
}

// A copy of the database as it is now, made at `moment`.
void CopyAt(const wxDateTime& moment)
{
    // The clock handed in captures `moment` by value and gives it at each call, so the date of the
    // copy is the test's and not the time of the run. A failed ASSERT leaves this helper only; the
    // test calling it goes on.
    DatabaseBackup backup(GetDatabase(), GetDatabaseFilePath(), [moment] { return moment; });
    ASSERT_TRUE(backup.Make()) << backup.Problem();
}
}  // namespace

using RestoreBackupTest = TesselTest;

TEST_F(RestoreBackupTest, WithoutCopiesTheObserverIsToldWhenTheyAreMade)
{
    GetDatabase();
    wxTEST_DIALOG(RestoreDatabaseFromBackup(nullptr),
                  ExpectMessageHolding("Tessel copies it before every import", "Restore"));
}

TEST_F(RestoreBackupTest, TheChosenCopyIsPutBackAfterTheQuestion)
{
    // One star more before each step tells the states apart by count: the first copy holds 1 star,
    // the second 2, the live database 3.
    NewStar("R CAR").Id(1).Add();
    CopyAt(wxDateTime(1, wxDateTime::Dec, 2026, 20, 0, 0));
    NewStar("SS CYG").Id(2).Add();
    CopyAt(wxDateTime(2, wxDateTime::Dec, 2026, 21, 15, 30));
    NewStar("T CEP").Id(3).Add();

    const auto chooseOldest = [](RestoreChoice* dialog) {
        wxListBox* list = dynamic_cast<wxListBox*>(dialog->FindWindow(wxListBoxNameStr));
        EXPECT_TRUE(list);
        // A lambda that returns a value cannot use ASSERT, which returns nothing, so the null case
        // is left by hand and the dialog cancelled.
        if (!list)
            return wxID_CANCEL;
        EXPECT_EQ(list->GetCount(), 2u);
        // The newest copy comes first, so row 1 is the older one, made with a single star.
        EXPECT_TRUE(list->GetString(0).StartsWith("2026-12-02 21:15:30")) << list->GetString(0);
        EXPECT_TRUE(list->GetString(1).StartsWith("2026-12-01 20:00:00")) << list->GetString(1);
        dialog->SetSelection(1);
        Screenshot(*dialog, "restore_choice");
        return wxID_OK;
    };
    // Asked, and answered No: nothing changes.
    wxTEST_DIALOG(RestoreDatabaseFromBackup(nullptr), ExpectDialog<RestoreChoice>(chooseOldest),
                  ExpectMessageHolding("made on 2026-12-01 at 20:00:00", "Restore", wxID_NO));
    // After No the three stars are still there, and the count of two shows that no copy of the
    // present state was made either.
    EXPECT_EQ(Stars(), 3);
    EXPECT_EQ(ListDatabaseBackups().size(), 2u);

    wxTEST_DIALOG(RestoreDatabaseFromBackup(nullptr), ExpectDialog<RestoreChoice>(chooseOldest),
                  ExpectMessageHolding("made on 2026-12-01 at 20:00:00", "Restore", wxID_YES),
                  ExpectMessage("The copy of the database is back in place.", "Restore"));
    // One star is what the copy of 1 December held.
    EXPECT_EQ(Stars(), 1);
    // The database as it was before is the newest copy now.
    const std::vector<DatabaseBackup::Copy> copies = ListDatabaseBackups();
    // Two copies made by the test and one made by the restore itself. It is an ASSERT because
    // front() below needs a filled list.
    ASSERT_EQ(copies.size(), 3u);
    // A connection of its own, read-only, looks into the copy without touching the live database;
    // its three stars are those from before the restore.
    wxSQLite3Database before;
    before.Open(copies.front().path, wxEmptyString, WXSQLITE_OPEN_READONLY);
    EXPECT_EQ(before.ExecuteScalar("select count(*) from star"), 3);
}

TEST_F(RestoreBackupTest, TheCopyBeforeAReleaseUpgradeIsOfferedBesideTheFiveAndPutBack)
{
    NewStar("R CAR").Id(1).Add();
    const wxString upgradeCopy = GetDatabaseFilePath() + ".before-3.0.0";
    ASSERT_TRUE(wxCopyFile(GetDatabaseFilePath(), upgradeCopy));
    wxDateTime upgraded(30, wxDateTime::Nov, 2026, 18, 0, 0);
    // Only the modification time is set, as null leaves the other times alone. The dialog shows
    // this date for the copy.
    ASSERT_TRUE(wxFileName(upgradeCopy).SetTimes(nullptr, &upgraded, nullptr));
    NewStar("SS CYG").Id(2).Add();
    // Six dated copies are made, yet the list below has six rows with the upgrade copy among them:
    // five dated ones are kept, and the upgrade copy does not count as one of them.
    for (int day = 1; day <= 6; ++day)
        CopyAt(wxDateTime(static_cast<wxDateTime::wxDateTime_t>(day), wxDateTime::Dec, 2026, 20, 0, 0));

    wxTEST_DIALOG(RestoreDatabaseFromBackup(nullptr), ExpectDialog<RestoreChoice>([](RestoreChoice* dialog) {
                      wxListBox* list = dynamic_cast<wxListBox*>(dialog->FindWindow(wxListBoxNameStr));
                      EXPECT_TRUE(list);
                      if (!list)
                          return wxID_CANCEL;
                      EXPECT_EQ(list->GetCount(), 6u);
                      // 30 November is older than each December copy, so the upgrade copy comes
                      // last.
                      const wxString last = list->GetString(list->GetCount() - 1);
                      EXPECT_TRUE(last.StartsWith("2026-11-30 18:00:00   before the upgrade to release 3.0.0   "
                                                  "(tessel.db.before-3.0.0, "))
                          << last;
                      dialog->SetSelection(static_cast<int>(list->GetCount()) - 1);
                      return wxID_OK;
                  }),
                  ExpectMessageHolding("made on 2026-11-30 at 18:00:00", "Restore", wxID_YES),
                  ExpectMessage("The copy of the database is back in place.", "Restore"));
    // The file was copied before SS CYG was added, hence one star.
    EXPECT_EQ(Stars(), 1);
    EXPECT_TRUE(wxFileExists(upgradeCopy)) << "it stays, as every copy put back does";
}
