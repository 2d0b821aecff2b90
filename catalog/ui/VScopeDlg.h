// The telescope/imager dialog: edits one instrument's name, type, product and parameters or filters.
#pragma once

#include "app/ui/TesselDialog.h"

class VDialogTitlePanel;
class VScope;
class wxCheckBox;
class wxChoice;
class wxSizer;
class wxStaticBoxSizer;
class wxStaticText;
class wxTextCtrl;
struct ScopeInput;

// Telescopes show their two parameter values, imagers (CCD and DSLR cameras)
// their filter boxes; choosing another type switches between the two.
// OK writes name, product, type and parameter into the record (never its
// status); Cancel leaves it untouched.
class VScopeDlg : public TesselDialog
{
public:
    // Control ids.
    enum
    {
        ID_TYPE = 101,
        ID_NAME = 102,
        ID_PRODUCT = 103,
        ID_PRODUCT_LIST = 104,
        ID_FILTER_FIRST = 105,  // the filter boxes r, g, b, U, B, V, R, I, J, H, K, z: 105 to 116
        ID_PARAMETER_LABEL = 117,
        ID_FIRST = 118,
        ID_SECOND = 119,
        ID_SEPARATOR = 120
    };

    // `scope` is the caller's record; `modify` when it is a stored instrument.
    VScopeDlg(wxWindow* parent, VScope& scope, bool modify);

    bool IsImagerMode() const { return m_imagerMode; }
    // The code of the selected type.
    int GetSelectedType() const;
    // The filter box of a letter of ImagerFilterLetters.
    wxCheckBox* GetFilterBox(wxUniChar letter) const;

private:
    wxSizer* MakeFields();
    wxSizer* MakeParameters();
    wxSizer* MakeFilters();
    void Load();
    ScopeInput ReadInput() const;
    wxString TickedFilters() const;
    void TickFilters(const wxString& letters);
    void UpdateForType();

    void OnOk(wxCommandEvent& event);
    void OnProductList(wxCommandEvent& event);

    VScope& m_scope;
    bool m_modify;
    bool m_imagerMode = false;

    VDialogTitlePanel* m_scopeTitle;
    VDialogTitlePanel* m_imagerTitle;
    wxTextCtrl* m_name;
    wxChoice* m_type;
    wxTextCtrl* m_product;
    wxStaticBoxSizer* m_parameters;
    wxStaticText* m_parameterLabel;
    wxTextCtrl* m_first;
    wxStaticText* m_separator;
    wxTextCtrl* m_second;
    wxStaticBoxSizer* m_filters;
};
