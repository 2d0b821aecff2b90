// "Make Report".
#include "report/ui/wxReport.h"

#include "app/ArtIds.h"
#include "app/CurrentObserver.h"
#include "app/FrameServices.h"
#include "app/VConfig.h"
#include "app/WriteFailure.h"
#include "app/ui/ConfigUi.h"
#include "app/ui/wxProperties.h"
#include "astro/wxAstroTime.h"
#include "browse/BrowseSettings.h"
#include "browse/ui/wxObsFilter.h"
#include "browse/ui/wxPlist.h"
#include "db/ObservationDb.h"
#include "report/LeftOutStars.h"
#include "report/ReportFormat.h"
#include "report/ReportMaker.h"
#include "report/ui/ReportProblemsDlg.h"
#include "report/ui/wxReportProp.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/datectrl.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

namespace
{
// Collects the parameters of a report, has it made, and shows or mails the result. The choices
// depend on each other from top to bottom: the type decides the durations, both decide the
// devices, and all three decide the destinations, so a change refills what lies below it. Device
// and destination are stored as soon as the user changes them. OnOk gathers the controls into a
// ReportRequest, passes it to MakeReport and acts on the status that comes back. This table of
// tool tips ends with the entry whose id is 0.
const ToolTipEntry ToolTips[] = {
    {wxReport::ID_TYPE, wxTRANSLATE("Report types")},
    {wxReport::ID_DURATION, wxTRANSLATE("Duration of the report (month or night), or special report.")},
    {wxReport::ID_MONTH, wxTRANSLATE("Month of the report")},
    {wxReport::ID_NIGHT, wxTRANSLATE("Date (of the first half of that night) of the report")},
    {wxReport::ID_DEVICE, wxTRANSLATE("Destination of the report")},
    {wxReport::ID_DESTINATION, wxTRANSLATE("Email destinations addresses for sending report")},
    {wxID_OK, wxTRANSLATE("Make the report with the selected parameters")},
    {wxID_CANCEL, wxTRANSLATE("Close the dialog box, and don't make any reports")},
    {wxReport::ID_OPTIONS, wxTRANSLATE("Invoke report options property sheet")},
    {wxID_HELP, wxTRANSLATE("Invoke help for this dialog box")},
    {0, nullptr},
};

wxString Caption()
{
    return _("Creating Observation Report");
}

// Fills a choice with the translated items of a "|"-terminated list.
void Fill(wxChoice* choice, const wxString& items)
{
    // Clearing also drops the selection, so a caller has to select an entry again afterwards.
    choice->Clear();
    // The catalogue translates the whole list, as the program names it.
    for (const wxString& item : SplitList(wxGetTranslation(items)))
        choice->Append(item);
}

// A message and, when there is one, its note on a line of its own.
wxString Joined(const wxString& message, const wxString& note)
{
    return note.empty() ? message : message + "\n\n" + note;
}

wxDateTime LocalDate(const wxAstroTime& time)
{
    // CalendarMoment counts months from 1 and wxDateTime from 0, hence the month - 1 below.
    const CalendarMoment local = time.LocalMoment();
    return wxDateTime(static_cast<wxDateTime::wxDateTime_t>(local.day), static_cast<wxDateTime::Month>(local.month - 1),
                      local.year);
}
}  // namespace

