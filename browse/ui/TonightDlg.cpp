// The "Tonight" dialog.
#include "browse/ui/TonightDlg.h"

#include "app/ArtIds.h"
#include "app/ConfigKeys.h"
#include "app/CurrentObserver.h"
#include "app/VConfig.h"
#include "app/ui/ConfigUi.h"
#include "app/ui/ListDialog.h"
#include "astro/StationCoordinates.h"
#include "astro/wxAstroTime.h"
#include "db/VScopeDb.h"
#include "entry/ui/ObservationDlg.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/progdlg.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include <algorithm>
#include <cmath>

// The stars of the plan, drawn only where the list is on screen.
class TonightList : public wxListCtrl
{
public:
    // A virtual list stores no texts: it asks for each cell when it draws it, so a plan of many
    // thousands of rows costs no filling. The two attributes are prepared once for the alternating
    // row colours.
    TonightList(wxWindow* parent, wxWindowID id)
        : wxListCtrl(parent, id, wxDefaultPosition, wxDefaultSize,
                     wxLC_REPORT | wxLC_VIRTUAL | wxLC_SINGLE_SEL | wxLC_HRULES | wxLC_VRULES)
    {
        m_even.SetBackgroundColour(RowColour(0));
        m_odd.SetBackgroundColour(RowColour(1));
    }
    // Keeps the pointer and copies nothing: the rows stay the dialog's and must outlive their use
    // here. Call it again whenever the rows were replaced or sorted, since the item count and the
    // picture are brought up to date here.
    void Show(const std::vector<TonightRow>* rows)
    {
        m_rows = rows;
        SetItemCount(static_cast<long>(rows->size()));
        Refresh();
    }
    // Null for an index outside the rows, such as the -1 of an event without an item, and before
    // the first Show.
    const TonightRow* Row(long item) const
    {
        return m_rows && item >= 0 && static_cast<size_t>(item) < m_rows->size() ? &(*m_rows)[item] : nullptr;
    }

protected:
    // The column number is used directly as a TonightColumn, so the headings must stand in the
    // order of that enum. Times are given in local time, like the summary above the list.
    wxString OnGetItemText(long item, long column) const override
    {
        const TonightRow* row = Row(item);
        return row ? TonightCellText(*row, static_cast<TonightColumn>(column), true) : wxString();
    }
    wxListItemAttr* OnGetItemAttr(long item) const override { return item % 2 ? &m_odd : &m_even; }

private:
    const std::vector<TonightRow>* m_rows = nullptr;
    // Mutable because the const OnGetItemAttr has to return plain pointers to them; they belong to
    // the list and live as long as it does.
    mutable wxListItemAttr m_even, m_odd;
};

namespace
{
// The same prefix is used to restore and to save the columns; with differing ones the widths would
// not come back.
const char* const ColumnsPrefix = "Tonight";
const char* const MinimaColumnsPrefix = "TonightMinima";

// The instrument's faintest magnitude: what it has reached, or what its
// aperture promises, whichever is fainter; NaN for none.
double ScopeReachOf(const wxString& name)
{
    if (name.empty())
        return NAN;
    const VScope scope = VScopeDb::Get().FindByName(name);
    if (scope.id == -1)
        return NAN;
    // Counted in tenths of a magnitude until the return. With 125 promised by the aperture, no
    // estimate and a faintest observation of 131, the result is 13.1. A faintest value backed by
    // no observations counts as 0 and so cannot win, and if nothing is above 0 the reach is
    // unknown.
    int tenths = VScopeDb::LimitingMagnitude(scope);
    for (const ScopeReach& reach : VScopeDb::Get().GetReach())
    {
        if (reach.id == scope.id)
            tenths = std::max({tenths, reach.estimate, reach.count > 0 ? reach.faintest : 0});
    }
    return tenths > 0 ? tenths / 10.0 : NAN;
}
} // namespace

// The choices and the station are read first, because Build sets the controls from the one and the
// date from the other. The remembered size comes last, since Build sets a default size of its own;
// a stored value of 0 or less leaves that default.
TonightDlg::TonightDlg(wxWindow* parent)
    : TesselDialog(parent, _("Tonight"), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    SetHelpPage("mn_tonight.html");
    m_choices = TonightChoices::Loaded();
    m_stationKnown = ReadStation(GetCurrentObserver(), m_station);
    Build();
    Recompute();
    const long width = VConfig::Get().Read(cfg::TonightWidth), height = VConfig::Get().Read(cfg::TonightHeight);
    if (width > 0 && height > 0)
        SetSize(FromDIP(wxSize(static_cast<int>(width), static_cast<int>(height))));
}

