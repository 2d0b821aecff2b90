// The light curve under the browser's list.
#include "browse/ui/LightCurvePanel.h"

#include "app/ArtIds.h"
#include "app/ui/ConfigUi.h"
#include "browse/BrowseSettings.h"
#include "browse/InstrumentNames.h"
#include "browse/LightCurve.h"
#include "browse/ObservationCsv.h"
#include "browse/PlotMapping.h"
#include "browse/PlotView.h"
#include "browse/ui/VFainterPlotSymbol.h"
#include "browse/ui/VPlotCtrl.h"
#include "browse/ui/VPlotOptionsPropPage.h"
#include "db/VStarDb.h"
#include "app/ui/wxProperties.h"

#include <wx/artprov.h>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcmemory.h>
#include <wx/dcsvg.h>
#include <wx/ffile.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>

#include <algorithm>
#include <set>

namespace
{
const wxSize PlotSize(420, 240);
// Half the width of the catch area around a point, in device-independent pixels; PointAt scales
// it, so on a display at 200 percent it becomes 10 real pixels.
const int HitRadius = 5;

const ToolTipEntry ToolTips[] = {
    {LightCurvePanel::ID_PLOT,
     wxTRANSLATE("The light curve of the selected variable star. Wheel: zoom the time axis (with Shift the "
                 "magnitudes); drag: move; double click or Home: the whole curve")},
    {LightCurvePanel::ID_PLOT_OPTIONS, wxTRANSLATE("Set options for showing light curve")},
    {LightCurvePanel::ID_PHASE, wxTRANSLATE("Fold the estimates on the period and epoch")},
    {LightCurvePanel::ID_PERIOD, wxTRANSLATE("Period in days")},
    {LightCurvePanel::ID_EPOCH, wxTRANSLATE("Epoch (JD) of phase 0")},
    {LightCurvePanel::ID_PHASE_FROM, wxTRANSLATE("First phase shown")},
    {LightCurvePanel::ID_PHASE_TO, wxTRANSLATE("Last phase shown")},
    {LightCurvePanel::ID_OVERLAY, wxTRANSLATE("Lay the observations of an AAVSO data download file over the curve")},
    {LightCurvePanel::ID_EXPORT, wxTRANSLATE("Save the plot as a PNG or SVG picture")},
    {0, nullptr},
};

// The symbols of the light curve's classes (LightCurveSymbol), by colour, and their legend texts.
const struct
{
    // The rows are looked up by symbol class, both when the plot symbols are made and when the
    // legend is written. A class added to LightCurveSymbol therefore needs its row at the same
    // index here.
    unsigned char red, green, blue;
    const char* legend;
} Symbols[SYMBOL_COUNT] = {
    {0, 0, 0, wxTRANSLATE("Visual")},  {0, 0, 128, "U"},         {32, 32, 255, "B"},
    {0, 92, 0, "V"},                   {226, 0, 0, "R"},         {128, 0, 0, wxTRANSLATE("Infrared")},
    {128, 128, 128, wxTRANSLATE("Fainter than")}, {230, 140, 0, wxTRANSLATE("Overlay")},
};

// Writes a decimal point whatever the locale, so a text put into a field by the program can be
// read back by ReadNumber unchanged.
wxString Number(double value, int decimals)
{
    return wxString::FromCDouble(value, decimals);
}

// Takes a comma as a decimal point and ignores blanks at both ends: " 2,5 " gives 2.5. An empty
// field or one with other text in it gives false. A thousands separator fails too, since "1,234.5"
// turns into "1.234.5".
bool ReadNumber(const wxTextCtrl* field, double& value)
{
    wxString text = field->GetValue();
    text.Replace(",", ".");
    return text.Trim(true).Trim(false).ToCDouble(&value);
}
}  // namespace

// The controls have to exist before ApplyOptions, which uses m_plot at once. No star is shown yet,
// so the legend it builds is empty.
LightCurvePanel::LightCurvePanel(wxWindow* parent) : wxPanel(parent, wxID_ANY)
{
    CreateControls();
    SetToolTips(this, ToolTips);
    ApplyOptions();
}