// Builds the controls, then sets them from the top down, because each Fill method reads the
// selections made before it. Mail goes out through m_sendMail, which starts as SendMail.
wxReport::wxReport(wxWindow* parent, const ReportOpening* opening)
    : TesselDialog(parent, _("Make Report")), m_sendMail(SendMail)
{
    m_settings.Load();
    const int gap = FromDIP(6);
    const int margin = FromDIP(12);

    AddTitle(_("Make Report"),
             _("You are creating observations report.\nSave it into a file or send it directly in mail."),
             TESSEL_ART_ICON_REPORT);
    SetHelpPage("mn_report.html");

    auto* group = new wxStaticBoxSizer(wxVERTICAL, this, _("Report"));
    wxWindow* box = group->GetStaticBox();
    auto* grid = new wxFlexGridSizer(2, gap, gap * 2);
    grid->AddGrowableCol(1);

    // Created in the order of the tab key.
    auto* typeLabel = new wxStaticText(box, ID_TYPE_LABEL, _("&Type"));
    m_type = new wxChoice(box, ID_TYPE);
    auto* dateLabel = new wxStaticText(box, ID_DATE_LABEL, _("&Date"));
    m_duration = new wxChoice(box, ID_DURATION);
    m_month = new wxChoice(box, ID_MONTH);
    m_night = new wxDatePickerCtrl(box, ID_NIGHT, wxDefaultDateTime, wxDefaultPosition, wxDefaultSize,
                                   wxDP_DROPDOWN | wxDP_SHOWCENTURY);
    auto* sendLabel = new wxStaticText(box, ID_SEND_LABEL, _("&Send"));
    m_device = new wxChoice(box, ID_DEVICE);
    auto* toLabel = new wxStaticText(box, ID_TO_LABEL, _("&To"));
    m_destination = new wxChoice(box, ID_DESTINATION);

    auto* when = new wxBoxSizer(wxHORIZONTAL);
    // The gap goes with the month or the night, so that the duration alone
    // (a special report) ends where the other choices end.
    when->Add(m_duration, 1, wxALIGN_CENTER_VERTICAL);
    when->Add(m_month, 1, wxALIGN_CENTER_VERTICAL | wxLEFT, gap);
    when->Add(m_night, 1, wxALIGN_CENTER_VERTICAL | wxLEFT, gap);
    // The date row is a sizer holding three controls, the other rows are single windows. wxObject
    // is their common base, and the cast in the loop picks the right overload of Add.
    const std::pair<wxWindow*, wxObject*> rows[] = {
        {typeLabel, m_type}, {dateLabel, when}, {sendLabel, m_device}, {toLabel, m_destination}};
    for (const auto& [label, field] : rows)
    {
        grid->Add(label, 0, wxALIGN_CENTER_VERTICAL);
        if (auto* sizer = dynamic_cast<wxSizer*>(field))
            grid->Add(sizer, 1, wxEXPAND);
        else
            grid->Add(static_cast<wxWindow*>(field), 1, wxEXPAND);
    }
    m_duration->SetMinSize(wxSize(FromDIP(120), -1));
    m_month->SetMinSize(wxSize(FromDIP(150), -1));
    group->Add(grid, 1, wxEXPAND | wxALL, FromDIP(10));
    Content()->Add(group, 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, margin);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, ID_OPTIONS, _("&Options")));
    buttons->AddStretchSpacer();
    buttons->Add(MakeButtons());
    Content()->Add(buttons, 0, wxEXPAND | wxALL, margin);
    SetToolTips(ToolTips);

    // Initial choices.
    for (const char* item : ReportTypeItems())
        m_type->Append(wxGetTranslation(item));
    // The type must be selected before FillDurations, which asks GetReportType for the list to
    // show.
    m_type->SetSelection(REPORT_AAVSO);
    FillDurations();
    m_duration->SetSelection(DURATION_MONTH);
    FillMonths();
    m_night->SetValue(LocalDate(ObservationDb::Get().LastObservationTime()));

    // This comes before the date controls and devices are set up, since it may change the duration
    // they depend on.
    Open(opening);
    m_previousDuration = GetDuration();
    ShowDateControls();
    FillDevices();
    FitContent();
    m_type->SetFocus();

    m_type->Bind(wxEVT_CHOICE, &wxReport::OnType, this);
    m_duration->Bind(wxEVT_CHOICE, &wxReport::OnDuration, this);
    m_device->Bind(wxEVT_CHOICE, &wxReport::OnDevice, this);
    m_destination->Bind(wxEVT_CHOICE, &wxReport::OnDestination, this);
    Bind(wxEVT_BUTTON, &wxReport::OnOptions, this, ID_OPTIONS);
    Bind(wxEVT_BUTTON, &wxReport::OnOk, this, wxID_OK);
}

void wxReport::Open(const ReportOpening* opening)
{
    // Without the opener's selection, the filter starts from the browser's last special one.
    m_openingPending = opening != nullptr;
    // With no opener, only the filter string is preset; the controls keep the defaults set by the
    // constructor.
    if (!opening)
    {
        m_special.specialFilter = BrowseSettings::ReadSpecialFilter();
        return;
    }
    m_special = opening->interval;
    // REPORT_AAVSO is the type the constructor has just selected, so the index fits the list now
    // in m_duration.
    m_duration->SetSelection(DurationSelection(REPORT_AAVSO, opening->duration));
    if (opening->duration == DURATION_MONTH)
        m_month->SetSelection(opening->monthEntry);
    else if (opening->duration == DURATION_SPECIAL)
        ChooseSpecial();
}