// The size and the columns are kept however the dialog ends.
TonightDlg::~TonightDlg()
{
    // Stored in device-independent pixels and scaled again on opening, so the dialog keeps its
    // apparent size on a display with another scaling.
    const wxSize size = ToDIP(GetSize());
    VConfig::Get().Write(cfg::TonightWidth, static_cast<long>(size.x));
    VConfig::Get().Write(cfg::TonightHeight, static_cast<long>(size.y));
    SaveColumns(m_stars, ColumnsPrefix);
    SaveColumns(m_minima, MinimaColumnsPrefix);
}

// Creates the controls from m_choices, then the two lists and the buttons, and binds the events
// last. It fills no list; that is left to Recompute.
void TonightDlg::Build()
{
    AddTitle(_("Tonight"), _("The stars to observe in the coming night, and the minima of eclipsing stars."),
             TESSEL_ART_ICON_STAR);
    wxBoxSizer* top = Content();
    const int gap = Margin() / 2;
    auto* grid = new wxFlexGridSizer(4, gap, 2 * gap);
    auto label = [&](const wxString& text, wxWindow* control) {
        grid->Add(new wxStaticText(this, wxID_ANY, text), 0, wxALIGN_CENTER_VERTICAL);
        grid->Add(control, 0, wxEXPAND);
    };

    // The coming night at the station, whatever the computer's time zone.
    int year = 2000, month = 1, day = 1;
    wxAstroTime now;
    NightDate(m_station, now.GetJD(), year, month, day);
    // wxDateTime counts the months from 0, hence the month less one here and the one added again
    // in Recompute.
    m_date = new wxDatePickerCtrl(this, ID_DATE, wxDateTime(day, static_cast<wxDateTime::Month>(month - 1), year));
    label(_("&Night of"), m_date);
    m_dark = new wxChoice(this, ID_DARK);
    m_dark->Append(_("Sun below -12 degrees"));
    m_dark->Append(_("Sun below -18 degrees"));
    // The position stands for the limit: 0 is the nautical one, 1 the astronomical. ReadChoices
    // turns it back the same way, so the two entries cannot change places here alone.
    m_dark->SetSelection(m_choices.darkLimit == DarkLimit::Nautical ? 0 : 1);
    label(_("&Dark"), m_dark);
    m_set = new wxChoice(this, ID_SET);
    m_set->Append(_("Stars I have observed"));
    m_set->Append(_("My programme stars"));
    m_set->Append(_("All stars of a type group"));
    // The position is the value of TonightSet, so the entries above must follow the order of that
    // enum.
    m_set->SetSelection(static_cast<int>(m_choices.set));
    label(_("&Stars"), m_set);
    m_altitude = new wxSpinCtrl(this, ID_ALTITUDE, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS,
                                0, 89, static_cast<int>(m_choices.minAltitude));
    label(_("Minimum &altitude"), m_altitude);
    m_group = new wxChoice(this, ID_GROUP);
    for (const TonightTypeGroup& group : TonightTypeGroups)
        m_group->Append(wxGetTranslation(group.name));
    m_group->SetSelection(m_choices.typeGroup);
    label(_("Type &group"), m_group);
    m_brightest = new wxSpinCtrlDouble(this, ID_BRIGHTEST, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                       wxSP_ARROW_KEYS, -2, 20, m_choices.brightest, 0.5);
    label(_("Maximum at least as &bright as"), m_brightest);
    m_scope = new wxChoice(this, ID_SCOPE);
    m_scope->Append(_("(none)"));
    for (const VScope& scope : VScopeDb::Get().List(ScopeFilter::InUse))
        m_scope->Append(scope.name);
    // A remembered instrument may no longer be among those in use. Then nothing is selected and
    // the choice falls back to "(none)", which ReadChoices takes as no instrument.
    if (m_scope->SetStringSelection(m_choices.scope), m_scope->GetSelection() == wxNOT_FOUND)
        m_scope->SetSelection(0);
    label(_("&Instrument"), m_scope);
    grid->AddGrowableCol(1);
    grid->AddGrowableCol(3);
    top->Add(grid, 0, wxEXPAND | wxALL, 2 * gap);

    m_summary = new wxStaticText(this, ID_SUMMARY, wxEmptyString);
    top->Add(m_summary, 0, wxEXPAND | wxLEFT | wxRIGHT, 2 * gap);

    auto* book = new wxNotebook(this, wxID_ANY);
    m_stars = new TonightList(book, ID_STARS);
    // One width for each of the ten columns of TonightColumn; a new column needs its width here as
    // well.
    RestoreColumns(m_stars, wxGetTranslation(TonightHeadings()), ColumnsPrefix,
                   {100, 110, 60, 120, 80, 80, 50, 90, 80, 50});
    book->AddPage(m_stars, _("Stars"));
    m_minima = new wxListCtrl(book, ID_MINIMA, wxDefaultPosition, wxDefaultSize,
                              wxLC_REPORT | wxLC_SINGLE_SEL | wxLC_HRULES | wxLC_VRULES);
    // ShowMinima fills these columns by number, and OnActivated reads the star's name from column
    // 1, so a change of order has to be made in all three places.
    RestoreColumns(m_minima, _("Minimum|Star|Altitude|Range|Type|Period|"), MinimaColumnsPrefix,
                   {80, 100, 60, 120, 80, 80});
    book->AddPage(m_minima, _("Minima of eclipsing stars"));
    top->Add(book, 1, wxEXPAND | wxALL, 2 * gap);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(MakeHelpButton());
    buttons->AddStretchSpacer();
    auto* close = new wxButton(this, wxID_CANCEL, _("&Close"));
    buttons->Add(close);
    top->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 2 * gap);
    SetSize(FromDIP(wxSize(1000, 640)));

    // One handler serves all the choices: the date and spin events derive from wxCommandEvent, so
    // OnChoice can take them too.
    for (int id : {ID_DARK, ID_SET, ID_GROUP, ID_SCOPE})
        Bind(wxEVT_CHOICE, &TonightDlg::OnChoice, this, id);
    Bind(wxEVT_DATE_CHANGED, &TonightDlg::OnChoice, this, ID_DATE);
    Bind(wxEVT_SPINCTRL, &TonightDlg::OnChoice, this, ID_ALTITUDE);
    Bind(wxEVT_SPINCTRLDOUBLE, &TonightDlg::OnChoice, this, ID_BRIGHTEST);
    m_stars->Bind(wxEVT_LIST_ITEM_ACTIVATED, &TonightDlg::OnActivated, this);
    m_minima->Bind(wxEVT_LIST_ITEM_ACTIVATED, &TonightDlg::OnActivated, this);
    // The stars can be sorted by their headings; the minima have no such handler and stay in time
    // order.
    m_stars->Bind(wxEVT_LIST_COL_CLICK, &TonightDlg::OnColumn, this);
}