// The child windows are destroyed by the base class, after m_shown and the other members of this
// class are gone. Until then the plot would still ask the panel for its points, so it is cut off
// from them here.
LightCurvePanel::~LightCurvePanel()
{
    // The plot may paint once more while the panel goes.
    m_plot->SetDataSource(nullptr);
}

// Builds the plot with its symbols and handlers, the buttons at its side and the row of phase
// fields below it, then binds the events. The handlers capture this panel and read m_shown when
// they run, so they follow each Rebuild without being set again.
void LightCurvePanel::CreateControls()
{
    const int gap = FromDIP(6);
    m_plot = new VPlotCtrl(this, ID_PLOT, wxDefaultPosition, FromDIP(PlotSize));
    m_plot->SetMinSize(FromDIP(wxSize(PlotSize.x, 120)));
    for (VPlotAxis* axis : {&m_plot->GetXAxis(), &m_plot->GetYAxis()})
        axis->SetFlags(VPlotAxis::SHOW_TICKS | VPlotAxis::SHOW_LABELS);
    // Each class is registered under its own number, which is what VPlotData::symbolClass refers
    // to. The fainter-than class has a symbol of its own kind, so that a limit does not look like
    // a measured magnitude.
    for (int symbol = 0; symbol < SYMBOL_COUNT; ++symbol)
    {
        const auto& c = Symbols[symbol];
        const wxColour colour(c.red, c.green, c.blue);
        m_plot->SetSymbol(symbol, symbol == SYMBOL_FAINTER ? new VFainterPlotSymbol(colour, 8)
                                                           : new VPlotSymbol(colour, 4));
    }
    m_plot->SetPointHandlers([this](const wxPoint& pixel) { return PointText(pixel); },
                             [this](const wxPoint& pixel) {
                                 const int point = PointAt(pixel);
                                 // An overlay point must not get through here: its source counts
                                 // in m_overlaid, and used as an index into m_observations it
                                 // would select an unrelated observation.
                                 if (point >= 0 && m_shown[static_cast<size_t>(point)].series == 0 && m_select)
                                     m_select(m_observations.IdAt(
                                         static_cast<size_t>(m_shown[static_cast<size_t>(point)].source)));
                             });

    m_options = new wxBitmapButton(this, ID_PLOT_OPTIONS,
                                   wxArtProvider::GetBitmap(TESSEL_ART_GLYPH_LCPROPS, wxART_OTHER));
    auto* side = new wxBoxSizer(wxVERTICAL);
    side->Add(m_options, 0, wxBOTTOM, gap);
    side->Add(new wxButton(this, ID_OVERLAY, _("&Overlay...")), 0, wxEXPAND | wxBOTTOM, gap);
    side->Add(new wxButton(this, ID_EXPORT, _("E&xport plot...")), 0, wxEXPAND);

    m_phaseBox = new wxCheckBox(this, ID_PHASE, _("P&hase"));
    // Enter in a field folds again on what it holds.
    const auto field = [this](int id, const wxString& text, int width) {
        return new wxTextCtrl(this, id, text, wxDefaultPosition, FromDIP(wxSize(width, -1)), wxTE_PROCESS_ENTER);
    };
    m_period = field(ID_PERIOD, wxEmptyString, 90);
    m_epoch = field(ID_EPOCH, wxEmptyString, 110);
    // The phase limits start from the defaults of PhaseRange. ShowStar leaves these two fields
    // alone, so a range typed by the user stays when another star is chosen.
    m_from = field(ID_PHASE_FROM, Number(PhaseRange().from, 2), 55);
    m_to = field(ID_PHASE_TO, Number(PhaseRange().to, 2), 55);
    auto* phase = new wxBoxSizer(wxHORIZONTAL);
    phase->Add(m_phaseBox, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 2 * gap);
    const struct
    {
        const char* label;
        wxTextCtrl* field;
    } fields[] = {{wxTRANSLATE("Period"), m_period},
                  {wxTRANSLATE("Epoch"), m_epoch},
                  {wxTRANSLATE("from"), m_from},
                  {wxTRANSLATE("to"), m_to}};
    for (const auto& f : fields)
    {
        phase->Add(new wxStaticText(this, wxID_ANY, wxGetTranslation(f.label)), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT,
                   gap);
        phase->Add(f.field, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 2 * gap);
        // While the time view is shown, Enter changes nothing; the values are read when the box is
        // ticked.
        f.field->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) {
            if (m_phase)
                ShowPhase(true);
        });
    }

    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(m_plot, 1, wxEXPAND | wxBOTTOM, gap);
    left->Add(phase, 0);
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(left, 1, wxEXPAND | wxRIGHT, gap);
    sizer->Add(side, 0, wxALIGN_TOP);
    SetSizer(sizer);

    // The box has already changed when this event comes, so a refused phase view has to take the
    // tick back. SetValue sends no event, and the handler is not entered again.
    m_phaseBox->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        if (!ShowPhase(m_phaseBox->GetValue()))
            m_phaseBox->SetValue(false);
    });
    Bind(wxEVT_BUTTON, &LightCurvePanel::OnOptions, this, ID_PLOT_OPTIONS);
    Bind(wxEVT_BUTTON, &LightCurvePanel::OnOverlay, this, ID_OVERLAY);
    Bind(wxEVT_BUTTON, &LightCurvePanel::OnExport, this, ID_EXPORT);
}

