// The star-name, JD and time fields driven with real key events.
#include "catalog/ui/VStarCtrl.h"
#include "catalog/ui/VStarEvent.h"
#include "core/db/ObservationFixture.h"
#include "db/VStarDb.h"
#include "entry/NormalizeStarName.h"
#include "entry/ui/myJdEditCtrl.h"
#include "entry/ui/myTimeEvent.h"
#include "entry/ui/wxTimeCtrl.h"
#include "support/UiTestSupport.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/uiaction.h>

#include <memory>
#include <utility>
#include <vector>

namespace
{
// The star-name field with its bell counted instead of sounded.
class QuietStarCtrl : public VStarCtrl
{
public:
    using VStarCtrl::VStarCtrl;
    int bells = 0;

protected:
    // Replaces the base method without calling it, so a refused key is counted and stays silent.
    void RingBell() override { ++bells; }
};

// Puts the three entry fields and a plain text field on a real window, sends them keys through the
// simulator and records the events that reach their parent panel. Each helper lets the event loop
// settle before it returns, so a test can check the outcome on its next line.
class EntryControlsTest : public ObservationFixture
{
protected:
    void SetUp() override
    {
        // The two names differ in their last letter only, so completion cannot settle on R CAS
        // before the S is typed.
        NewStar("R CAR").Id(1).Harvard("0930-62").Auid("000-BBC-123").Type("M").Add();
        NewStar("R CAS").Id(2).Harvard("2353+50").Auid("000-BBD-456").Type("M").Add();
        Store(Make(2, 2456000.5));
        Store(Make(1, 2456001.5));

        m_frame = new wxFrame(nullptr, wxID_ANY, "Entry controls");
        m_panel = new wxPanel(m_frame);
        m_star = new QuietStarCtrl(m_panel, 111);
        m_jd = new myJdEditCtrl(m_panel, 112, wxDefaultPosition, wxDefaultSize, 0, "jdedit");
        // wxWANTS_CHARS hands the field keys such as Tab that the panel would otherwise take for
        // moving between controls.
        m_time = new wxTimeCtrl(m_panel, 108, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS, "time");
        // Focus goes here when a test has to leave one of the other fields.
        m_other = new wxTextCtrl(m_panel, wxID_ANY);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        for (wxWindow* control : std::vector<wxWindow*>{m_star, m_jd, m_time, m_other})
            sizer->Add(control, 0, wxEXPAND | wxALL, 4);
        m_panel->SetSizer(sizer);
        m_frame->SetClientSize(300, 200);
        m_frame->Show();
        m_frame->Raise();
        Settle();
        // Without a window manager the keyboard follows the pointer.
        m_simulator.MouseMove(m_frame->GetScreenRect().GetPosition() + wxPoint(150, 100));
        Settle();

        // Bound after the window has settled, so events from building it are not recorded. Both
        // star events go into one list, which keeps their order; they are copied, as the event
        // itself ends with the handler.
        m_panel->Bind(wxEVT_VSTAR_DATA, [this](VStarEvent& e) { m_starEvents.push_back(e); });
        m_panel->Bind(wxEVT_VSTAR_NAME, [this](VStarEvent& e) { m_starEvents.push_back(e); });
        m_panel->Bind(wxEVT_MYTIME_CHANGED, [this](myTimeEvent& e) { m_timeFinals.push_back(e.IsFinal()); });
        // The id is checked because other text fields on the panel can send the same event.
        m_panel->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent& e) {
            if (e.GetId() == m_jd->GetId())
                ++m_jdEnters;
        });
    }

    void TearDown() override
    {
        // Destroy only schedules the deletion of a top-level window; settling carries it out,
        // children included, before the star database goes.
        m_frame->Destroy();
        Settle();
        VStarDb::Destroy();
    }

    // Moving the focus also makes the field that had it handle being left, which several tests
    // rely on.
    void Focus(wxWindow* control)
    {
        control->SetFocus();
        Settle();
    }

    // Settles after each key, so that a key meets the text and selection the one before it left.
    void Type(const std::vector<int>& keys)
    {
        for (int key : keys)
        {
            m_simulator.Char(key);
            Settle();
        }
    }

    void Type(const char* text)
    {
        for (const char* c = text; *c; ++c)
            Type({*c});
    }

    // Both ends are equal when nothing is selected, and then give the caret's place.
    std::pair<long, long> Selection(wxTextCtrl* control) const
    {
        long from = 0;
        long to = 0;
        control->GetSelection(&from, &to);
        return {from, to};
    }

    wxUIActionSimulator m_simulator;
    wxFrame* m_frame = nullptr;
    wxPanel* m_panel = nullptr;
    QuietStarCtrl* m_star = nullptr;
    myJdEditCtrl* m_jd = nullptr;
    wxTimeCtrl* m_time = nullptr;
    wxTextCtrl* m_other = nullptr;
    std::vector<VStarEvent> m_starEvents;
    std::vector<bool> m_timeFinals;
    int m_jdEnters = 0;
};
}  // namespace