// Copies the controls into m_choices, the reverse of what Build does. A choice without a selection
// reports -1, which is raised to 0 so that it is a valid index.
void TonightDlg::ReadChoices()
{
    m_choices.darkLimit = m_dark->GetSelection() == 0 ? DarkLimit::Nautical : DarkLimit::Astronomical;
    m_choices.set = static_cast<TonightSet>(std::max(0, m_set->GetSelection()));
    m_choices.typeGroup = std::max(0, m_group->GetSelection());
    m_choices.brightest = m_brightest->GetValue();
    m_choices.minAltitude = m_altitude->GetValue();
    m_choices.scope = m_scope->GetSelection() > 0 ? m_scope->GetStringSelection() : wxString();
    // The group and the brightness matter for the type group alone. They are read even when
    // disabled, so their values are remembered for the next time the group is chosen.
    m_group->Enable(m_choices.set == TonightSet::TypeGroup);
    m_brightest->Enable(m_choices.set == TonightSet::TypeGroup);
}

// Does the whole round: reads the controls, works out the night, plans the stars, sorts and shows
// both lists, writes the summary and saves the choices. Without a known station it ends after the
// first step, and nothing is planned or saved.
void TonightDlg::Recompute()
{
    ReadChoices();
    if (!m_stationKnown)
    {
        m_summary->SetLabel(_("The observer's station has no readable longitude and latitude (User, Properties)."));
        return;
    }
    const wxDateTime date = m_date->GetValue();
    const Interval night =
        NightOf(m_station, date.GetYear(), static_cast<int>(date.GetMonth()) + 1, date.GetDay());
    const std::vector<TonightStar> stars = TonightStars(m_choices);
    // A whole group of types may hold tens of thousands of stars.
    std::unique_ptr<wxProgressDialog> progress;
    // Up to 5000 stars the pointer stays null, and the callback below then simply answers true to
    // go on. With a dialog the share done is turned into percent: 0.25 moves the bar to 25.
    if (stars.size() > 5000)
        progress = std::make_unique<wxProgressDialog>(_("Tonight"), _("Working out the stars' windows..."), 100,
                                                      this, wxPD_APP_MODAL | wxPD_AUTO_HIDE);
    m_plan = PlanTonight(m_station, night, m_choices, stars, LastEstimates(), ScopeReachOf(m_choices.scope),
                         [&](double done) { return !progress || progress->Update(static_cast<int>(done * 100)); });
    // Closes the progress window before the lists are filled, which also gives the input back to
    // this dialog.
    progress.reset();
    // PlanTonight delivers its default order; the column the user picked has to be applied again
    // after each new plan.
    SortTonight(m_plan.rows, m_sort, m_ascending);
    m_stars->Show(&m_plan.rows);
    ShowMinima();
    const size_t observable =
        std::count_if(m_plan.rows.begin(), m_plan.rows.end(), [](const TonightRow& r) { return r.observable; });
    // An empty dark interval means that the Sun stays above the chosen limit all night, so there
    // are no times to show.
    m_summary->SetLabel(
        m_plan.dark.Empty()
            ? _("The Sun does not get so low this night.")
            : wxString::Format(_("Dark from %s to %s (local time); %zu of %zu stars observable."),
                               ClockText(m_plan.dark.from, true), ClockText(m_plan.dark.to, true), observable,
                               m_plan.rows.size()));
    m_choices.Save();
}

