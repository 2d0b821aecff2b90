// The "Light Curve" settings page.
#include "browse/ui/VPlotOptionsPropPage.h"

#include "browse/BrowseSettings.h"
#include "browse/LightCurve.h"

#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

namespace
{
// Builds a settings page from a table of band marks and moves its check boxes to and from the
// stored light curve options. Each row of the table gives one line of the grid: a label, then a
// check box for each character of its marks. The constructor collects these boxes in m_marks, and
// Load and Save pair box i with character i of LightCurveMarks. The rows read one after another
// must therefore spell the same sequence as LightCurveMarks.
struct MarkRow
{
    int labelId;
    const char* label;
    // False for labels that are shown as they stand in every language.
    bool translated;
    const char* marks;
};

// wxTRANSLATE only marks a text for the catalogue; the translation is looked up when the page is
// built. The 14 marks match the ids from ID_FIRST_MARK to ID_LAST_MARK, so a new mark needs a
// wider id range too.
const MarkRow Rows[] = {
    {VPlotOptionsPropPage::ID_ROW_VISUAL, wxTRANSLATE("Visual"), true, "v<"},
    {VPlotOptionsPropPage::ID_ROW_RGB, "RGB", false, "rgb"},
    {VPlotOptionsPropPage::ID_ROW_UBVRI, "UBVRI", false, "UBVRI"},
    {VPlotOptionsPropPage::ID_ROW_IR, "IR", false, "JHK"},
    {VPlotOptionsPropPage::ID_ROW_OTHER, wxTRANSLATE("Other"), true, "z"},
};
// One label and up to five marks, as in the UBVRI row.
const int GridColumns = 6;

wxString CaptionOf(char mark)
{
    return mark == '<' ? _("Fainter") : wxString(mark);
}
}  // namespace

VPlotOptionsPropPage::VPlotOptionsPropPage(wxWindow* parent) : myPropPage(parent, "mn_lcprop.html")
{
    const int gap = Margin();
    m_grid = new wxCheckBox(this, ID_GRID, _("Enable to draw grid"));
    m_calendar = new wxCheckBox(this, ID_CALENDAR, _("Calendar dates on the time axis"));
    m_utDates = new wxCheckBox(this, ID_UT_DATES, _("Dates of the observation list in UT"));
    auto* filters = new wxStaticBoxSizer(new wxStaticBox(this, ID_FILTERS, _("Filters")), wxVERTICAL);
    // The labels and mark boxes are children of the static box, not of the page.
    wxWindow* box = filters->GetStaticBox();
    auto* grid = new wxFlexGridSizer(GridColumns, gap, gap);
    int id = ID_FIRST_MARK;
    for (const MarkRow& row : Rows)
    {
        grid->Add(new wxStaticText(box, row.labelId, row.translated ? wxGetTranslation(row.label) : wxString(row.label)),
                  0, wxALIGN_CENTER_VERTICAL);
        const wxString marks = row.marks;
        for (const wxUniChar mark : marks)
        {
            m_marks.push_back(new wxCheckBox(box, id++, CaptionOf(static_cast<char>(mark.GetValue()))));
            grid->Add(m_marks.back(), 0, wxALIGN_CENTER_VERTICAL);
        }
        // Each row must fill all its cells, or the next label would move up into this row. The
        // label and three marks of "rgb" take 4 cells, so 2 spacers follow; UBVRI needs none.
        for (size_t empty = marks.length() + 1; empty < GridColumns; ++empty)
            grid->AddSpacer(0);
    }
    filters->Add(grid, 0, wxALL, gap);

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(m_grid, 0, wxLEFT | wxRIGHT | wxTOP, FromDIP(12));
    top->Add(m_calendar, 0, wxLEFT | wxRIGHT | wxTOP, FromDIP(12));
    top->Add(m_utDates, 0, wxALL, FromDIP(12));
    top->Add(filters, 0, wxLEFT | wxRIGHT | wxBOTTOM | wxEXPAND, FromDIP(12));
    SetSizerAndFit(top);
}

wxString VPlotOptionsPropPage::GetTitle() const
{
    return _("Light Curve");
}

void VPlotOptionsPropPage::Load()
{
    const LightCurveOptions options = LightCurveOptions::ForOptionsPage();
    m_grid->SetValue(options.showGrid);
    m_calendar->SetValue(options.calendar);
    m_utDates->SetValue(options.utDates);
    const wxString marks = LightCurveMarks;
    // A box is ticked when its mark occurs anywhere in the filter text; the order there doesn't
    // matter.
    for (size_t i = 0; i < m_marks.size(); ++i)
        m_marks[i]->SetValue(options.filters.Find(marks[i]) != wxNOT_FOUND);
}

bool VPlotOptionsPropPage::Save()
{
    LightCurveOptions options;
    options.showGrid = m_grid->GetValue();
    options.calendar = m_calendar->GetValue();
    options.utDates = m_utDates->GetValue();
    const wxString marks = LightCurveMarks;
    for (size_t i = 0; i < m_marks.size(); ++i)
    {
        // Marks are appended in the order of the boxes, whatever order the loaded filter had.
        if (m_marks[i]->GetValue())
            options.filters += marks[i];
    }
    options.Save();
    return true;
}
