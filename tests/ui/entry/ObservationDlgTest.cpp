// The observation entry dialog: a night logged from the keyboard, the questions
// asked while saving, modifying, and the dialog's modes.
#include "ui/catalog/ScopeTestSupport.h"

#include "app/ConfigKeys.h"
#include "app/VConfig.h"
#include "astro/wxAstroTime.h"
#include "catalog/ui/VChartDlg.h"
#include "catalog/ui/VStarDlg.h"
#include "db/Database.h"
#include "db/ObservationDb.h"
#include "db/VStarDataDb.h"
#include "db/VStarDb.h"
#include "app/ui/wxProperties.h"
#include "support/NewStar.h"
#include "entry/ui/ObservationDlg.h"
#include "entry/ui/wxSetobsProp.h"
#include "entry/ui/myJdEditCtrl.h"
#include "entry/ui/myTimeEvent.h"
#include "entry/ui/wxTimeCtrl.h"

#include <wx/choice.h>
#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>

using namespace scopetest;

namespace
{
using Dlg = ObservationDlg;

// Fixture for the tests of the entry dialog. SetUp fills a small catalogue and instrument list but
// opens nothing, so a test can write its VConfig settings, or break a table, before it calls Open.
// Input takes two routes: Key, Type and their relatives send real key presses and depend on the
// focus, while SetField, PickDate and SetTime put values straight into the controls.
class ObservationDlgTest : public ScopeUiTest
{
protected:
    // A fatal failure in here, even inside AddScope, makes googletest skip the test body, so the
    // tests can rely on these stars and instruments. The tests compare complete instrument lists,
    // such as "n/e,T1,10x50", so adding an instrument here changes those texts too.
    void SetUp() override
    {
        ScopeUiTest::SetUp();
        NewStar("R CAR").Harvard("0930-62").Auid("000-BBC-123").Type("M").Add();
        NewStar("SS CYG").Harvard("2138+43").Auid("000-BCP-220").Type("M").Add();
        NewStar("T CRB").Harvard("1557+26").Auid("000-BBW-825").Type("M").Add();
        VScopeDb& scopes = VScopeDb::Get();
        ASSERT_EQ(scopes.EnsureNakedEye(), 1);
        // The one reflector is what both cameras are paired with: camera mode lists "T1 + C1" and
        // "T1 + D1", and the binoculars do not appear there.
        AddScope("T1", SCOPE_REFLECTOR, "200/1000");
        AddScope("10x50", SCOPE_BINOCULARS, "10x50");
        // The two cameras differ on purpose. C1 has filters, which leads to the bands CR, CV, B,
        // V, R and I; D1 has an empty parameter and leads to the colour channels r, g and b.
        AddScope("C1", SCOPE_CCD, "BVRI", "ST-8XME");
        AddScope("D1", SCOPE_DSLR, "", "Canon 450D");
        m_frame->SetSize(0, 0, 100, 100);
        m_frame->Show();
    }

    void TearDown() override
    {
        // Null when a test stopped before it opened a dialog.
        if (m_dialog)
            m_dialog->Destroy();
        ScopeUiTest::TearDown();
        ObservationDb::Destroy();
        VStarDataDb::Destroy();
        VStarDb::Destroy();
    }

    // Has to return void, because ASSERT_GT leaves the function with a plain return. The name is
    // added to the message, since all the instruments pass through this one check.
    static void AddScope(const wxString& name, int type, const wxString& parameter,
                         const wxString& product = wxEmptyString)
    {
        VScope scope;
        scope.name = name;
        scope.type = type;
        scope.status = SCOPE_IN_USE;
        scope.parameter = parameter;
        scope.product = product;
        ASSERT_GT(VScopeDb::Get().Insert(scope), 0) << name;
    }

    // Opens the dialog as the main window's New command would, without a modal loop.
    void Open()
    {
        // Overwrites m_dialog without destroying what it pointed to. A test that opens the dialog
        // a second time destroys the first one itself, and TearDown sees only the last.
        m_dialog = new ObservationDlg(m_frame);
        m_dialog->Show();
        m_dialog->Raise();
        Settle(5);
        // Without a window manager the keyboard follows the pointer.
        m_simulator.MouseMove(m_dialog->GetScreenRect().GetPosition() + wxPoint(40, 40));
        Settle();
    }

    // Gives null when the dialog has no window with this id or when it is of another class.
    // Callers use the result directly, so the class named must be that of the control.
    template <class Control>
    Control* Get(int id) const
    {
        return dynamic_cast<Control*>(m_dialog->FindWindow(id));
    }

    // The label comes back with its mnemonic mark, which is why a test expects "&JD" and not "JD".
    wxString Label(int id) const { return Get<wxStaticText>(id)->GetLabel(); }

    // Presses and releases one key in whichever window has the focus. Settling afterwards lets a
    // change of focus take effect before the next key is sent.
    void Key(int key, int modifiers = wxMOD_NONE)
    {
        m_simulator.Char(key, modifiers);
        Settle();
    }

    // Characters typed with Shift on the US keyboard of the test display.
    void Type(const wxString& text)
    {
        // The two strings are read in parallel: a character found in Shifted is sent as Shift with
        // the key at the same index in Unshifted. For "(10.2" the bracket is at index 3, so Shift
        // and 9 are pressed. A new shifted character needs an entry in both, at the same place.
        static const wxString Shifted = ":<>()";
        static const wxString Unshifted = ";,.90";
        for (wxUniChar c : text)
        {
            const size_t shifted = Shifted.find(c);
            if (shifted != wxString::npos)
                Key(static_cast<int>(Unshifted[shifted].GetValue()), wxMOD_SHIFT);
            else if (wxIsupper(c))
                Key(static_cast<int>(wxTolower(c)), wxMOD_SHIFT);
            else
                Key(static_cast<int>(c.GetValue()));
        }
    }

    // Types over what the focused field holds.
    void Retype(const wxString& text)
    {
        // Select everything, so that the first character typed replaces the old text. With no text
        // to type nothing would replace the selection, hence the Backspace.
        Key('a', wxMOD_CONTROL);
        if (text.empty())
            Key(WXK_BACK);
        else
            Type(text);
    }

    // In the time field: hours, a blank to the minutes, minutes.
    void TypeTime(const char* hours, const char* minutes)
    {
        // Home brings the cursor back to the hours wherever it was left, so the digits cannot land
        // in the minutes.
        ASSERT_TRUE(IsFocused(Dlg::ID_TIME));
        Key(WXK_HOME);
        Type(hours);
        Key(' ');
        Type(minutes);
    }

    // Climbs from the focused window through its parents, because a compound control such as the
    // date picker may give the focus to a child of its own. Without any focused window the loop
    // does not run and the answer is false.
    bool IsFocused(int id) const
    {
        for (const wxWindow* w = wxWindow::FindFocus(); w; w = w->GetParent())
        {
            if (w == m_dialog->FindWindow(id))
                return true;
        }
        return false;
    }