ReportFormat wxReport::GetReportType() const
{
    // The position in the list is the enum value, so the order of ReportTypeItems has to match
    // ReportFormat. With nothing selected the result is -1, which GetRequest tests for on the
    // control itself.
    return static_cast<ReportFormat>(m_type->GetSelection());
}

ReportDuration wxReport::GetDuration() const
{
    // The list of durations depends on the type, so a position has no fixed meaning and is
    // translated by DurationOf; DurationSelection goes the other way.
    return DurationOf(GetReportType(), m_duration->GetSelection());
}

ReportDevice wxReport::GetDevice() const
{
    return static_cast<ReportDevice>(m_device->GetSelection());
}

ReportDestination wxReport::GetDestination() const
{
    return DestinationIndex(GetReportType(), GetDuration(), GetDevice(), m_destination->GetSelection());
}

void wxReport::FillDurations()
{
    Fill(m_duration, DurationItems(GetReportType()));
}

void wxReport::FillMonths()
{
    const CalendarMoment now = wxAstroTime().LocalMoment();
    // m_months and the entries of m_month are filled together and share their indices; GetRequest
    // uses the selected position to read the vector.
    m_months = ReportMonths(now.year, now.month);
    // All twelve names form one translatable text. Should a translation hold fewer, the size test
    // below leaves the name empty instead of reading past the end.
    const wxArrayString names = SplitList(_("January|February|March|April|May|June|July|August|September|October|"
                                            "November|December|"));
    m_month->Clear();
    for (const ReportMonth& entry : m_months)
        m_month->Append(wxString::Format("%s %d", entry.month <= static_cast<int>(names.size())
                                                      ? names[entry.month - 1]
                                                      : wxString(),
                                         entry.year));
    m_month->SetSelection(1);
}

void wxReport::ShowDateControls()
{
    const int duration = GetDuration();
    m_month->Show(duration == DURATION_MONTH);
    m_night->Show(duration == DURATION_NIGHT);
    // Hiding a control does not move its neighbours; the new layout gives its space to the
    // duration.
    Layout();
}

void wxReport::FillDevices(int selection)
{
    Fill(m_device, DeviceItems(GetReportType(), GetDuration()));
    if (selection < 0)
        selection = ReadReportDevice(GetDestination());
    // A stored device that this list does not offer falls back to the file.
    if (selection < 0 || selection >= static_cast<int>(m_device->GetCount()))
        selection = DEVICE_FILE;
    m_device->SetSelection(selection);
    // This comes last, because the destinations depend on the device just selected.
    FillDestinations();
}

void wxReport::FillDestinations()
{
    const ReportFormat type = GetReportType();
    const ReportDuration duration = GetDuration();
    m_destination->Clear();
    for (const wxString& item : SplitList(DestinationItems(type, duration, GetDevice())))
        m_destination->Append(item);
    // The stored position may come from a longer list, so one beyond the end selects the first
    // entry. An empty list stays without a selection, and GetRequest then passes DESTINATION_NONE.
    const int stored = ReadReportDestination(duration, type);
    const int count = static_cast<int>(m_destination->GetCount());
    if (count > 0)
        m_destination->SetSelection(stored < 0 || stored >= count ? 0 : stored);
}

void wxReport::OnType(wxCommandEvent&)
{
    // Refilling loses the selection, so the duration is restored from m_previousDuration and not
    // from the control.
    FillDurations();
    const ReportFormat type = GetReportType();
    // A format without nightly reports makes a night the month.
    if (!FormatSpec(type).offersNight && m_previousDuration == DURATION_NIGHT)
        m_previousDuration = DURATION_MONTH;
    // SetSelection sends no wxEVT_CHOICE, so OnDuration does not run and the dependent controls
    // are updated here.
    m_duration->SetSelection(DurationSelection(type, m_previousDuration));
    ShowDateControls();
    FillDevices();
}

