// The "Variable Star Data" dialog: shows or edits one star's name, Harvard designation, AUID and GCVS type.
#pragma once

#include "app/ui/TesselDialog.h"
#include "db/VStar.h"

class wxCheckBox;
class wxComboBox;
class wxTextCtrl;

// Fill it with the setters, show it, and read the getters after OK: the
// dialog normalises and checks the designations but writes nothing itself;
// the caller stores the star. Resolve is the exception: it looks a star up
// and stores an unknown one.
class VStarDlg : public TesselDialog
{
public:
    // Control ids.
    enum
    {
        ID_TYPE = 101,
        ID_HARVARD = 102,
        ID_NAME = 103,
        ID_AUID = 104,
        ID_ECLIPSING = 105,
        ID_PROGRAMME = 106
    };  // and the toolkit's OK (5100), Cancel (5101) and Help (5009)

    explicit VStarDlg(wxWindow* parent);

    // Not SetName/GetName: those name the window itself.
    void SetStarName(const wxString& name) { m_starName = name; }
    void SetHarvard(const wxString& harvard) { m_harvard = harvard; }
    void SetAuid(const wxString& auid) { m_auid = auid; }
    void SetType(const wxString& type) { m_type = type; }
    // The tick of "Eclipsing programme": whether the star's source is "E".
    void SetSource(const wxString& source) { m_eclipsing = source == starsource::Eclipsing; }
    // Whether the star is on the current observer's programme: a choice of
    // the observer's own, open also when the star's data are read-only.
    void SetProgramme(bool programme) { m_programme = programme; }
    bool GetProgramme() const { return m_programme; }
    // Shows the star without letting it be changed: no Cancel, OK closes.
    void SetReadOnly(bool readOnly) { m_readOnly = readOnly; }

    const wxString& GetStarName() const { return m_starName; }
    const wxString& GetHarvard() const { return m_harvard; }
    const wxString& GetAuid() const { return m_auid; }
    const wxString& GetType() const { return m_type; }
    // "U" once the observer closed the dialog with OK after editing.
    const wxString& GetSource() const { return m_source; }
    bool IsReadOnly() const { return m_readOnly; }
    // Whether "Eclipsing programme" was ticked (it can be changed in the read-only view too).
    bool IsEclipsing() const { return m_eclipsing; }

    // The star of `name` (tidied and upper case; exact name, then alias).
    // Unless `lookupOnly`, an unknown star is entered through this dialog
    // and stored with source "U" (also when the observer cancels and agrees
    // to store it without designations). Afterwards the getters give the
    // star: its name, its Harvard designation (or its AUID when it has none,
    // as the entry dialog shows it), AUID, type and source. False for an
    // empty or unstorable name, when the observer declines, when the insert
    // fails, and in lookup-only mode for an unknown star (its tidied name is
    // then in GetStarName and the other getters are empty).
    bool Resolve(const wxString& name, bool lookupOnly = false);

    bool TransferDataToWindow() override;

private:
    void OnOk(wxCommandEvent& event);
    // Shows the message of a faulty field and gives that field the focus.
    void Refuse(const wxString& message, const wxString& caption, wxWindow* field);

    wxString m_source;
    wxString m_type = "?";
    wxString m_harvard;
    wxString m_auid;
    wxString m_starName;
    bool m_readOnly = false;
    bool m_eclipsing = false;
    bool m_programme = false;

    wxTextCtrl* m_nameText;
    wxTextCtrl* m_harvardText;
    wxTextCtrl* m_auidText;
    wxComboBox* m_typeCombo;
    wxCheckBox* m_eclipsingBox;
    wxCheckBox* m_programmeBox;
};