// Reads the stored options afresh and hands them to the plot. The band filter has to be set before
// UpdateLegend, which asks the plot for it to decide which points count.
void LightCurvePanel::ApplyOptions()
{
    const LightCurveOptions options = LightCurveOptions::ForBrowser();
    m_plot->EnableGrid(options.showGrid);
    m_plot->SetBandFilter(options.filters);
    // Calendar dates make sense for Julian Dates alone; in the phase view the x axis holds phases,
    // so the option is held back there.
    m_plot->SetCalendarAxis(options.calendar && !m_phase);
    UpdateLegend();
    m_plot->Refresh();
}

// Called for a new star and also to refresh the one shown. With the same name the overlay, the
// phase view, the fields and the zoom are kept; with another name they are all set anew, because
// they belong to the star before.
void LightCurvePanel::ShowStar(const wxString& name, const ObservationList& observations)
{
    const bool sameStar = name == m_star;
    m_star = name;
    m_observations = observations;
    m_own.clear();
    m_own.reserve(m_observations.size());
    for (size_t i = 0; i < m_observations.size(); ++i)
    {
        // The source is the position in m_observations. It survives folding and lets a point on
        // screen lead back to its observation, for the tooltip, the click and the mark.
        m_own.push_back(LightCurvePoint(m_observations[i]));
        m_own.back().source = static_cast<int>(i);
    }
    if (!sameStar)
    {
        // The elements and the type are looked up once per star; m_elements stays null for a star
        // without any.
        m_elements = FindStarElements(name);
        m_type = VStarDb::Get().Find(name).type;
        const bool elements = m_elements && m_elements->HasLightElements();
        // ChangeValue sets the text without a text event. A star without light elements gets empty
        // fields, which ReadFields refuses, so the phase view cannot be opened until the user
        // types a period and an epoch.
        m_period->ChangeValue(elements ? Number(m_elements->period, 7) : wxString());
        m_epoch->ChangeValue(elements ? Number(m_elements->epoch, 4) : wxString());
        m_overlay.clear();
        m_overlaid.clear();
        m_phase = false;
        m_phaseBox->SetValue(false);
        m_plot->SetCalendarAxis(LightCurveOptions::ForBrowser().calendar);
    }
    // Without a catalogued range both limits go to the plot as 0, which also replaces the lines of
    // the star shown before.
    double bright = 0, faint = 0;
    if (!m_elements || !m_elements->Range(bright, faint))
        bright = faint = 0;
    m_plot->SetRangeLines(bright, faint);
    m_plot->ClearMarkedPoint();
    Rebuild(!sameStar);
}