void wxReport::OnDuration(wxCommandEvent&)
{
    const ReportDuration duration = GetDuration();
    // The months are built afresh, which also puts the selection back to the second entry.
    if (duration == DURATION_MONTH)
        FillMonths();
    // When the filter is cancelled, the list returns to the last accepted duration. The date
    // controls and devices still fit it, so nothing else needs updating.
    if (duration == DURATION_SPECIAL && !ChooseSpecial())
    {
        m_duration->SetSelection(DurationSelection(GetReportType(), m_previousDuration));
        return;
    }
    // Recorded only once the choice stands; before this point it is the value to go back to.
    m_previousDuration = duration;
    ShowDateControls();
    FillDevices();
}

bool wxReport::ChooseSpecial()
{
    // An opener's interval is accepted once without showing the filter: while the dialog opens if
    // its duration is special, otherwise the first time the user turns to a special report. After
    // that the filter is shown each time.
    if (m_openingPending)
    {
        m_openingPending = false;
        return true;
    }
    wxObsFilter filter(this);
    filter.Parse(m_special.specialFilter);
    if (filter.ShowModal() != wxID_OK)
        return false;
    // The interval and the string are replaced together and only after OK, so a cancelled filter
    // leaves the earlier selection whole. The string is what the next filter starts from.
    m_special.Apply(filter.GetRecord());
    m_special.specialFilter = filter.Encode();
    return true;
}

void wxReport::OnDevice(wxCommandEvent&)
{
    // The destinations are refilled first, because the device is stored under the destination that
    // is selected with it.
    FillDestinations();
    WriteReportDevice(GetDestination(), GetDevice());
}

void wxReport::OnDestination(wxCommandEvent&)
{
    // The position is stored separately for each pair of duration and type, and FillDestinations
    // reads it back by the same pair.
    WriteReportDestination(GetDuration(), GetReportType(), m_destination->GetSelection());
}

void wxReport::OnOptions(wxCommandEvent&)
{
    wxProperties dialog(_("Program Options"), this);
    dialog.AddPages({new wxReportProp(dialog.GetNotebook())});
    // The dialog works with its own loaded settings, so they are read again for the next report to
    // follow the changed options.
    if (dialog.ShowModal() == wxID_OK)
        m_settings.Load();
}

// Returns false in every case, so that GetRequest can report a fault, put the focus on the control
// concerned and leave in one statement.
bool wxReport::Refuse(const wxString& message, wxWindow* control)
{
    wxMessageBox(message, Caption(), wxOK | wxICON_EXCLAMATION, this);
    control->SetFocus();
    return false;
}

// Fills the request from the controls and returns false after telling the user what is missing. A
// refused request may be partly filled, so it is of use only on true.
bool wxReport::GetRequest(ReportRequest& request)
{
    const ReportDuration duration = GetDuration();
    if (m_type->GetSelection() == wxNOT_FOUND)
        return Refuse(_("Valid report type has to be selected."), m_type);
    if (duration == DURATION_NONE)
        return Refuse(_("Valid duration type has to be selected."), m_duration);
    if (m_device->GetSelection() == wxNOT_FOUND)
        return Refuse(_("Valid device has to be selected."), m_device);

    request.type = GetReportType();
    request.duration = duration;
    request.device = GetDevice();
    request.destination = m_destination->GetCount() > 0 ? GetDestination() : DESTINATION_NONE;
    request.observer = GetCurrentObserver();
    if (duration == DURATION_MONTH)
    {
        const int entry = m_month->GetSelection();
        // This covers both no selection and a position without an entry in m_months, before the
        // index is used.
        if (entry == wxNOT_FOUND || entry >= static_cast<int>(m_months.size()))
            return Refuse(_("Valid observation date has to be selected."), m_month);
        request.month = m_months[static_cast<size_t>(entry)];
    }
    else if (duration == DURATION_NIGHT)
    {
        const wxDateTime night = m_night->GetValue();
        request.nightYear = night.GetYear();
        // GetMonth counts from 0, the request from 1: January is 0 there and 1 here.
        request.nightMonth = night.GetMonth() + 1;
        request.nightDay = night.GetDay();
    }
    else
        request.special = m_special;
    return true;
}

