// The Station page: defaults, accepted and refused longitude/latitude forms.
#include "app/CurrentObserver.h"
#include "app/VConfig.h"
#include "astro/ui/wxStation.h"
#include "support/TestEnv.h"

#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

namespace
{
// Tests the wxStation page through its three text boxes: a test types or stores values, calls Load
// or Save, and compares the boxes with what VConfig holds for observer ABC. SetUp makes ABC the
// current observer before it builds the page, as the keys belong to an observer. Accepted forms
// are stored letter for letter. Refused ones bring up a message box, answered by ExpectBadFormat,
// and put the focus in the faulty box, which is why the parent frame is shown.
class StationPageTest : public TesselTest
{
protected:
    void SetUp() override
    {
        SetCurrentObserver("ABC");
        m_parent = new wxFrame(nullptr, wxID_ANY, "parent");
        m_page = new wxStation(m_parent);
        m_parent->Show();
    }
    void TearDown() override
    {
        m_parent->Destroy();
        wxYield();
    }

    // The cast is unchecked, so the id must be that of a text box on the page.
    wxTextCtrl* Box(int id) { return static_cast<wxTextCtrl*>(m_page->FindWindow(id)); }
    void Type(const wxString& longitude, const wxString& latitude, const wxString& horizon)
    {
        // ChangeValue sets the text without sending a text event, unlike SetValue.
        Box(wxStation::ID_LONGITUDE)->ChangeValue(longitude);
        Box(wxStation::ID_LATITUDE)->ChangeValue(latitude);
        Box(wxStation::ID_HORIZON)->ChangeValue(horizon);
    }
    // Takes the key function itself, such as cfg::UserLongitude, and calls it for ABC. The default
    // "(none)" tells a key that was never written from one that holds text.
    wxString Stored(TextKey (*key)(const wxString&)) { return VConfig::Get().Read(key("ABC").name, "(none)"); }

    wxFrame* m_parent = nullptr;
    wxStation* m_page = nullptr;
};

class ExpectBadFormat : public wxExpectModal<wxMessageDialog>
{
public:
    ExpectBadFormat() : wxExpectModal<wxMessageDialog>(wxOK) {}

protected:
    // Runs in place of the real message box when Save opens it. It checks the wording, then lets
    // the base class give the OK answer.
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        EXPECT_EQ(dialog->GetMessage(), "Bad format for longitude or latitude");
        EXPECT_EQ(dialog->GetTitle(), "Station");
        return wxExpectModal<wxMessageDialog>::OnInvoked(dialog);
    }
};
}  // namespace

TEST_F(StationPageTest, NewStationShowsTheTimeZonesMeridian)
{
    // POSIX zone names count west positive: this one is an hour east of Greenwich.
    ScopedTimeZone zone("Etc/GMT-1");
    m_page->Load();
    // One hour of time is 15 degrees of longitude, so an hour east gives E15.0. The zone says
    // nothing about latitude or horizon, which start at +45.0 and 0.
    EXPECT_EQ(Box(wxStation::ID_LONGITUDE)->GetValue(), "E15.0");
    EXPECT_EQ(Box(wxStation::ID_LATITUDE)->GetValue(), "+45.0");
    EXPECT_EQ(Box(wxStation::ID_HORIZON)->GetValue(), "0");
    EXPECT_EQ(m_page->GetTitle(), "Station");
    EXPECT_EQ(m_page->GetHelpPage(), "mn_obsprop3.html");

    VConfig::Get().Write(cfg::UserLongitude("ABC"), "W71.1");
    VConfig::Get().Write(cfg::UserLatitude("ABC"), "-33.9");
    // A second Load on the same page must replace the defaults with the stored values.
    m_page->Load();
    EXPECT_EQ(Box(wxStation::ID_LONGITUDE)->GetValue(), "W71.1");
    EXPECT_EQ(Box(wxStation::ID_LATITUDE)->GetValue(), "-33.9");
}

TEST_F(StationPageTest, AcceptedFormsAreStoredAsTyped)
{
    // The limits themselves are accepted: 180 for longitude, -90 and 90 for latitude. The plus
    // sign may be left out, and "90" is then stored without one.
    const struct
    {
        const char* longitude;
        const char* latitude;
    } cases[] = {{"E19.05", "+47.5"}, {"W0", "-90"}, {"W180", "90"}};
    for (const auto& c : cases)
    {
        Type(c.longitude, c.latitude, "5 deg");
        EXPECT_TRUE(m_page->Save()) << c.longitude;
        EXPECT_EQ(Stored(cfg::UserLongitude), c.longitude);
        EXPECT_EQ(Stored(cfg::UserLatitude), c.latitude);
        // The horizon is free text.
        EXPECT_EQ(Stored(cfg::UserHorizon), "5 deg");
    }
}

TEST_F(StationPageTest, RefusedFormsKeepThePageAndStoreNothing)
{
    // In turn: a small letter, a wrong letter, more than 180 degrees, text after the number, more
    // than 90 degrees, and an empty box. The last field names the box that must get the focus.
    const struct
    {
        const char* longitude;
        const char* latitude;
        int faulty;
    } cases[] = {
        {"e19.1", "+47.5", wxStation::ID_LONGITUDE}, {"X19.1", "+47.5", wxStation::ID_LONGITUDE},
        {"E181", "+47.5", wxStation::ID_LONGITUDE},  {"E19.1x", "+47.5", wxStation::ID_LONGITUDE},
        {"E19.1", "90.5", wxStation::ID_LATITUDE},   {"E19.1", "", wxStation::ID_LATITUDE},
    };
    for (const auto& c : cases)
    {
        Type(c.longitude, c.latitude, "3");
        bool saved = true;
        // The macro fails the test if Save opens no message box. As saved starts out true, the
        // check below passes only if Save really returned false.
        wxTEST_DIALOG(saved = m_page->Save(), ExpectBadFormat());
        EXPECT_FALSE(saved) << c.longitude << " " << c.latitude;
        wxYield();
        EXPECT_EQ(wxWindow::FindFocus(), Box(c.faulty)) << c.longitude << " " << c.latitude;
    }
    EXPECT_EQ(Stored(cfg::UserLongitude), "(none)");
    // The horizon "3" was acceptable in itself, yet it must not be stored when another box is
    // refused.
    EXPECT_EQ(Stored(cfg::UserHorizon), "(none)");
}