    // ChangeValue sends no text event, unlike SetValue, so the dialog meets the new text only when
    // it next reads the field.
    void SetField(int id, const wxString& text) { Text(*m_dialog, id)->ChangeValue(text); }

    // The date picker set as the observer picks a day.
    void PickDate(const wxDateTime& date)
    {
        // SetValue on the picker sends no event, so the change is announced by hand.
        // ProcessWindowEvent runs the handlers before it returns, and the date has been taken in
        // when this method ends.
        auto* picker = Get<wxDatePickerCtrl>(Dlg::ID_DATE);
        picker->SetValue(date);
        wxDateEvent changed(picker, date, wxEVT_DATE_CHANGED);
        picker->ProcessWindowEvent(changed);
    }

    void SetTime(int hours, int minutes)
    {
        // The control gets the new time before the event is sent, so a handler that reads the
        // control finds the new time and not the old one.
        Get<wxTimeCtrl>(Dlg::ID_TIME)->SetTime(hours, minutes, 0);
        myTimeEvent changed(wxEVT_MYTIME_CHANGED, Dlg::ID_TIME, true);
        m_dialog->FindWindow(Dlg::ID_TIME)->ProcessWindowEvent(changed);
    }

    // The last stored observation.
    static Observation Last()
    {
        // Goes by the id just below the next one to be given, so it means the newest record and
        // not the latest date of observation. Updating a record leaves it the last one.
        return ObservationDb::Get().GetById(ObservationDb::Get().NextId() - 1);
    }

    // The Julian date of a moment in UT, with the seconds at zero. 14 March 2024, 19:05 gives
    // about 2460384.2951; the day number changes at noon, not at midnight.
    static double UT(int year, int month, int day, int hour, int minute)
    {
        return CalendarToJD(year, month, day, hour, minute, 0, false);
    }

    // What is stored as last used for a star, or "(none)" if there is no such record, which keeps
    // a missing record apart from an empty value. For comparison and check magnitudes the subtype
    // is the band.
    static wxString Remembered(const wxString& star, int type, const wxString& subtype = wxEmptyString)
    {
        VStarData data(VStarDb::Get().Find(star).id, type, subtype);
        return VStarDataDb::Get().Get(data) == 1 ? data.value : wxString("(none)");
    }

    wxUIActionSimulator m_simulator;
    ObservationDlg* m_dialog = nullptr;
    // Local times in the tests depend on this zone: UT + 1 in winter, UT + 2 in summer. It is set
    // before SetUp runs; a test that needs another zone puts its own ScopedTimeZone on top, which
    // ends with the test body.
    ScopedTimeZone m_zone{"Europe/Budapest"};
};
}  // namespace

