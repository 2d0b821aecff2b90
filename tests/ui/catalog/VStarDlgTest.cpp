// The star dialog: format checks, the GCVS question, read-only details, and resolving a star name while saving.
#include "ui/catalog/ScopeTestSupport.h"

#include "catalog/ui/VStarDlg.h"
#include "db/Database.h"
#include "db/VStarDb.h"
#include "support/NewStar.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>

using namespace scopetest;

namespace
{
// The expectations compare these texts with what the dialog shows, so a change of wording there
// has to be repeated here.
const char* const Caption = "Variable Star Data";
const char* const BadName = "Bad variable star name.";
const char* const BadHarvard =
    "Bad Harvard-number format. The acceptable formats are: 1234+56, 1234-56, 1234+56A, 1234-56A";
const char* const BadAuid = "Bad AUID format. The acceptable format is: 123-ABC-456";
const char* const NonGcvs = "The type is not-compliant for GCVS. Do You want to save the type in this form?";
const char* const NoDesignations =
    "Both Harvard number and AUID are empty.\n\nDo You want to save this star without them?";

wxComboBox* TypeCombo(wxWindow& dialog)
{
    return dynamic_cast<wxComboBox*>(dialog.FindWindow(VStarDlg::ID_TYPE));
}

// Changes the controls, not the values behind the dialog's getters, which keep the old data until
// OK is accepted. The tests use that difference to show that a refused OK took nothing over.
void Fill(VStarDlg& dialog, const wxString& name, const wxString& harvard, const wxString& auid,
          const wxString& type)
{
    Text(dialog, VStarDlg::ID_NAME)->ChangeValue(name);
    Text(dialog, VStarDlg::ID_HARVARD)->ChangeValue(harvard);
    Text(dialog, VStarDlg::ID_AUID)->ChangeValue(auid);
    TypeCombo(dialog)->SetValue(type);
}

// The star dialog opened modally: filled with these texts and closed with OK,
// or cancelled when `ok` is false.
ExpectDialog<VStarDlg> EnterStar(const wxString& harvard, const wxString& auid, const wxString& type, bool ok = true)
{
    return ExpectDialog<VStarDlg>([=](VStarDlg* dialog) {
        // The function replaces the modal loop, so the usual step that copies the dialog's values
        // into its controls has not run and is done by hand.
        dialog->TransferDataToWindow();
        // Leaves without pressing a button, so no check of the fields runs and the three texts are
        // not used.
        if (!ok)
            return static_cast<int>(wxID_CANCEL);
        // Puts the name back as it stands, because Resolve has already entered the one it is
        // looking for.
        Fill(*dialog, Text(*dialog, VStarDlg::ID_NAME)->GetValue(), harvard, auid, type);
        Click(*dialog, wxID_OK);
        return dialog->GetReturnCode();
    });
}

// Tests of the open dialog go through Open, which keeps it in m_dialog. Those of Resolve make
// their own dialog on the stack and leave m_dialog null.
class VStarDlgTest : public ScopeUiTest
{
protected:
    void TearDown() override
    {
        if (m_dialog)
            m_dialog->Destroy();
        ScopeUiTest::TearDown();
    }

    VStarDlg& Open(bool readOnly = false)
    {
        // Allows several calls in one test, as in the loop over faulty formats. A reference from
        // an earlier call must not be used after this.
        if (m_dialog)
            m_dialog->Destroy();
        m_dialog = new VStarDlg(m_frame);
        // Set before Show, because the dialog fills its controls from these values when it is
        // shown.
        m_dialog->SetStarName("R CAR");
        m_dialog->SetHarvard("0930-62");
        m_dialog->SetAuid("000-BBD-123");
        m_dialog->SetType("M");
        m_dialog->SetReadOnly(readOnly);
        m_dialog->Show();
        wxYield();
        return *m_dialog;
    }

    VStarDlg* m_dialog = nullptr;
};
}  // namespace