// This list holds its own texts, so it is emptied and written afresh from m_plan.minima for each
// plan.
void TonightDlg::ShowMinima()
{
    m_minima->DeleteAllItems();
    long item = 0;
    for (const TonightMinimum& minimum : m_plan.minima)
    {
        // A row with nothing but the star set lets TonightCellText write the range and period
        // cells just as in the list of stars.
        TonightRow row;
        row.star = minimum.star;
        m_minima->InsertItem(item, ClockText(minimum.jd, true));
        m_minima->SetItem(item, 1, minimum.star.name);
        m_minima->SetItem(item, 2, FormatDecimal(minimum.altitude, 0));
        m_minima->SetItem(item, 3, TonightCellText(row, TonightColumn::Range, true));
        m_minima->SetItem(item, 4, minimum.star.type);
        m_minima->SetItem(item, 5, TonightCellText(row, TonightColumn::Period, true));
        ++item;
    }
    RecolourRows(m_minima);
}

// The name may refer into m_plan.rows, which Recompute replaces, so it must not be read after that
// call. The plan is worked out again however the entry dialog ends.
void TonightDlg::OpenEntry(const wxString& star)
{
    ObservationDlg entry(this);
    entry.SetStarName(star);
    entry.ShowModal();
    Recompute();  // the new estimate changes the days since the last one
}

void TonightDlg::OnChoice(wxCommandEvent&)
{
    Recompute();
}

void TonightDlg::OnActivated(wxListEvent& event)
{
    // Both lists send their event here. The list of minima keeps just the texts, so the name comes
    // from its star column; the list of stars can give the row itself.
    if (event.GetEventObject() == m_minima)
    {
        OpenEntry(m_minima->GetItemText(event.GetIndex(), 1));
        return;
    }
    if (const TonightRow* row = m_stars->Row(event.GetIndex()))
        OpenEntry(row->star.name);
}

// A newly clicked column starts ascending, except the days since the last estimate, which start
// descending so that the longest unobserved come first. Clicking Altitude twice gives ascending,
// then descending.
void TonightDlg::OnColumn(wxListEvent& event)
{
    const auto column = static_cast<TonightColumn>(event.GetColumn());
    // A second click on the same column turns the order round.
    m_ascending = column == m_sort ? !m_ascending : column != TonightColumn::DaysSince;
    m_sort = column;
    // Sorts the present plan in place without working it out again; the list is then shown anew
    // because its rows have moved.
    SortTonight(m_plan.rows, m_sort, m_ascending);
    m_stars->Show(&m_plan.rows);
}