TEST_F(EntryControlsTest, JdTypingTakesSevenDigitsOneSeparatorAndFourDecimals)
{
    Focus(m_jd);
    // The separator is refused after six digits and the 9 then becomes the seventh.
    Type("245678.9");
    EXPECT_EQ(m_jd->GetValue(), "2456789");  // no separator after six digits
    Type(".12345");
    EXPECT_EQ(m_jd->GetValue(), "2456789.1234");
    Type("x,");
    EXPECT_EQ(m_jd->GetValue(), "2456789.1234");
    Type({WXK_BACK, WXK_BACK});
    EXPECT_EQ(m_jd->GetValue(), "2456789.12");
    EXPECT_EQ(m_jd->GetPrecision(), 2);

    // A refused key keeps the selection; a digit replaces it.
    m_jd->SelectAll();
    Type("x");
    EXPECT_EQ(m_jd->GetValue(), "2456789.12");
    // The 2 replaces the whole selected text, and the 4 follows it.
    Type("24");
    EXPECT_EQ(m_jd->GetValue(), "24");
}

TEST_F(EntryControlsTest, JdArrowAndPageKeysStepTheLastDecimal)
{
    // ChangeValue sends no text event, so the value is planted without the field being told of an
    // edit.
    m_jd->ChangeValue("2456789.12");
    Focus(m_jd);
    Type({WXK_UP});
    EXPECT_EQ(m_jd->GetValue(), "2456789.13");
    EXPECT_EQ(m_jdEnters, 1);

    m_jd->ChangeValue("2456789.12");
    // A page is ten steps of the last decimal: 10 x 0.01 takes .12 to .02.
    Type({WXK_PAGEDOWN});
    EXPECT_EQ(m_jd->GetValue(), "2456789.02");

    m_jd->ChangeValue("2456789");
    Type({WXK_UP});
    EXPECT_EQ(m_jd->GetValue(), "2456790");
    // Without decimals the step is a whole day: 2456790 + 10 - 1 = 2456799.
    Type({WXK_PAGEUP, WXK_DOWN});
    EXPECT_EQ(m_jd->GetValue(), "2456799");
    EXPECT_EQ(m_jd->GetInsertionPoint(), m_jd->GetLastPosition());

    // Text that is not a number counts as zero, so one step up gives 1.
    m_jd->ChangeValue("no number");
    m_jd->Adjust(1);
    EXPECT_EQ(m_jd->GetValue(), "1");
}

TEST_F(EntryControlsTest, JdPrecisionIsReadWhenTheFieldIsLeft)
{
    m_jd->ChangeValue("2456789,5");
    Focus(m_jd);
    const int enters = m_jdEnters;
    Focus(m_other);
    EXPECT_EQ(m_jdEnters, enters + 1);
    // Leaving the field with "2456789,5" set one decimal, the comma counting as a separator, so
    // .34 is shown as .3.
    m_jd->SetJD(2456789.34);
    EXPECT_EQ(m_jd->GetValue(), "2456789.3");

    // Six decimals count as four, and so does a precision of 9 asked for below.
    m_jd->ChangeValue("2456789.123456");
    EXPECT_EQ(m_jd->GetPrecision(), 4);
    m_jd->SetPrecision(9);
    m_jd->SetJD(2456789.5);
    EXPECT_EQ(m_jd->GetValue(), "2456789.5000");
}

TEST_F(EntryControlsTest, TimeArrowsWrapEachField)
{
    m_time->SetTime(23, 59, 0);
    Focus(m_time);
    // The hours take offsets 0 to 2, the minutes 3 to 5, and the focus starts on the hours.
    EXPECT_EQ(Selection(m_time), std::make_pair(0L, 2L));
    // 23 wraps to 00 and leaves the minutes alone; likewise 59 minutes wrap below without carrying
    // into the hours.
    Type({WXK_UP});
    EXPECT_EQ(m_time->GetValue(), "00:59:00");
    Type({WXK_RIGHT, WXK_UP});
    EXPECT_EQ(m_time->GetValue(), "00:00:00");
    Type({WXK_DOWN});
    EXPECT_EQ(m_time->GetValue(), "00:59:00");
    EXPECT_EQ(Selection(m_time), std::make_pair(3L, 5L));
    int h = 0, m = 0, s = 0;
    m_time->GetTime(h, m, s);
    // Packs the three parts into one number, so one check covers them: 0 x 10000 + 59 x 100 + 0 =
    // 5900.
    EXPECT_EQ(h * 10000 + m * 100 + s, 5900);
}