TEST_F(VStarDlgTest, ShowsTheStarAndListsTheGcvsTypes)
{
    VStarDlg& dialog = Open();
    EXPECT_EQ(dialog.GetTitle(), Caption);
    EXPECT_EQ(Text(dialog, VStarDlg::ID_NAME)->GetValue(), "R CAR");
    EXPECT_EQ(Text(dialog, VStarDlg::ID_HARVARD)->GetValue(), "0930-62");
    EXPECT_EQ(Text(dialog, VStarDlg::ID_AUID)->GetValue(), "000-BBD-123");
    EXPECT_EQ(TypeCombo(dialog)->GetValue(), "M");
    // Index 98 is the last of the 99 entries, so the checks below cover both ends of the list.
    EXPECT_EQ(TypeCombo(dialog)->GetCount(), 99u);
    EXPECT_EQ(TypeCombo(dialog)->GetString(0), "*");
    EXPECT_EQ(TypeCombo(dialog)->GetString(98), "ZZO");
    EXPECT_EQ(wxWindow::FindFocus(), dialog.FindWindow(VStarDlg::ID_NAME));
    EXPECT_TRUE(dialog.FindWindow(wxID_CANCEL)->IsShown());
    Screenshot(dialog, "VStarDlg");
}

TEST_F(VStarDlgTest, FaultyFormatsKeepTheDialogOpenWithTheTypedTexts)
{
    struct Case
    {
        const char* name;
        const char* harvard;
        const char* auid;
        const char* message;
        const char* caption;
        // Id of the control that must have the focus once the message is closed.
        int faulty;
    };
    // The first two rows fail in the validator of the name, which has its own caption; the others
    // fail in the dialog's checks. The Harvard texts are too short, have a wrong sign, or are too
    // long. The AUID rows carry the valid "123456", so that the Harvard check passes and the AUID
    // is reached: one has a digit among its letters, the other eight characters instead of nine.
    const Case cases[] = {
        {"   ", "", "", BadName, "Automatic Validation", VStarDlg::ID_NAME},
        {"R CAR|T CRB", "", "", BadName, "Automatic Validation", VStarDlg::ID_NAME},
        {"R CAR", "12345", "", BadHarvard, Caption, VStarDlg::ID_HARVARD},
        {"R CAR", "1234*56", "", BadHarvard, Caption, VStarDlg::ID_HARVARD},
        {"R CAR", "12345678", "", BadHarvard, Caption, VStarDlg::ID_HARVARD},
        {"R CAR", "123456", "000-BB1-123", BadAuid, Caption, VStarDlg::ID_AUID},
        {"R CAR", "123456", "000BBC12", BadAuid, Caption, VStarDlg::ID_AUID},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.harvard);
        // A new dialog for each case, so that no text or focus is left from the one before.
        VStarDlg& dialog = Open();
        Fill(dialog, c.name, c.harvard, c.auid, "M");
        wxTEST_DIALOG(Click(dialog, wxID_OK), ExpectMessage(c.message, c.caption));
        EXPECT_TRUE(dialog.IsShown());
        EXPECT_EQ(wxWindow::FindFocus(), dialog.FindWindow(c.faulty));
        EXPECT_EQ(Text(dialog, VStarDlg::ID_HARVARD)->GetValue(), c.harvard);
        // The getters still give the values set by Open, and the source stays empty, since an
        // accepted OK is what sets it to "U".
        EXPECT_EQ(dialog.GetStarName(), "R CAR");
        EXPECT_EQ(dialog.GetSource(), "");
    }
}

TEST_F(VStarDlgTest, OkNormalisesTheDesignationsAndMarksTheStarAsTheUsers)
{
    VStarDlg& dialog = Open();
    // The name loses its outer spaces, has inner runs cut to one space and turns to capitals.
    // "123456a" has no sign, so a plus goes in after four digits: "1234+56A". "000bbc123" is split
    // three by three into "000-BBC-123".
    Fill(dialog, "  my   star ", "123456a", "000bbc123", "EA+DSCT");
    // No message is expected, so the joined type "EA+DSCT" has to pass as a GCVS type.
    Click(dialog, wxID_OK);
    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    EXPECT_EQ(dialog.GetStarName(), "MY STAR");
    EXPECT_EQ(dialog.GetHarvard(), "1234+56A");
    EXPECT_EQ(dialog.GetAuid(), "000-BBC-123");
    EXPECT_EQ(dialog.GetType(), "EA+DSCT");
    EXPECT_EQ(dialog.GetSource(), "U");
    // The dialog itself stores nothing.
    EXPECT_EQ(VStarDb::Get().Count(), 0);

    Open();
    // A minus typed at the end moves to its place between the digits: "123456-" becomes "1234-56".
    Fill(*m_dialog, "R CAR", "123456-", "", "EA/DM");
    Click(*m_dialog, wxID_OK);
    EXPECT_EQ(m_dialog->GetHarvard(), "1234-56");
    EXPECT_EQ(m_dialog->GetType(), "EA/DM");
}