// Makes m_shown, the points the plot draws, from m_overlay and m_own, and sets the lines and zoom
// limit that go with the view. Everything that changes points, view or fields ends here. With
// `home` the plot also gets a new whole view; without it the user's zoom stays.
void LightCurvePanel::Rebuild(bool home)
{
    // The overlay first: the observer's own points are drawn over it.
    std::vector<VPlotData> all = m_overlay;
    all.insert(all.end(), m_own.begin(), m_own.end());
    // The axes are chosen from the observer's own observations, so an overlay reaching further in
    // time does not widen the whole view.
    LightCurveAxes axes = ChooseLightCurveAxes(m_observations);
    LightElements elements;
    PhaseRange range;
    // Should the fields no longer hold valid elements, the points are shown unfolded.
    if (m_phase && ReadFields(elements, range))
    {
        m_shown = FoldPoints(all, elements, range);
        m_plot->SetMinimumLines(MinimumPhases(m_type, range));
        // In the phase view the x axis runs over the chosen phases in place of the Julian Dates,
        // while the magnitude axis stays as chosen above. A range from 0 to 1.5 gives a step
        // worked out for a span of 1.5.
        axes.jd = {range.from, range.to, NiceStep(range.to - range.from, 6)};
        // Counted in cycles here, so the zoom stops at a thousandth of the period; the time view
        // has its own limit in days.
        m_plot->SetSmallestTimeSpan(0.001);
    }
    else
    {
        m_shown = std::move(all);
        m_plot->SetMinimumLines({});
        m_plot->SetSmallestTimeSpan(SmallestTimeSpan);
    }
    m_plot->SetDataSource(this);
    if (home)
        m_plot->SetHomeView({axes.jd, axes.magnitude});
    UpdateLegend();
    m_plot->Refresh();
}

// Lists what can be seen: classes whose points are all hidden by the band filter get no row. The
// set removes duplicates and puts the rows in the order of the class numbers.
void LightCurvePanel::UpdateLegend()
{
    std::set<int> classes;
    // One row explains the open symbols for all classes, drawn with the class of the first
    // uncertain point found; -1 means there is none and the row is left out.
    int uncertain = -1;  // the class of an uncertain point shown
    for (const VPlotData& point : m_shown)
    {
        if (!PassesBandFilter(point, m_plot->GetBandFilter()))
            continue;
        classes.insert(point.symbolClass);
        if (point.uncertain && uncertain < 0)
            uncertain = point.symbolClass;
    }
    std::vector<VPlot::LegendRow> rows;
    for (const int symbol : classes)
        rows.push_back({symbol, false, wxGetTranslation(Symbols[symbol].legend)});
    if (uncertain >= 0)
        rows.push_back({uncertain, true, _("Uncertain")});
    if (m_phase && IsEclipsingType(m_type))
        rows.push_back({0, false, _("Minimum (phase 0)"), true});
    m_plot->SetLegend(rows);
}

// Checks from left to right and stops at the first bad field, so on false the two results may be
// filled in part and must not be used.
bool LightCurvePanel::ReadFields(LightElements& elements, PhaseRange& range) const
{
    return ReadNumber(m_period, elements.period) && ReadNumber(m_epoch, elements.epoch) && elements.IsValid() &&
           ReadNumber(m_from, range.from) && ReadNumber(m_to, range.to) && range.IsValid();
}

// The fields are checked before anything is changed, so a refusal leaves the present view as it
// is. Turning the phase view off needs no valid fields and cannot fail.
bool LightCurvePanel::ShowPhase(bool on)
{
    LightElements elements;
    PhaseRange range;
    if (on && !ReadFields(elements, range))
    {
        wxMessageBox(_("The phase view needs a period above 0 days, an epoch, and a phase range of at most 10 "
                       "cycles with its first phase before its last."),
                     _("Light Curve"), wxOK | wxICON_EXCLAMATION, this);
        return false;
    }
    m_phase = on;
    m_phaseBox->SetValue(on);
    m_plot->SetCalendarAxis(!on && LightCurveOptions::ForBrowser().calendar);
    // A whole view is needed in both directions: a zoom in Julian Dates means nothing on a phase
    // axis, nor the other way round.
    Rebuild(true);
    // The marked observation now lies at another x, so its mark is looked up again among the new
    // points.
    MarkObservation(m_markedId);
    return true;
}