TEST_F(EntryControlsTest, TimeDigitsFillTheSelectedFieldAndRefuseImpossibleTimes)
{
    m_time->SetTime(0, 0, 0);
    Focus(m_time);
    Type("2");
    EXPECT_EQ(m_time->GetValue(), " 2:00:00");  // the second digit is awaited
    Type("5");
    EXPECT_EQ(m_time->GetValue(), " 2:00:00");  // no 25th hour
    Type({WXK_HOME});
    EXPECT_EQ(m_time->GetValue(), " 2:00:00");  // already in the hours
    // The first blank ends the hours, turning " 2" into "02"; the third comes back to them from
    // the seconds, which is why "19" lands there.
    Type("   ");
    EXPECT_EQ(m_time->GetValue(), "02:00:00");  // Blank went round the fields
    Type("19");
    EXPECT_EQ(m_time->GetValue(), "19:00:00");
    EXPECT_EQ(Selection(m_time), std::make_pair(0L, 2L));  // the minutes wait for Blank, Right or End
    Type(" 7");
    EXPECT_EQ(m_time->GetValue(), "19:00:00");  // no minute starts with 7
    Type("45");
    Type({WXK_END});
    Type("3");
    EXPECT_EQ(m_time->GetValue(), "19:45: 3");
    // None of these keys edits the field or ends the pending " 3".
    Type({WXK_TAB, WXK_BACK, 'a'});
    EXPECT_EQ(m_time->GetValue(), "19:45: 3");

    // Drops the notices of the typing above, so that what is left comes from leaving the field.
    m_timeFinals.clear();
    Focus(m_other);
    EXPECT_EQ(m_time->GetValue(), "19:45:03");
    EXPECT_EQ(Selection(m_time), std::make_pair(0L, 0L));
    EXPECT_EQ(m_timeFinals, std::vector<bool>{true});
    int h = 0, m = 0, s = 0;
    m_time->GetTime(h, m, s);
    EXPECT_EQ(h * 10000 + m * 100 + s, 194503);
}

TEST_F(EntryControlsTest, TimeEditsNotifyWithFinalFalse)
{
    m_time->SetTime(12, 0, 0);
    Focus(m_time);
    // Drops whatever setting the time and taking the focus sent.
    m_timeFinals.clear();
    Type({'1', WXK_RIGHT, WXK_LEFT, WXK_UP, WXK_LEFT});
    // The digit, ending the pending hours by Right, and Up; moves alone say nothing.
    EXPECT_EQ(m_timeFinals, (std::vector<bool>{false, false, false}));
    // The 1 became 01 on Right, and Up, back in the hours, made it 02.
    EXPECT_EQ(m_time->GetValue(), "02:00:00");
}

TEST_F(EntryControlsTest, StarNameCompletionLeavesTheCompletedTailSelected)
{
    Focus(m_star);
    Type("r");
    EXPECT_EQ(m_star->GetValue(), "R CAR");
    // The typed R stands before the selection, so the next key overwrites the proposed tail.
    EXPECT_EQ(Selection(m_star), std::make_pair(1L, 5L));
    Type(" ");
    EXPECT_EQ(m_star->GetValue(), "R CAR");
    EXPECT_EQ(Selection(m_star), std::make_pair(2L, 5L));
    Type("c");
    EXPECT_EQ(m_star->GetValue(), "R CAR");
    EXPECT_EQ(Selection(m_star), std::make_pair(3L, 5L));
    // The S no longer fits R CAR and brings the other star, complete and with nothing left to
    // propose.
    Type("as");
    EXPECT_EQ(m_star->GetValue(), "R CAS");
    EXPECT_FALSE(m_star->IsModified());
    Type("x");
    EXPECT_EQ(m_star->GetValue(), "R CASx");  // unknown: typed as it is, caret at the end
    EXPECT_EQ(Selection(m_star), std::make_pair(6L, 6L));
}

