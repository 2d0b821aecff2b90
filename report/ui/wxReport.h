// "Make Report": chooses a report's type, duration, device and destination,
// writes the report files and hands them to the mail program.
#pragma once

#include "app/ui/TesselDialog.h"
#include "browse/BrowserInterval.h"
#include "report/ReportChoices.h"
#include "report/ReportSettings.h"

#include <functional>
#include <vector>

class wxChoice;
class wxDatePickerCtrl;
struct ReportOutcome;
struct ReportRequest;
struct MailMessage;
struct MailResult;

class wxReport : public TesselDialog
{
public:
    enum
    {
        ID_OPTIONS = 101,
        ID_DEVICE = 103,
        ID_DESTINATION = 104,
        ID_MONTH = 105,
        ID_NIGHT = 106,
        ID_TYPE_LABEL = 108,
        ID_DATE_LABEL = 109,
        ID_SEND_LABEL = 110,
        ID_TO_LABEL = 113,
        ID_TYPE = 114,
        ID_DURATION = 115
    };

    // `opening` is the browser's selection; null when the main window opens the dialog.
    explicit wxReport(wxWindow* parent, const ReportOpening* opening = nullptr);

    // The report type, duration, device and destination chosen now.
    ReportFormat GetReportType() const;
    ReportDuration GetDuration() const;
    ReportDevice GetDevice() const;
    ReportDestination GetDestination() const;
    // The interval and star condition of a special report, from the
    // observation filter; its filter string is the one shown next time.
    const BrowserInterval& GetSpecial() const { return m_special; }

    // How the dialog sends a made report's mail; the platform's mail
    // program by default.
    void SetMailSender(std::function<MailResult(const MailMessage&)> sender) { m_sendMail = std::move(sender); }

private:
    // Preselects the opener's selection (null: the main window's defaults).
    void Open(const ReportOpening* opening);
    void FillDurations();
    void FillMonths();
    void FillDevices(int selection = -1);
    void FillDestinations();
    void ShowDateControls();
    void OnType(wxCommandEvent& event);
    void OnDuration(wxCommandEvent& event);
    void OnDevice(wxCommandEvent& event);
    void OnDestination(wxCommandEvent& event);
    void OnOptions(wxCommandEvent& event);
    void OnOk(wxCommandEvent& event);
    // Handles a change to Special: the opener's selection the first time,
    // else the observation filter; false when the user cancelled it.
    bool ChooseSpecial();
    bool Refuse(const wxString& message, wxWindow* control);
    // The request of the choices; false, after saying what is missing, when a choice is not made.
    bool GetRequest(ReportRequest& request);
    void ShowStatistics(const ReportOutcome& outcome);
    void Send(const ReportOutcome& outcome);

    wxChoice* m_type;
    wxChoice* m_duration;
    wxChoice* m_month;
    wxDatePickerCtrl* m_night;
    wxChoice* m_device;
    wxChoice* m_destination;

    bool m_openingPending = false;
    BrowserInterval m_special;
    ReportDuration m_previousDuration = DURATION_MONTH;
    ReportSettings m_settings;
    std::vector<ReportMonth> m_months;
    std::function<MailResult(const MailMessage&)> m_sendMail;
};

// Opens "Make Report" modally on the browser's selection (its Report button),
// or null from the main window. The dialog's result: wxID_OK when a report
// was made or attempted.
int ShowReportDialog(wxWindow* parent, const ReportOpening* opening = nullptr);