// Keeps the id, not the position, so that ShowPhase can put the mark back after folding. An id
// below 0 or one not in the list takes the mark away.
void LightCurvePanel::MarkObservation(int id)
{
    m_markedId = id;
    m_plot->ClearMarkedPoint();
    const int index = id < 0 ? -1 : m_observations.IndexOfId(id);
    for (const VPlotData& point : m_shown)
    {
        // The series has to be compared as well, since an overlay point can carry the same source
        // number. The first match gets the mark.
        if (index >= 0 && point.series == 0 && point.source == index)
        {
            m_plot->SetMarkedPoint(point.x, point.y);
            break;
        }
    }
    m_plot->Refresh();
}

int LightCurvePanel::GetCount() const
{
    return static_cast<int>(m_shown.size());
}

VPlotData LightCurvePanel::GetData(int index) const
{
    return m_shown[static_cast<size_t>(index)];
}

// Gives an index into m_shown, or -1 when the pixel is outside the plot area or no point is near
// enough. The band filter goes along so that hidden points do not answer.
int LightCurvePanel::PointAt(const wxPoint& pixel) const
{
    if (!m_plot->GetMapping().Contains(pixel.x, pixel.y))
        return -1;
    // The leading :: is needed: wxWindow has a HitTest member of its own, which would hide the
    // free function.
    return ::HitTest(m_shown, m_plot->GetMapping(), m_plot->GetBandFilter(), pixel.x, pixel.y, FromDIP(HitRadius));
}

wxString LightCurvePanel::PointText(const wxPoint& pixel) const
{
    const int index = PointAt(pixel);
    if (index < 0)
        return wxString();
    const VPlotData& point = m_shown[static_cast<size_t>(index)];
    // The series tells which list the source counts in: m_observations for 0, m_overlaid for the
    // overlay.
    if (point.series == 0)
    {
        InstrumentNames instruments;
        return DescribeObservation(m_observations[static_cast<size_t>(point.source)], instruments,
                                   LightCurveOptions::ForBrowser().utDates);
    }
    const DownloadedObservation& o = m_overlaid[static_cast<size_t>(point.source)];
    // A limit of 12.3 in V reads "<12.300 V", an uncertain estimate of the same value "12.300: V".
    return wxString::Format("%s  (JD %.4f)\n%s%s%s %s", o.observer, o.jd, o.fainter ? "<" : "",
                            Number(o.magnitude, 3), o.uncertain ? ":" : "", o.band);
}

void LightCurvePanel::OnOptions(wxCommandEvent&)
{
    wxProperties notebook(_("Light Curve Options"), this);
    notebook.AddPages({new VPlotOptionsPropPage(notebook.GetNotebook())});
    if (notebook.ShowModal() != wxID_OK)
        return;
    ApplyOptions();
    if (m_optionsChanged)
        m_optionsChanged();
}