TEST_F(EntryControlsTest, StarNameRefusesA65thCharacterAndTheSeparatorWithTheBell)
{
    const wxString full('A', StarNameMaxLength);
    m_star->ChangeValue(full);
    Focus(m_star);
    // With the caret at the end and nothing selected, the key would have to lengthen the name;
    // over a selection it could replace text instead.
    m_star->SetInsertionPointEnd();
    Type("b");
    EXPECT_EQ(m_star->GetValue(), full);
    EXPECT_EQ(m_star->bells, 1);

    m_star->ChangeValue("R");
    m_star->SetInsertionPointEnd();
    m_simulator.Char('\\', wxMOD_SHIFT);  // "|" on the US keyboard of the test display
    Settle();
    EXPECT_EQ(m_star->GetValue(), "R");
    // The count runs on from the first half: one bell for each refusal.
    EXPECT_EQ(m_star->bells, 2);
}

TEST_F(EntryControlsTest, LeavingTheStarNameNormalisesItAndSendsDataThenName)
{
    Focus(m_star);
    Type("rcar");  // "Rc" matches nothing, so the rest is typed as it is
    EXPECT_EQ(m_star->GetValue(), "Rcar");
    Focus(m_other);
    EXPECT_EQ(m_star->GetValue(), "R CAR");
    // An ASSERT, as the elements are read by index below. The data event comes first with all the
    // star's fields; the name event carries the name and whether it was found.
    ASSERT_EQ(m_starEvents.size(), 2u);
    EXPECT_EQ(m_starEvents[0].GetEventType(), wxEVT_VSTAR_DATA);
    EXPECT_EQ(m_starEvents[0].GetId(), 111);
    EXPECT_EQ(m_starEvents[0].GetName(), "R CAR");
    EXPECT_EQ(m_starEvents[0].GetHarvard(), "0930-62");
    EXPECT_EQ(m_starEvents[0].GetAuid(), "000-BBC-123");
    EXPECT_TRUE(m_starEvents[0].IsFound());
    EXPECT_EQ(m_starEvents[1].GetEventType(), wxEVT_VSTAR_NAME);
    EXPECT_EQ(m_starEvents[1].GetName(), "R CAR");
    EXPECT_TRUE(m_starEvents[1].GetHarvard().empty());
    EXPECT_TRUE(m_starEvents[1].IsFound());

    m_starEvents.clear();
    // An unknown name is tidied too: capitals, one blank between the parts, none at the end. Both
    // events are still sent, marked as not found.
    m_star->ChangeValue("zz  foo ");
    Focus(m_star);
    Focus(m_other);
    EXPECT_EQ(m_star->GetValue(), "ZZ FOO");
    ASSERT_EQ(m_starEvents.size(), 2u);
    EXPECT_FALSE(m_starEvents[0].IsFound());
    EXPECT_TRUE(m_starEvents[0].GetAuid().empty());

    m_starEvents.clear();
    // An empty field sends neither event when left.
    m_star->ChangeValue("");
    Focus(m_star);
    Focus(m_other);
    EXPECT_TRUE(m_starEvents.empty());
}

TEST(EntryEvents, HaveTheirOwnTypesAndCloneEveryMember)
{
    // The numbers are pinned as offsets from wxEVT_USER_FIRST, so a changed or clashing type shows
    // here.
    EXPECT_EQ(wxEVT_VSTAR_NAME - wxEVT_USER_FIRST, 6601);
    EXPECT_EQ(wxEVT_VSTAR_DATA - wxEVT_USER_FIRST, 6602);
    EXPECT_EQ(wxEVT_MYTIME_CHANGED - wxEVT_USER_FIRST, 6611);

    const VStarEvent star(wxEVT_VSTAR_DATA, 7, "R CAR", "0930-62", "000-BBC-123", true);
    // Clone gives the caller a new object to own. wxWidgets clones an event to queue it, so a
    // member left out of the copy would be lost on the way.
    std::unique_ptr<wxEvent> copy(star.Clone());
    auto* cloned = dynamic_cast<VStarEvent*>(copy.get());
    // The cast gives null if the clone is not a VStarEvent, and the checks below would then read
    // through it.
    ASSERT_NE(cloned, nullptr);
    EXPECT_EQ(cloned->GetId(), 7);
    EXPECT_EQ(cloned->GetName(), "R CAR");
    EXPECT_EQ(cloned->GetHarvard(), "0930-62");
    EXPECT_EQ(cloned->GetAuid(), "000-BBC-123");
    EXPECT_TRUE(cloned->IsFound());

    const myTimeEvent time(wxEVT_MYTIME_CHANGED, 8, true);
    std::unique_ptr<wxEvent> timeCopy(time.Clone());
    EXPECT_TRUE(dynamic_cast<myTimeEvent*>(timeCopy.get())->IsFinal());
}