// One night at the eyepiece, typed as an observer types it.
TEST_F(ObservationDlgTest, ANightIsLoggedFromTheKeyboard)
{
    // Has to be set before the dialog opens. It lets the step from 23:40 to 00:15 carry the date
    // from the 14th to the 15th without a visit to the date field.
    VConfig::Get().Write(cfg::AutoDateAdvance, true);
    Open();
    EXPECT_TRUE(IsFocused(Dlg::ID_DATE));
    PickDate(wxDateTime(14, wxDateTime::Mar, 2024));
    Key(WXK_TAB);

    struct Estimate
    {
        const char* hours;
        const char* minutes;
        const char* star;
        // Typed in several styles on purpose: "115" is stored as 11.5 and "1125" as 11.25 with two
        // decimals. A leading "<" or "(" marks a fainter-than, a trailing ":" an uncertain
        // estimate.
        const char* magnitude;
        const char* comparisons;  // "110 118": the two comparison magnitudes
    };
    // The rows stand in the order of entry, and expected[] below must keep the same order. Stars
    // return after they were given comparison stars, to show that these come back.
    const Estimate night[] = {
        {"20", "05", "rcar", "115", ""},        {"20", "10", "ss cyg", "<11.5", ""},
        {"20", "15", "t crb", "11.5:", ""},     {"20", "20", "r car", "1125", "110 118"},
        {"21", "00", "ss cyg", "95", "90 100"}, {"22", "30", "t crb", "(10.2", ""},
        {"23", "10", "r car", "10.6", ""},      {"23", "40", "ss cyg", "11.8", ""},
        {"00", "15", "r car", "10.7", ""},
    };
    for (const Estimate& e : night)
    {
        // Storing an observation puts the focus back into the time field, which TypeTime checks,
        // so each round can begin without moving there.
        TypeTime(e.hours, e.minutes);
        Key(WXK_TAB);
        ASSERT_TRUE(IsFocused(Dlg::ID_STAR)) << e.star;
        Type(e.star);
        Key(WXK_TAB);
        ASSERT_TRUE(IsFocused(Dlg::ID_MAGNITUDE)) << e.star;
        Type(e.magnitude);
        // wxSplit returns no parts for an empty string, so a row without comparisons goes straight
        // from the magnitude to Enter.
        const wxArrayString comparisons = wxSplit(e.comparisons, ' ');
        if (!comparisons.empty())
        {
            // Past the instrument and its button; the chart is not in use.
            Key(WXK_TAB);
            Key(WXK_TAB);
            Key(WXK_TAB);
            ASSERT_TRUE(IsFocused(Dlg::ID_FIRST_COMP));
            Type(comparisons[0]);
            Key(WXK_TAB);
            Type(comparisons[1]);
        }
        Key(WXK_RETURN);
        // An emptied star field is the sign that the observation was accepted. When the dialog
        // refuses one it keeps what was typed.
        ASSERT_EQ(Text(*m_dialog, Dlg::ID_STAR)->GetValue(), "") << e.star << " was not stored";
    }
    // The tenth: a star new to the catalogue, entered through the star dialog.
    TypeTime("00", "40");
    Key(WXK_TAB);
    Type("v1234 cyg");
    Key(WXK_TAB);
    Type("16.1");
    // The lambda runs in place of the modal loop, and its result is what the caller gets from
    // ShowModal. The fields have to be filled by TransferDataToWindow first; called after
    // ChangeValue, it would overwrite the designation.
    wxTEST_DIALOG(Key(WXK_RETURN), ExpectDialog<VStarDlg>([](VStarDlg* star) {
                      star->TransferDataToWindow();
                      Text(*star, VStarDlg::ID_HARVARD)->ChangeValue("2015+40");
                      Click(*star, wxID_OK);
                      return star->GetReturnCode();
                  }));

    auto* list = Get<wxListCtrl>(Dlg::ID_LIST);
    // Nine rows from the table and the new star. The newest stands on top, so row 0 is V1234 CYG
    // and row 9 is the first R CAR.
    ASSERT_EQ(list->GetItemCount(), 10);
    EXPECT_EQ(list->GetItemText(0, 2), "V1234 CYG");
    EXPECT_EQ(list->GetItemText(0, 1), "2015+40");
    EXPECT_EQ(list->GetItemText(0, 0), "2024.03.15 00:40 CET");
    EXPECT_EQ(list->GetItemText(9, 1), "0930-62");
    // The blank at the end is part of the text shown for a plain estimate.
    EXPECT_EQ(list->GetItemText(9, 3), "11.5 ");
    EXPECT_EQ(list->GetItemText(9, 4), "n/e");

    // Sorted by id, which is the order of entry, so that index i here belongs to expected[i]. The
    // list on the screen runs the other way.
    const ObservationList stored = ObservationDb::Get().Query(0, 0, wxEmptyString, SORT_BY_ID);
    ASSERT_EQ(stored.size(), 10u);
    struct Row
    {
        const char* star;
        double jd;
        double magnitude;
        int precision;
        bool fainter;
        bool uncertain;
        // Visual comparison magnitudes are kept as typed, "110" and not "11.0". In camera mode
        // below, "112" becomes "11.2".
        const char* comparison;
        const char* check;
    };
    // Local time is CET (UT + 1); the ninth crossed midnight into the 15th.
    const Row expected[] = {
        {"R CAR", UT(2024, 3, 14, 19, 5), 11.5, 1, false, false, "", ""},
        {"SS CYG", UT(2024, 3, 14, 19, 10), 11.5, 1, true, false, "", ""},
        {"T CRB", UT(2024, 3, 14, 19, 15), 11.5, 1, false, true, "", ""},
        {"R CAR", UT(2024, 3, 14, 19, 20), 11.25, 2, false, false, "110", "118"},
        {"SS CYG", UT(2024, 3, 14, 20, 0), 9.5, 1, false, false, "90", "100"},
        {"T CRB", UT(2024, 3, 14, 21, 30), 10.2, 1, true, false, "", ""},
        // The comparison stars each star had last come back by themselves.
        {"R CAR", UT(2024, 3, 14, 22, 10), 10.6, 1, false, false, "110", "118"},
        {"SS CYG", UT(2024, 3, 14, 22, 40), 11.8, 1, false, false, "90", "100"},
        {"R CAR", UT(2024, 3, 14, 23, 15), 10.7, 1, false, false, "110", "118"},
        {"V1234 CYG", UT(2024, 3, 14, 23, 40), 16.1, 1, false, false, "", ""},
    };
    const int nakedEye = VScopeDb::Get().FindByName("n/e").id;
    for (size_t i = 0; i < stored.size(); ++i)
    {
        const Observation& o = stored[i];
        const Row& row = expected[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(o.GetStar().name, row.star);
        // A millionth of a day is less than a tenth of a second, while one minute is about 0.0007
        // day, so an error of a minute in the time or an hour in the zone is caught.
        EXPECT_NEAR(o.jd, row.jd, 1e-6);
        EXPECT_EQ(o.jdPrecision, 4);
        EXPECT_DOUBLE_EQ(o.magnitude, row.magnitude);
        EXPECT_EQ(o.magnitudePrecision, row.precision);
        EXPECT_EQ(o.fainter, row.fainter);
        EXPECT_EQ(o.uncertain, row.uncertain);
        EXPECT_EQ(o.type, OBS_VISUAL);
        EXPECT_EQ(o.observer, "ABC");
        EXPECT_EQ(o.scope, nakedEye);
        // No camera took part in a visual estimate.
        EXPECT_EQ(o.imager, -1);
        EXPECT_EQ(o.colour, "");
        EXPECT_EQ(o.comparison, row.comparison);
        EXPECT_EQ(o.check, row.check);
    }
    EXPECT_EQ(Remembered("SS CYG", STARDATA_VISUAL_COMP), "90");
    EXPECT_EQ(VStarDb::Get().Find("V1234 CYG").harvard, "2015+40");

    // Then the camera, chosen by its mnemonic.
    Key('c', wxMOD_ALT);
    ASSERT_TRUE(Get<wxRadioButton>(Dlg::ID_CCD)->GetValue());
    // The pair is chosen without any action of the observer. The comments stay empty because
    // ImagerInComment is not set here.
    EXPECT_EQ(Get<wxChoice>(Dlg::ID_INSTRUMENT)->GetStringSelection(), "T1 + C1");
    EXPECT_EQ(Text(*m_dialog, Dlg::ID_COMMENTS)->GetValue(), "");
    EXPECT_EQ(wxJoin(Get<wxChoice>(Dlg::ID_BAND)->GetStrings(), ','), "CR,CV,B,V,R,I");
    ASSERT_TRUE(IsFocused(Dlg::ID_TIME));

    struct Measurement
    {
        const char* minutes;
        const char* star;
        const char* magnitude;
        // The bands are listed as CR, CV, B, V, R, I, so one press of Up leads from V to B.
        int bandSteps;  // Up presses from V in the band choice
        // Three ways to give the error: "15" beside 11.523 is stored as 0.015, "0,02" with a
        // decimal comma as 0.02, and an empty field as 0.
        const char* error;
        const char* comparison;
        // Takes the short form too: "112" is stored as "11.2", and the check's "1205" as "12.05".
        const char* comparisonMagnitude;
        const char* check;
        const char* checkMagnitude;
    };
    const Measurement camera[] = {
        {"50", "ss cyg", "11.523", 0, "15", "000-BBB-123", "112", "000-BBB-124", "1205"},
        {"55", "ss cyg", "12.01", 1, "0,02", "000-BBB-123", "12.6", "", ""},
        {"58", "t crb", "10.1", 0, "", "Ensemble", "", "000-BBW-900", "10.05"},
    };
    for (const Measurement& m : camera)
    {
        // The date already moved to the 15th during the visual part and these times only go
        // forward, so 00:50 CET is 23:50 UT on the 14th.
        TypeTime("00", m.minutes);
        Key(WXK_TAB);
        Type(m.star);
        Key(WXK_TAB);
        Type(m.magnitude);
        // On to the band, which the toolkit's choice keeps to itself.
        Key(WXK_TAB);
        for (int i = 0; i < m.bandSteps; ++i)
            Key(WXK_UP);
        Key(WXK_TAB);
        Type(m.error);
        // Past the instrument, its button and the chart.
        Key(WXK_TAB);
        Key(WXK_TAB);
        Key(WXK_TAB);
        ASSERT_TRUE(IsFocused(Dlg::ID_COMP_STAR));
        // Retype and not Type, because the fields may already hold what this star had last. The
        // second SS CYG row has no check star, and the empty text clears the one left by the
        // first.
        Retype(m.comparison);
        Key(WXK_TAB);
        Retype(m.comparisonMagnitude);
        Key(WXK_TAB);
        Retype(m.check);
        Key(WXK_TAB);
        Retype(m.checkMagnitude);
        Key(WXK_RETURN);
        ASSERT_EQ(Text(*m_dialog, Dlg::ID_STAR)->GetValue(), "") << m.star << " was not stored";
    }

    const int telescope = VScopeDb::Get().FindByName("T1").id;
    const int camera1 = VScopeDb::Get().FindByName("C1").id;
    const ObservationList measured = ObservationDb::Get().Query(0, 0, wxEmptyString, SORT_BY_ID);
    // Ten visual observations and three measurements, so the camera rows begin at index 10.
    ASSERT_EQ(measured.size(), 13u);
    const Observation& first = measured[10];
    EXPECT_EQ(first.type, OBS_CCD);
    EXPECT_NEAR(first.jd, UT(2024, 3, 14, 23, 50), 1e-6);
    EXPECT_DOUBLE_EQ(first.magnitude, 11.523);
    EXPECT_EQ(first.magnitudePrecision, 3);
    EXPECT_DOUBLE_EQ(first.magnitudeError, 0.015);
    EXPECT_EQ(first.colour, "V");
    EXPECT_EQ(first.scope, telescope);
    EXPECT_EQ(first.imager, camera1);
    EXPECT_FALSE(first.transformed);
    EXPECT_EQ(first.comparison, "000-BBB-123");
    EXPECT_EQ(first.comparisonMagnitude, "11.2");
    EXPECT_EQ(first.check, "000-BBB-124");
    EXPECT_EQ(first.checkMagnitude, "12.05");

    const Observation& second = measured[11];
    EXPECT_EQ(second.colour, "B");
    EXPECT_DOUBLE_EQ(second.magnitudeError, 0.02);
    EXPECT_EQ(second.comparisonMagnitude, "12.6");
    EXPECT_EQ(second.check, "");

    const Observation& ensemble = measured[12];
    // Typed as "Ensemble" and stored in capitals. An ensemble is accepted without a comparison
    // magnitude.
    EXPECT_EQ(ensemble.comparison, "ENSEMBLE");
    EXPECT_EQ(ensemble.comparisonMagnitude, "");
    EXPECT_EQ(ensemble.check, "000-BBW-900");
    EXPECT_EQ(ensemble.checkMagnitude, "10.05");
    EXPECT_DOUBLE_EQ(ensemble.magnitudeError, 0);

    // Each star keeps what was used last, per band.
    EXPECT_EQ(Remembered("SS CYG", STARDATA_CAMERA_COMP), "000-BBB-123");
    EXPECT_EQ(Remembered("SS CYG", STARDATA_COMP_MAG, "V"), "11.2");
    EXPECT_EQ(Remembered("SS CYG", STARDATA_COMP_MAG, "B"), "12.6");
    // Still 12.05 after the second measurement, which had no check star: that one was made in B,
    // and the magnitudes are remembered for each band separately.
    EXPECT_EQ(Remembered("SS CYG", STARDATA_CHECK_MAG, "V"), "12.05");
    // The first measurement had 000-BBB-124 here. Storing the second with an empty check field
    // removed it.
    EXPECT_EQ(Remembered("SS CYG", STARDATA_CAMERA_CHECK), "(none)");
    EXPECT_EQ(Remembered("T CRB", STARDATA_CAMERA_COMP), "ENSEMBLE");
    EXPECT_EQ(Remembered("R CAR", STARDATA_VISUAL_CHECK), "118");
}

// Alt with a letter works from every field, the date picker included.
TEST_F(ObservationDlgTest, MnemonicsChooseTheModeAndReachTheFields)
{
    Open();
    ASSERT_TRUE(IsFocused(Dlg::ID_DATE));
    // Pressed while the date picker has the focus. The keys that follow start from wherever the
    // previous one led.
    Key('c', wxMOD_ALT);
    EXPECT_TRUE(Get<wxRadioButton>(Dlg::ID_CCD)->GetValue());
    EXPECT_TRUE(m_dialog->FindWindow(Dlg::ID_BAND)->IsShown());
    Key('r', wxMOD_ALT);
    EXPECT_TRUE(IsFocused(Dlg::ID_STAR));
    Key('v', wxMOD_ALT);
    EXPECT_TRUE(Get<wxRadioButton>(Dlg::ID_VISUAL)->GetValue());
    Key('g', wxMOD_ALT);
    EXPECT_TRUE(IsFocused(Dlg::ID_MAGNITUDE));
}

// Opens the dialog three times, for visual, camera and JD entry, with the settings changed between
// the openings. The fields shown follow from the settings found at each opening.
TEST_F(ObservationDlgTest, ModesShowTheirOwnFields)
{
    // The dialog opens on the present moment, in summer or in winter.
    const wxString zone = wxAstroTime().IsSummerTime() ? "CEST" : "CET";
    Open();
    EXPECT_EQ(m_dialog->GetTitle(), "Enter Observations (ABC)");
    EXPECT_TRUE(Get<wxRadioButton>(Dlg::ID_VISUAL)->GetValue());
    // IsShown tells whether the control itself is hidden or shown, so it answers for the mode even
    // if something covers the dialog.
    EXPECT_TRUE(m_dialog->FindWindow(Dlg::ID_FIRST_COMP)->IsShown());
    EXPECT_FALSE(m_dialog->FindWindow(Dlg::ID_BAND)->IsShown());
    EXPECT_FALSE(m_dialog->FindWindow(Dlg::ID_JD)->IsShown());
    EXPECT_FALSE(m_dialog->FindWindow(Dlg::ID_OBSERVER_BUTTON)->IsShown());
    EXPECT_EQ(Label(Dlg::ID_ZONE), zone);
    EXPECT_EQ(Label(Dlg::ID_TIME_LABEL), "&Date/Time");
    EXPECT_EQ(wxJoin(Get<wxChoice>(Dlg::ID_INSTRUMENT)->GetStrings(), ','), "n/e,T1,10x50");
    Screenshot(*m_dialog, "entry-visual");

    m_dialog->Hide();
    m_dialog->Destroy();
    // The mode is remembered for each observer; false stands for camera work.
    VConfig::Get().Write(cfg::UserVisualMode("ABC"), false);
    VConfig::Get().Write(cfg::ImagerInComment, true);
    Open();
    EXPECT_TRUE(Get<wxRadioButton>(Dlg::ID_CCD)->GetValue());
    EXPECT_FALSE(m_dialog->FindWindow(Dlg::ID_FIRST_COMP)->IsShown());
    EXPECT_TRUE(m_dialog->FindWindow(Dlg::ID_CHECK_MAG)->IsShown());
    EXPECT_FALSE(m_dialog->FindWindow(Dlg::ID_SIMPLIFIED)->IsEnabled());
    auto* instruments = Get<wxChoice>(Dlg::ID_INSTRUMENT);
    EXPECT_EQ(wxJoin(instruments->GetStrings(), ','), "T1 + C1,T1 + D1");
    EXPECT_EQ(Text(*m_dialog, Dlg::ID_COMMENTS)->GetValue(), "ST-8XME");
    Screenshot(*m_dialog, "entry-ccd");

    // The DSLR without filters offers its colour channels, none chosen.
    Text(*m_dialog, Dlg::ID_COMMENTS)->ChangeValue("hazy ST-8XME near moon");
    instruments->SetSelection(1);
    // SetSelection sends no event, so the choice is announced by hand. Without it neither the
    // bands nor the comment would follow the camera.
    wxCommandEvent chosen(wxEVT_CHOICE, Dlg::ID_INSTRUMENT);
    instruments->ProcessWindowEvent(chosen);
    EXPECT_EQ(wxJoin(Get<wxChoice>(Dlg::ID_BAND)->GetStrings(), ','), "r,g,b");
    EXPECT_EQ(Get<wxChoice>(Dlg::ID_BAND)->GetSelection(), wxNOT_FOUND);
    // Only the name of the camera is exchanged; the words typed around it stay in place.
    EXPECT_EQ(Text(*m_dialog, Dlg::ID_COMMENTS)->GetValue(), "hazy Canon 450D near moon");

    m_dialog->Destroy();
    // 1 selects entry by JD and 2, used further down, entry in UT.
    VConfig::Get().Write(cfg::TimeSet, 1L);
    Open();
    EXPECT_TRUE(m_dialog->FindWindow(Dlg::ID_JD)->IsShown());
    EXPECT_FALSE(m_dialog->FindWindow(Dlg::ID_DATE)->IsShown());
    EXPECT_EQ(Label(Dlg::ID_TIME_LABEL), "&JD");
    EXPECT_EQ(Label(Dlg::ID_ZONE), "");
    // The JD field holds the present to a tenth of a day, which may fall on
    // the other side of a clock change: the label names that JD's zone.
    double jd = 0;
    // ToCDouble expects a decimal point whatever the locale is.
    ASSERT_TRUE(Text(*m_dialog, Dlg::ID_JD)->GetValue().ToCDouble(&jd));
    wxAstroTime shown;
    shown.SetJD(jd);
    EXPECT_TRUE(Label(Dlg::ID_JD_LABEL).EndsWith(" " + shown.GetZoneName())) << Label(Dlg::ID_JD_LABEL);
    Screenshot(*m_dialog, "entry-jd");
}

TEST_F(ObservationDlgTest, AWholeJDIsTheStartOfTheLocalNight)
{
    // The day lies in May 2014, when Budapest would be on summer time. A zone without clock
    // changes keeps the offset at one hour.
    ScopedTimeZone lagos("Africa/Lagos");  // UT + 1 all year
    VConfig::Get().Write(cfg::TimeSet, 1L);
    Open();
    ASSERT_TRUE(IsFocused(Dlg::ID_JD));
    Retype("2456789");
    Key(WXK_TAB);
    // Leaving the field adds the half day. A whole 2456789 is noon UT, and 2456789.5 is the
    // midnight after it, 01:00 in Lagos.
    EXPECT_EQ(Text(*m_dialog, Dlg::ID_JD)->GetValue(), "2456789.5");
    EXPECT_TRUE(IsFocused(Dlg::ID_STAR));
    SetField(Dlg::ID_STAR, "R CAR");
    SetField(Dlg::ID_MAGNITUDE, "9.1");
    Click(*m_dialog, wxID_OK);
    EXPECT_NEAR(Last().jd, 2456789.5, 1e-9);
    // One decimal, as in the completed number.
    EXPECT_EQ(Last().jdPrecision, 1);
}

TEST_F(ObservationDlgTest, EachHeadingOfTheListShowsWhole)
{
    // Regression: "Harvard/AUID" lost its last letter in a column of 90 pixels.
    Open();
    auto* list = Get<wxListCtrl>(Dlg::ID_LIST);
    for (int column = 0; column < list->GetColumnCount(); ++column)
    {
        wxListItem heading;
        // GetColumn fills in only what the mask asks for; without it the heading would come back
        // empty and the width would be compared with nothing.
        heading.SetMask(wxLIST_MASK_TEXT);
        list->GetColumn(column, heading);
        // Measured with the list's own font, plus 12 pixels of room around the text.
        EXPECT_GT(list->GetColumnWidth(column), list->GetTextExtent(heading.GetText()).x + 12) << heading.GetText();
    }
}

TEST_F(ObservationDlgTest, TheZoneIsNamedAsTheSystemNamesIt)
{
    // Regression: an observer in Tokyo saw "YAKT", the name of a Siberian zone of the same offset.
    ScopedTimeZone tokyo("Asia/Tokyo");
    Open();
    EXPECT_EQ(Label(Dlg::ID_ZONE), "JST");
    Screenshot(*m_dialog, "entry-tokyo");
}

// Typed in UT, the night is judged on the UT clock: from Tokyo the local
// hours of 23:40 and 00:15 UT are morning hours.
TEST_F(ObservationDlgTest, DateAdvanceInUTComparesUTHours)
{
    ScopedTimeZone tokyo("Asia/Tokyo");
    VConfig::Get().Write(cfg::AutoDateAdvance, true);
    VConfig::Get().Write(cfg::TimeSet, 2L);
    Open();
    PickDate(wxDateTime(14, wxDateTime::Mar, 2024));
    // The date advances when a late hour is followed by an early one. In Tokyo 23:40 UT is 08:40
    // and 00:15 UT is 09:15, so a comparison of local hours would see no midnight and leave the
    // date on the 14th.
    SetTime(22, 10);
    SetTime(23, 40);
    SetTime(0, 15);
    EXPECT_EQ(Get<wxDatePickerCtrl>(Dlg::ID_DATE)->GetValue(), wxDateTime(15, wxDateTime::Mar, 2024));
    EXPECT_EQ(Label(Dlg::ID_ZONE), "UT");
}

// Two faults at once: the star is missing and "9" has no decimal. Both appear in one message, in
// the order of the fields. The text is compared literally, spelling included.
TEST_F(ObservationDlgTest, InvalidFieldsGiveOneMessageAndTheFocusGoesToTheFirst)
{
    Open();
    SetField(Dlg::ID_MAGNITUDE, "9");
    wxTEST_DIALOG(Click(*m_dialog, wxID_OK),
                  ExpectMessage("These field contain invalid data:\n\nVariable star name is mandatory.\n"
                                "Magnitude has wrong format.",
                                "Enter Observations (ABC)"));
    EXPECT_TRUE(IsFocused(Dlg::ID_STAR));
    EXPECT_EQ(ObservationDb::Get().Count(), 0);
}

TEST_F(ObservationDlgTest, DuplicatesAndDaylightSavingNightsAreAskedAbout)
{
    Open();
    // The clocks in Budapest change on this date at 02:00. 01:30 lies before the jump and is a
    // valid time, so it is the date that brings up the question.
    PickDate(wxDateTime(31, wxDateTime::Mar, 2024));
    SetTime(1, 30);
    const wxString dst = "Observations time is equal to change date of Daylight Saving Time. Not sure that your "
                         "computer gives correct local time at that moment. Please, check it!\n\nDespite of this, "
                         "do you want to record this observations?";
    auto enter = [this](const char* magnitude) {
        SetField(Dlg::ID_STAR, "R CAR");
        SetField(Dlg::ID_MAGNITUDE, magnitude);
        Click(*m_dialog, wxID_OK);
    };
    // Answering No stores nothing and keeps the fields, so the observer can correct them.
    wxTEST_DIALOG(enter("9.1"), ExpectMessage(dst, "Enter Observations (ABC)", wxID_NO));
    EXPECT_EQ(ObservationDb::Get().Count(), 0);
    EXPECT_EQ(Text(*m_dialog, Dlg::ID_MAGNITUDE)->GetValue(), "9.1");
    wxTEST_DIALOG(enter("9.1"), ExpectMessage(dst, "Enter Observations (ABC)", wxID_YES));
    const int first = Last().id;

    // Asked once per opening; the same observation again is a duplicate.
    const wxString duplicate =
        "You have entered same observation yet. Do You like to update that observation with the new data?";
    // Same star and time but another magnitude, so the magnitude does not count in finding a
    // duplicate. One expected message also proves that the daylight saving question is not
    // repeated.
    wxTEST_DIALOG(enter("9.3"), ExpectMessage(duplicate, "Duplicated Observation", wxID_NO));
    EXPECT_DOUBLE_EQ(Last().magnitude, 9.1);
    EXPECT_EQ(Text(*m_dialog, Dlg::ID_MAGNITUDE)->GetValue(), "9.3");
    wxTEST_DIALOG(enter("9.3"), ExpectMessage(duplicate, "Duplicated Observation", wxID_YES));
    EXPECT_EQ(ObservationDb::Get().Count(), 1);
    EXPECT_DOUBLE_EQ(Last().magnitude, 9.3);
    auto* list = Get<wxListCtrl>(Dlg::ID_LIST);
    // The update adds a second row although the database still has one observation; the item data
    // of the upper row holds the id of that same record.
    ASSERT_EQ(list->GetItemCount(), 2);
    EXPECT_EQ(static_cast<int>(list->GetItemData(0)), first);
    // Saved before the star field was left: the designation is the catalogue's.
    EXPECT_EQ(list->GetItemText(0, 1), "0930-62");
}

TEST_F(ObservationDlgTest, AnEstimateOutsideTheCataloguedRangeIsAskedAbout)
{
    Open();
    // A fixed winter day, since today's date could be one on which the daylight saving question
    // appears as well.
    PickDate(wxDateTime(15, wxDateTime::Jan, 2024));
    // The three entries are ten minutes apart so that none is taken for a duplicate of another.
    SetTime(21, 0);
    auto enter = [this](const char* magnitude) {
        SetField(Dlg::ID_STAR, "R CAR");
        SetField(Dlg::ID_MAGNITUDE, magnitude);
        Click(*m_dialog, wxID_OK);
    };
    // Magnitudes run backwards: 1.5 is the smaller number and therefore brighter than 3.9.
    const wxString question = "R CAR 1.5 is brighter than its catalogued maximum 3.9. Store it?";
    wxTEST_DIALOG(enter("1.5"), ExpectMessage(question, "Enter Observations (ABC)", wxID_NO));
    EXPECT_EQ(ObservationDb::Get().Count(), 0);
    EXPECT_EQ(Text(*m_dialog, Dlg::ID_MAGNITUDE)->GetValue(), "1.5");
    wxTEST_DIALOG(enter("1.5"), ExpectMessage(question, "Enter Observations (ABC)", wxID_YES));
    EXPECT_EQ(ObservationDb::Get().Count(), 1);
    // A fainter-than brighter than the maximum, too; one within the range is not asked about.
    SetTime(21, 10);
    wxTEST_DIALOG(enter("<3.5"),
                  ExpectMessage("R CAR <3.5 is brighter than its catalogued maximum 3.9. Store it?",
                                "Enter Observations (ABC)", wxID_YES));
    SetTime(21, 20);
    // Nothing is expected here because no question should come up: 8.0 is fainter than 3.9.
    enter("8.0");
    EXPECT_EQ(ObservationDb::Get().Count(), 3);
}

TEST_F(ObservationDlgTest, AMissingChartIsAskedForAndRemembered)
{
    // Two settings work together: one puts the chart field in use, the other makes saving with an
    // empty chart ask for it.
    VConfig::Get().Write(cfg::UseCharts, true);
    VConfig::Get().Write(cfg::AskChart, true);
    Open();
    EXPECT_TRUE(m_dialog->FindWindow(Dlg::ID_CHART)->IsEnabled());
    PickDate(wxDateTime(14, wxDateTime::Mar, 2024));
    SetField(Dlg::ID_STAR, "T CRB");
    SetField(Dlg::ID_MAGNITUDE, "10.2");
    wxTEST_DIALOG(Click(*m_dialog, wxID_OK), ExpectDialog<VChartDlg>([](VChartDlg* chart) {
                      EXPECT_EQ(chart->GetStarName(), "T CRB");
                      chart->TransferDataToWindow();
                      Text(*chart, VChartDlg::ID_CHART)->ChangeValue("X15423AB");
                      Click(*chart, wxID_OK);
                      return chart->GetReturnCode();
                  }));
    // One answer goes to two places, the stored observation and the memory of the star.
    EXPECT_EQ(Last().chart, "X15423AB");
    EXPECT_EQ(Remembered("T CRB", STARDATA_CHART), "X15423AB");
}

TEST_F(ObservationDlgTest, EscapeIsSwallowedAndCloseWhileEditingCancelsTheEdit)
{
    Open();
    PickDate(wxDateTime(14, wxDateTime::Mar, 2024));
    SetField(Dlg::ID_STAR, "R CAR");
    SetField(Dlg::ID_MAGNITUDE, "9.1");
    Click(*m_dialog, wxID_OK);
    const int stored = Last().id;
    // Escape would normally close a wxWidgets dialog through its Close or Cancel button.
    Key(WXK_ESCAPE);
    EXPECT_TRUE(m_dialog->IsShown());

    auto* list = Get<wxListCtrl>(Dlg::ID_LIST);
    // Edit works on the selected row, so one must be selected first.
    list->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    Click(*m_dialog, Dlg::ID_EDIT);
    EXPECT_EQ(m_dialog->FindWindow(wxID_OK)->GetLabel(), "Modify");
    EXPECT_EQ(m_dialog->FindWindow(wxID_CLOSE)->GetLabel(), "Cancel");
    // An observation cannot change between visual and camera while it is being edited.
    EXPECT_FALSE(m_dialog->FindWindow(Dlg::ID_VISUAL)->IsEnabled());
    EXPECT_EQ(Text(*m_dialog, Dlg::ID_MAGNITUDE)->GetValue(), "9.1");
    // While editing, this button only gives up the edit, so the dialog stays open and returns to
    // inserting. The next press, with no edit under way, closes it.
    Click(*m_dialog, wxID_CLOSE);
    EXPECT_TRUE(m_dialog->IsShown());
    EXPECT_EQ(m_dialog->FindWindow(wxID_OK)->GetLabel(), "Insert");
    EXPECT_EQ(Text(*m_dialog, Dlg::ID_STAR)->GetValue(), "");

    // Edit and save: the row and the stored observation change, no new one.
    Click(*m_dialog, Dlg::ID_EDIT);
    SetField(Dlg::ID_MAGNITUDE, "9.4");
    Click(*m_dialog, wxID_OK);
    EXPECT_EQ(ObservationDb::Get().Count(), 1);
    EXPECT_DOUBLE_EQ(ObservationDb::Get().GetById(stored).magnitude, 9.4);
    EXPECT_EQ(list->GetItemText(0, 3), "9.4 ");
    EXPECT_EQ(list->GetItemCount(), 1);

    Click(*m_dialog, wxID_CLOSE);
    // The dialog ends with Cancel even though an observation was stored, so the id below is how
    // the caller learns of it.
    EXPECT_EQ(m_dialog->GetReturnCode(), wxID_CANCEL);
    EXPECT_EQ(m_dialog->GetObservationId(), stored);
}

// A stored camera measurement opened by the browser, changed and saved.
TEST_F(ObservationDlgTest, ModifyModeEditsOneStoredObservation)
{
    Observation o;
    o.type = OBS_CCD;
    o.star = VStarDb::Get().Find("SS CYG").id;
    o.jd = UT(2024, 3, 14, 21, 0);
    o.jdPrecision = 4;
    // Sets the magnitude from its text, so that the number of decimals comes along with the value.
    o.SetMagnitudeText("11.5");
    o.magnitudeError = 0.03;
    o.colour = "B";
    o.scope = VScopeDb::Get().FindByName("T1").id;
    o.imager = VScopeDb::Get().FindByName("C1").id;
    o.comparison = "000-BBB-123";
    o.comparisonMagnitude = "11.2";
    const int id = ObservationDb::Get().Insert(o);
    ASSERT_GT(id, 0);

    // Open is not used here, because the modify mode has to be set between construction and
    // showing.
    m_dialog = new ObservationDlg(m_frame);
    m_dialog->SetModifyMode(id, "Modify observation");
    m_dialog->Show();
    Settle(5);
    EXPECT_TRUE(Get<wxRadioButton>(Dlg::ID_CCD)->GetValue());
    EXPECT_EQ(Text(*m_dialog, Dlg::ID_STAR)->GetValue(), "SS CYG");
    EXPECT_EQ(Text(*m_dialog, Dlg::ID_MAGNITUDE)->GetValue(), "11.5");
    // The error keeps its own decimals rather than the magnitude's one.
    EXPECT_EQ(Text(*m_dialog, Dlg::ID_ERROR)->GetValue(), "0.030");
    EXPECT_EQ(Get<wxChoice>(Dlg::ID_BAND)->GetStringSelection(), "B");
    EXPECT_EQ(Get<wxChoice>(Dlg::ID_INSTRUMENT)->GetStringSelection(), "T1 + C1");
    EXPECT_EQ(Label(Dlg::ID_HARVARD), "2138+43");
    EXPECT_EQ(m_dialog->FindWindow(wxID_OK)->GetLabel(), "Modify");

    SetField(Dlg::ID_MAGNITUDE, "11.47");
    Click(*m_dialog, wxID_OK);
    // In this mode saving closes the dialog, whereas when inserting it stays open for the next
    // observation.
    EXPECT_EQ(m_dialog->GetReturnCode(), wxID_OK);
    const Observation changed = ObservationDb::Get().GetById(id);
    EXPECT_DOUBLE_EQ(changed.magnitude, 11.47);
    EXPECT_DOUBLE_EQ(changed.magnitudeError, 0.03);
    EXPECT_EQ(changed.colour, "B");
    // Fields that were not touched go back into the record unchanged.
    EXPECT_EQ(changed.imager, o.imager);
    EXPECT_EQ(ObservationDb::Get().Count(), 1);
}

TEST_F(ObservationDlgTest, AFailedStoreIsReportedAndListsNothing)
{
    Open();
    PickDate(wxDateTime(14, wxDateTime::Mar, 2024));
    SetField(Dlg::ID_STAR, "R CAR");
    SetField(Dlg::ID_MAGNITUDE, "9.1");
    // The table gone from under the dialog, as on a broken database file.
    ASSERT_GE(db::Modify("drop table observation"), 0);
    wxTEST_DIALOG(Click(*m_dialog, wxID_OK),
                  ExpectMessage("The observation could not be stored in the database. Nothing was changed; the "
                                "fields keep what you typed.",
                                "Enter Observations (ABC)"));
    // The row is listed only after a successful store, so the list cannot show an observation the
    // database lacks.
    EXPECT_EQ(Get<wxListCtrl>(Dlg::ID_LIST)->GetItemCount(), 0);
    EXPECT_EQ(Text(*m_dialog, Dlg::ID_MAGNITUDE)->GetValue(), "9.1");
}

TEST_F(ObservationDlgTest, InstrumentsThatCouldNotBeReadKeepTheRememberedOne)
{
    VConfig::Get().Write(cfg::UserLastScope("ABC"), "10x50");
    // The instruments cannot be read, as on a broken database file.
    ASSERT_GE(db::Modify("drop table instrument"), -1);
    Open();
    EXPECT_EQ(Get<wxChoice>(Dlg::ID_INSTRUMENT)->GetCount(), 0u);
    // Closing writes the chosen instrument as the last one used. With an empty list nothing is
    // chosen, and writing that would wipe out the remembered "10x50".
    Click(*m_dialog, wxID_CLOSE);
    EXPECT_EQ(VConfig::Get().Read(cfg::UserLastScope("ABC")), "10x50");
}

// The telescope that just reaches the magnitude is chosen once per observation.
TEST_F(ObservationDlgTest, AutomaticScopeSelectionRunsOncePerObservation)
{
    VConfig::Get().Write(cfg::AutoScope, true);
    Open();
    auto* instrument = Get<wxChoice>(Dlg::ID_INSTRUMENT);
    // The selection runs when the magnitude field loses the focus, so the field is focused and
    // left with Tab. Setting the text alone would not start it.
    auto leaveMagnitude = [this](const char* magnitude) {
        SetField(Dlg::ID_MAGNITUDE, magnitude);
        m_dialog->FindWindow(Dlg::ID_MAGNITUDE)->SetFocus();
        Settle();
        Key(WXK_TAB);
    };
    // Read as 9.5, which the binoculars reach.
    leaveMagnitude("95");
    EXPECT_EQ(instrument->GetStringSelection(), "10x50");
    // The binoculars stay although 13.5 calls for the telescope, because the choice was already
    // made for this observation. After Clear the same magnitude selects T1.
    leaveMagnitude("13.5");
    EXPECT_EQ(instrument->GetStringSelection(), "10x50");

    Click(*m_dialog, Dlg::ID_CLEAR);
    leaveMagnitude("13.5");
    EXPECT_EQ(instrument->GetStringSelection(), "T1");

    // An instrument chosen by hand is kept.
    Click(*m_dialog, Dlg::ID_CLEAR);
    instrument->SetStringSelection("n/e");
    // SetStringSelection sends no event. This one tells the dialog that the observer chose the
    // instrument, which keeps the automatic selection away from it.
    wxCommandEvent chosen(wxEVT_CHOICE, Dlg::ID_INSTRUMENT);
    instrument->ProcessWindowEvent(chosen);
    leaveMagnitude("95");
    EXPECT_EQ(instrument->GetStringSelection(), "n/e");
}

TEST_F(ObservationDlgTest, SimplifiedModeLeavesTimeStarAndMagnitude)
{
    VConfig::Get().Write(cfg::FastInput, true);
    Open();
    for (int id : {Dlg::ID_INSTRUMENT, Dlg::ID_NEW_SCOPE, Dlg::ID_FIRST_COMP, Dlg::ID_SECOND_COMP,
                   Dlg::ID_REMARKS_BUTTON, Dlg::ID_COMMENTS})
        EXPECT_FALSE(m_dialog->FindWindow(id)->IsEnabled()) << id;
    EXPECT_TRUE(m_dialog->FindWindow(Dlg::ID_MAGNITUDE)->IsEnabled());

    // Camera work needs every field; the setting itself stays.
    Get<wxRadioButton>(Dlg::ID_CCD)->SetValue(true);
    wxCommandEvent ccd(wxEVT_RADIOBUTTON, Dlg::ID_CCD);
    // SetValue on a radio button sends no event either, so the change of mode is started here.
    m_dialog->FindWindow(Dlg::ID_CCD)->ProcessWindowEvent(ccd);
    EXPECT_TRUE(m_dialog->FindWindow(Dlg::ID_BAND)->IsEnabled());
    EXPECT_TRUE(m_dialog->FindWindow(Dlg::ID_COMMENTS)->IsEnabled());
    EXPECT_FALSE(m_dialog->FindWindow(Dlg::ID_SIMPLIFIED)->IsEnabled());
    // The checkbox is disabled and the fields are open, yet the stored setting is still on, ready
    // for the return to visual work. The change of mode itself is stored at once.
    EXPECT_TRUE(VConfig::Get().Read(cfg::FastInput));
    EXPECT_FALSE(VConfig::Get().Read(cfg::UserVisualMode("ABC")));
}

TEST_F(ObservationDlgTest, AnotherObserversObservationsAndDeletingOne)
{
    // The observer codes stand one after another without a separator, three letters each.
    VConfig::Get().Write(cfg::Users, "ABCXYZ");
    // Instruments belong to an observer, so XYZ needs an entry of its own to have something to
    // observe with.
    ASSERT_EQ(VScopeDb::Get().EnsureNakedEye("XYZ"), 1);
    Open();
    ASSERT_TRUE(m_dialog->FindWindow(Dlg::ID_OBSERVER_BUTTON)->IsShown());
    PickDate(wxDateTime(14, wxDateTime::Mar, 2024));
    SetField(Dlg::ID_STAR, "R CAR");
    SetField(Dlg::ID_MAGNITUDE, "9.1");
    Click(*m_dialog, wxID_OK);
    auto* list = Get<wxListCtrl>(Dlg::ID_LIST);
    ASSERT_EQ(list->GetItemCount(), 1);

    // The menu command is sent directly, without opening the menu. ABC is the current observer, so
    // the first entry offered is XYZ.
    wxCommandEvent chosen(wxEVT_MENU, Dlg::ID_FIRST_OBSERVER);
    m_dialog->ProcessWindowEvent(chosen);
    EXPECT_EQ(GetCurrentObserver(), "XYZ");
    EXPECT_EQ(m_dialog->GetTitle(), "Enter Observations (XYZ)");
    EXPECT_EQ(Label(Dlg::ID_OBSERVER), "XYZ");
    EXPECT_EQ(list->GetItemCount(), 0);
    // Changing the observer stores the instrument of the one who leaves.
    EXPECT_EQ(VConfig::Get().Read(cfg::UserLastScope("ABC")), "n/e");

    SetField(Dlg::ID_STAR, "T CRB");
    SetField(Dlg::ID_MAGNITUDE, "9.8");
    Click(*m_dialog, wxID_OK);
    EXPECT_EQ(Last().observer, "XYZ");

    list->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    const wxString question = "Do you really want to delete this observation?";
    wxTEST_DIALOG(Click(*m_dialog, Dlg::ID_DELETE), ExpectMessage(question, "New Observations", wxID_NO));
    EXPECT_EQ(list->GetItemCount(), 1);
    wxTEST_DIALOG(Click(*m_dialog, Dlg::ID_DELETE), ExpectMessage(question, "New Observations", wxID_YES));
    EXPECT_EQ(list->GetItemCount(), 0);
    // Counted for each observer, to show that the deletion did not touch the observation of ABC,
    // which is no longer listed.
    EXPECT_EQ(ObservationDb::Get().Count("XYZ"), 0);
    EXPECT_EQ(ObservationDb::Get().Count("ABC"), 1);
}

TEST_F(ObservationDlgTest, OptionsChangeHowTheTimeIsTyped)
{
    Open();
    // The lambda sets the radio button on the page and presses OK, so the new setting is written
    // just as it is for a user. It returns wxID_OK itself for the caller to act on.
    wxTEST_DIALOG(Click(*m_dialog, Dlg::ID_OPTIONS), ExpectDialog<wxProperties>([](wxProperties* options) {
                      dynamic_cast<wxRadioButton*>(options->FindWindow(wxSetobsProp::ID_TIME_UT))->SetValue(true);
                      Click(*options, wxID_OK);
                      return static_cast<int>(wxID_OK);
                  }));
    // Read by name as text, to see what was really written.
    EXPECT_EQ(VConfig::Get().Read(cfg::TimeSet.name, ""), "2");
    EXPECT_EQ(Label(Dlg::ID_ZONE), "UT");
    // The label follows the present time, so only its beginning is fixed: Julian dates start with
    // 24 until the year 2132.
    EXPECT_TRUE(Label(Dlg::ID_JD_LABEL).StartsWith("24")) << Label(Dlg::ID_JD_LABEL);
}