// Makes the report and decides whether the dialog closes. BadText and Stopped return early and
// leave it open with its choices, so the user can correct something and try again. The other
// outcomes, a file that cannot be created among them, go on to the question about left-out stars
// and then close it.
void wxReport::OnOk(wxCommandEvent&)
{
    ReportRequest request;
    if (!GetRequest(request))
        return;
    wxBusyCursor busy;
    const ReportOutcome outcome =
        MakeReport(request, m_settings, ReportFolder(), [this](const std::vector<ReportFileProblems>& problems) {
            return ApproveReportProblems(this, problems);
        });
    switch (outcome.status)
    {
    case ReportOutcome::NoObservations:
        wxMessageBox(Joined(_("No reportable observations in this date range"), OtherProgrammeNote(outcome)), Caption(),
                     wxOK | wxICON_INFORMATION, this);
        break;
    case ReportOutcome::CannotCreate:
        wxMessageBox(WithWriteFailureCause(_("Report file cannot be created.") + "\n\n" + outcome.problem,
                                           outcome.problem),
                     Caption(), wxOK | wxICON_EXCLAMATION, this);
        break;
    case ReportOutcome::BadText:
        wxMessageBox(wxString::Format(_("The report cannot be written: an observation has a text that report files "
                                        "cannot hold.\n\n%s\n\nCorrect the observation and make the report again."),
                                      outcome.problem),
                     Caption(), wxOK | wxICON_EXCLAMATION, this);
        return;
    case ReportOutcome::Stopped:
        return;
    case ReportOutcome::Made:
        // The statistics are shown first, so the user sees what was made even if mailing then
        // fails.
        ShowStatistics(outcome);
        if (request.device == DEVICE_MAIL)
            Send(outcome);
        break;
    }
    const wxString leftOut = LeftOutMessage(ObservationsOfImportedStars(request));
    // The conditions run from left to right: without a message no question is asked, and the frame
    // services are looked at only after a Yes.
    if (!leftOut.empty() && wxMessageBox(leftOut, Caption(), wxYES_NO | wxICON_QUESTION, this) == wxYES &&
        GetFrameServices())
        GetFrameServices()->OpenStarList(this);
    Finish(wxID_OK);
}

void wxReport::ShowStatistics(const ReportOutcome& outcome)
{
    // A report lists no count of fainter-than observations.
    wxArrayString values = outcome.statistics.Texts();
    // The third text goes, so that the remaining values line up by position with the four labels
    // below.
    values.RemoveAt(2);
    wxPlist list(this, wxString::Format(_("%s report %s created."), outcome.name, outcome.period),
                 TESSEL_ART_ICON_REPORT,
                 Joined(_("Statistical data of the selected observations"), OtherProgrammeNote(outcome)),
                 SplitList(_("Observations total|Inner sanctums|Observed stars|Instruments|")), values);
    list.ShowModal();
}

void wxReport::Send(const ReportOutcome& outcome)
{
    // ComposeReportMail reports through this flag that it attached the files because of the
    // length; the user is told before the mail is sent.
    bool attachedForLength = false;
    const MailMessage mail = ComposeReportMail(outcome, GetDestination(), m_settings, &attachedForLength);
    if (attachedForLength)
        wxMessageBox(_("The report is too long to go in the text of a mail: its files are attached to the mail "
                       "instead."),
                     GetTitle(), wxOK | wxICON_INFORMATION, this);
    const MailResult sent = m_sendMail(mail);
    // A mail that was sent needs no message. A failure is only reported, and OnOk still closes the
    // dialog, since the files are already written.
    if (sent.Sent())
        return;
    // The cause leads; the usual advice follows it.
    wxMessageDialog failed(this, MailFaultText(sent), GetTitle(), wxOK | wxICON_EXCLAMATION);
    failed.SetExtendedMessage(_("Creating mail was failed, however report files are saved successfully into report "
                                "folder.\n\nPlease check weather default mail application is exist and properly "
                                "configured, then try to send reports again\n or\nsend report files manually."));
    failed.ShowModal();
}

int ShowReportDialog(wxWindow* parent, const ReportOpening* opening)
{
    // The dialog reads `opening` only while it is being built; null stands for a dialog opened
    // without a selection.
    wxReport dialog(parent, opening);
    return dialog.ShowModal();
}
