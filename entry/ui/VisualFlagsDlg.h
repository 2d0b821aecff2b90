// "Observation Remarks": the remarks codes of a visual estimate chosen with check boxes.
#pragma once

#include "app/ui/TesselDialog.h"

// Usage:
//   VisualFlagsDlg dialog(this);
//   dialog.SetCodes(codes);
//   if (dialog.ShowModal() == wxID_OK) codes = dialog.GetCodes();
class VisualFlagsDlg : public TesselDialog
{
public:
    explicit VisualFlagsDlg(wxWindow* parent);

    // The codes to show (any case and order; other characters are passed over).
    void SetCodes(const wxString& codes) { m_codes = codes; }
    // After OK: the checked codes in the stored order (VisualFlagsText).
    const wxString& GetCodes() const { return m_codes; }

    // Checks the boxes of the codes and gives the focus to OK.
    bool TransferDataToWindow() override;

private:
    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

    wxString m_codes;
};