TEST_F(VStarDlgTest, ATypeOutsideTheGcvsIsKeptOnlyWhenConfirmed)
{
    VStarDlg& dialog = Open();
    Fill(dialog, "R CAR", "", "", "XYZ");
    // Both designations are empty too, yet the type is the one thing asked about: the question on
    // missing designations belongs to Resolve, not to OK.
    wxTEST_DIALOG(Click(dialog, wxID_OK), ExpectMessage(NonGcvs, Caption, wxID_NO));
    EXPECT_TRUE(dialog.IsShown());
    EXPECT_EQ(wxWindow::FindFocus(), dialog.FindWindow(VStarDlg::ID_TYPE));
    EXPECT_EQ(dialog.GetType(), "M");

    // The typed "XYZ" is still in the field after No, so pressing OK again brings the same
    // question.
    wxTEST_DIALOG(Click(dialog, wxID_OK), ExpectMessage(NonGcvs, Caption, wxID_YES));
    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    EXPECT_EQ(dialog.GetType(), "XYZ");
}

TEST_F(VStarDlgTest, ReadOnlyShowsTheStarAndEscapeUndoesTheProgrammeTick)
{
    VStarDlg& dialog = Open(true);
    for (int id : {VStarDlg::ID_NAME, VStarDlg::ID_HARVARD, VStarDlg::ID_AUID, VStarDlg::ID_TYPE})
        EXPECT_FALSE(dialog.FindWindow(id)->IsEnabled()) << id;
    EXPECT_EQ(wxWindow::FindFocus(), dialog.FindWindow(wxID_OK));
    // Escape pressed OK, and kept the tick, while Cancel was hidden here.
    EXPECT_TRUE(dialog.FindWindow(wxID_CANCEL)->IsShown());
    // Ticks the control alone. The dialog takes the tick over on OK, so after Escape IsEclipsing
    // must still be false.
    static_cast<wxCheckBox*>(dialog.FindWindow(VStarDlg::ID_ECLIPSING))->SetValue(true);
    // Sent straight to the dialog as the event in which wxWidgets handles Escape, so the result
    // does not depend on the keyboard focus.
    wxKeyEvent escape(wxEVT_CHAR_HOOK);
    escape.m_keyCode = WXK_ESCAPE;
    dialog.ProcessWindowEvent(escape);
    wxYield();
    EXPECT_FALSE(dialog.IsShown());
    EXPECT_NE(dialog.GetReturnCode(), wxID_OK);
    EXPECT_FALSE(dialog.IsEclipsing());

    VStarDlg& again = Open(true);
    Screenshot(again, "VStarDlg-details");
    Click(again, wxID_OK);
    EXPECT_EQ(again.GetReturnCode(), wxID_OK);
    // OK on a read-only star leaves the source empty, where an editable one would become "U".
    EXPECT_EQ(again.GetSource(), "");
    EXPECT_EQ(again.GetStarName(), "R CAR");
}