// Reads, parses and checks the file before touching a member, so after any failure the earlier
// overlay is still on the plot. A good file replaces the earlier overlay; the two are not joined.
bool LightCurvePanel::AddOverlay(const wxString& path)
{
    wxString text;
    wxFFile file;
    {
        wxLogNull quiet;  // the message below says it
        file.Open(path, "rb");
    }
    if (!file.IsOpened() || !file.ReadAll(&text, wxConvAuto()))
    {
        wxMessageBox(wxString::Format(_("Cannot read %s."), path), _("Light Curve"), wxOK | wxICON_ERROR, this);
        return false;
    }
    const DownloadedFile read = ReadAavsoDownload(text);
    if (read.observations.empty())
    {
        wxMessageBox(wxString::Format(_("%s holds no observations of the AAVSO data download format."), path),
                     _("Light Curve"), wxOK | wxICON_EXCLAMATION, this);
        return false;
    }
    // An empty name means that nothing speaks against the file belonging to the star shown.
    const wxString other = OtherStarOf(read, m_star);
    if (!other.empty())
    {
        wxMessageBox(wxString::Format(_("%s holds observations of %s, not of %s."), path, other, m_star),
                     _("Light Curve"), wxOK | wxICON_EXCLAMATION, this);
        return false;
    }
    // Both vectors are filled together and keep the same order, because a point's source is its
    // index in m_overlaid.
    m_overlaid = read.observations;
    m_overlay.clear();
    for (size_t i = 0; i < m_overlaid.size(); ++i)
    {
        const DownloadedObservation& o = m_overlaid[i];
        // The mark is what the band filter compares. Visual observations get 'v', or '<' for a
        // limit; the other bands take theirs from BandMark. A limit is also drawn with the
        // fainter-than symbol instead of the overlay's.
        VPlotData point(o.jd, o.magnitude, o.fainter ? SYMBOL_FAINTER : SYMBOL_OVERLAY,
                        o.band == "Vis." ? (o.fainter ? '<' : 'v') : BandMark(o.band));
        point.error = o.error;
        point.uncertain = o.uncertain;
        point.source = static_cast<int>(i);
        point.series = 1;
        m_overlay.push_back(point);
    }
    // The view is kept, so the overlay appears in the part of the curve the user is looking at.
    Rebuild(false);
    return true;
}

void LightCurvePanel::OnOverlay(wxCommandEvent&)
{
    wxFileDialog open(this, _("Overlay of an AAVSO data download"), wxEmptyString, wxEmptyString,
                      _("Data download files (*.csv;*.txt)|*.csv;*.txt|All files|*"), wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (open.ShowModal() == wxID_OK)
        AddOverlay(open.GetPath());
}

// Draws with the same Draw call for both formats; any extension other than svg, in whatever case,
// gives a PNG. The size is that of the picture, not of the window, so the plot is laid out anew
// for it.
bool LightCurvePanel::ExportPlot(const wxString& path, const wxSize& size)
{
    // The plot draws itself again on screen afterwards: the export leaves its mapping behind.
    const bool svg = wxFileName(path).GetExt().Lower() == "svg";
    bool written = false;
    if (svg)
    {
        wxSVGFileDC dc(path, size.x, size.y);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        m_plot->Draw(dc);
        written = dc.IsOk();
    }
    else
    {
        wxBitmap picture(size);
        {
            // The inner block ends the life of the memory DC, which releases the bitmap before it
            // is saved. The background is cleared first because a new bitmap has no defined
            // content.
            wxMemoryDC dc(picture);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            m_plot->Draw(dc);
        }
        written = picture.SaveFile(path, wxBITMAP_TYPE_PNG);
    }
    m_plot->Refresh();
    return written;
}

// Asks for the file and then for the size; cancelling either dialog writes nothing.
void LightCurvePanel::OnExport(wxCommandEvent&)
{
    wxFileDialog save(this, _("Export plot"), wxEmptyString, m_star + ".png",
                      _("PNG picture (*.png)|*.png|SVG drawing (*.svg)|*.svg"), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (save.ShowModal() != wxID_OK)
        return;
    // A name typed without an extension gets the one of the chosen file type, because ExportPlot
    // picks the format by the extension alone.
    wxFileName name(save.GetPath());
    if (name.GetExt().empty())
        name.SetExt(save.GetFilterIndex() == 1 ? "svg" : "png");
    // The size on screen is offered first, so accepting it gives the picture in the proportions
    // the user sees.
    const wxSize shown = m_plot->GetClientSize();
    wxTextEntryDialog ask(this, _("Size of the picture in pixels (width x height):"), _("Export plot"),
                          wxString::Format("%d x %d", shown.x, shown.y));
    if (ask.ShowModal() != wxID_OK)
        return;
    int width = 0, height = 0;
    // An unreadable size stops before ExportPlot is called; it shares its message with a failed
    // write.
    if (!ParsePictureSize(ask.GetValue(), width, height) || !ExportPlot(name.GetFullPath(), wxSize(width, height)))
        wxMessageBox(wxString::Format(_("Cannot write %s at that size."), name.GetFullPath()), _("Export plot"),
                     wxOK | wxICON_ERROR, this);
}