TEST_F(VStarDlgTest, ResolveTakesAKnownStarByNameOrAlias)
{
    NewStar("R CAR").Harvard("0930-62").Auid("000-BBD-123").Type("M").Add();
    NewStar("V1500 CYG").Auid("000-BCT-905").Type("M").Add();
    const int carinae = VStarDb::Get().Find("R CAR").id;
    // The second value is the id of the star that the alias belongs to, so the alias leads to the
    // row of R CAR.
    ASSERT_GT(db::Modify("insert into alias values('ETA ARG',?1)", [&](wxSQLite3Statement& st) { st.Bind(1, carinae); }),
              0);

    VStarDlg dialog(m_frame);
    // The text is normalised to "ETA ARG" before the lookup, and the dialog then takes the star's
    // main name and its stored source. No window is expected, as a known star needs no question.
    EXPECT_TRUE(dialog.Resolve("  eta   arg "));
    EXPECT_EQ(dialog.GetStarName(), "R CAR");
    EXPECT_EQ(dialog.GetHarvard(), "0930-62");
    EXPECT_EQ(dialog.GetSource(), "F");

    // Without a Harvard designation the AUID stands in its place.
    EXPECT_TRUE(dialog.Resolve("v1500 cyg", true));
    EXPECT_EQ(dialog.GetHarvard(), "000-BCT-905");
    EXPECT_EQ(dialog.GetAuid(), "000-BCT-905");

    // With true as the second argument an unknown name opens no dialog and gives false. The name
    // is still normalised, and the designation of the star found before must be gone.
    EXPECT_FALSE(dialog.Resolve("nobody  cyg", true));
    EXPECT_EQ(dialog.GetStarName(), "NOBODY CYG");
    EXPECT_EQ(dialog.GetHarvard(), "");
    EXPECT_FALSE(dialog.Resolve("   "));
    EXPECT_EQ(VStarDb::Get().Count(), 2);
}

TEST_F(VStarDlgTest, ResolveStoresAnUnknownStarEnteredInTheDialog)
{
    VStarDlg dialog(m_frame);
    bool resolved = false;
    // An unknown name makes Resolve open this same dialog and, after OK, store the star itself.
    wxTEST_DIALOG(resolved = dialog.Resolve("new star"), EnterStar("123456", "", "M"));
    ASSERT_TRUE(resolved);
    const VStar stored = VStarDb::Get().Find("NEW STAR");
    ASSERT_TRUE(stored.Exists());
    EXPECT_EQ(stored.harvard, "1234+56");
    EXPECT_EQ(stored.source, "U");
    EXPECT_EQ(dialog.GetHarvard(), "1234+56");
    EXPECT_EQ(dialog.GetSource(), "U");

    // Without designations the observer is asked first.
    VStarDlg second(m_frame);
    wxTEST_DIALOG(resolved = second.Resolve("bare star"), EnterStar("", "", "M"),
                  ExpectMessage(NoDesignations, Caption, wxID_NO));
    EXPECT_FALSE(resolved);
    EXPECT_FALSE(VStarDb::Get().Find("BARE STAR").Exists());
}

TEST_F(VStarDlgTest, AStarStoredAfterCancelIsTheUsers)
{
    // An empty source hid the star's observations from the lists and reports.
    VStarDlg dialog(m_frame);
    bool resolved = false;
    // Cancel alone does not give the star up: the question about missing designations follows, and
    // Yes stores the star with what is known.
    wxTEST_DIALOG(resolved = dialog.Resolve("new star"), EnterStar("", "", "", false),
                  ExpectMessage(NoDesignations, Caption, wxID_YES));
    ASSERT_TRUE(resolved);
    const VStar stored = VStarDb::Get().Find("NEW STAR");
    EXPECT_EQ(stored.source, "U");
    // No type was entered, and the star is stored with "?" rather than an empty text.
    EXPECT_EQ(stored.type, "?");
    EXPECT_EQ(stored.harvard, "");
    EXPECT_EQ(dialog.GetSource(), "U");

    VStarDlg declined(m_frame);
    wxTEST_DIALOG(resolved = declined.Resolve("other star"), EnterStar("", "", "", false),
                  ExpectMessage(NoDesignations, Caption, wxID_NO));
    EXPECT_FALSE(resolved);
    // The one star left is the one stored above; No after Cancel adds nothing.
    EXPECT_EQ(VStarDb::Get().Count(), 1);
}

TEST_F(VStarDlgTest, ResolveRefusesANameThatCannotBeStored)
{
    VStarDlg dialog(m_frame);
    // Starts as true, so that the check below proves that Resolve returned false.
    bool resolved = true;
    // The message is the one window expected: the name is refused before the star dialog would
    // open.
    wxTEST_DIALOG(resolved = dialog.Resolve("R CAR|T CRB"), ExpectMessage(BadName, "Automatic Validation"));
    EXPECT_FALSE(resolved);
    EXPECT_EQ(VStarDb::Get().Count(), 0);
}
