// Checks of the observation entry and the record it stores.
#include "entry/ObservationForm.h"

#include "app/CurrentObserver.h"
#include "app/VConfig.h"
#include "db/VScopeDb.h"
#include "db/VStarDataDb.h"
#include "db/VStarDb.h"
#include "entry/EntryTime.h"
#include "entry/InstrumentChoices.h"
#include "entry/MagnitudeRules.h"
#include "entry/NormalizeStarName.h"

#include <wx/intl.h>

namespace
{
// Checks a typed observation, turns it into a record and keeps its chart and comparison stars as
// defaults for the next one. CheckObservationForm rewrites the form's texts in place and goes on
// after a failure, so that one FormCheck gathers the problems together. BuildObservation does not
// check or normalise star names and magnitudes itself, so it needs a form that has passed the
// check. RememberStarData works from the finished record.
const wxString Ensemble = "ENSEMBLE";

// Writes straight into the caller's FormCheck, which must outlive it. Only the first problem sets
// the focus, so the order of the checks decides which field gets it. The text stays empty, and the
// form valid, until something is added.
class Problems
{
public:
    explicit Problems(FormCheck& check) : m_check(check) {}
    void Add(const wxString& message, EntryField field)
    {
        if (m_check.focus == EntryField::None)
            m_check.focus = field;
        if (!m_check.errors.empty())
            m_check.errors += "\n";
        m_check.errors += message;
    }

private:
    FormCheck& m_check;
};

// A comparison or check magnitude: a bare number, normalised in place.
bool IsStarMagnitude(wxString& text, ObservationType type)
{
    return NormalizeMagnitude(text, false, type);
}

void CheckComparisonStars(ObservationForm& form, Problems& problems)
{
    if (form.comparisonStar.Lower() == Ensemble.Lower())
    {
        form.comparisonStar = Ensemble;
        form.comparisonMagnitude.clear();
        if (form.checkStar.empty())
            problems.Add(_("For ensemble photometry You need to specify a reference star."), EntryField::CheckStar);
        if (form.checkMagnitude.empty() || !IsStarMagnitude(form.checkMagnitude, form.type))
            problems.Add(_("For ensemble photometry You need to set a calculated magnitude of the reference star."),
                         EntryField::CheckStar);
        // Leaving here matters: the comparison magnitude was just cleared, and the rule below
        // would report it as missing.
        return;
    }
    if (!form.comparisonStar.empty() && form.comparisonMagnitude.empty())
        problems.Add(_("Magnitude of comp star must be set, if comp star name is given."), EntryField::CompMagnitude);
    if (!form.checkStar.empty() && form.checkMagnitude.empty())
        problems.Add(_("Magnitude of check star must be set, if check star name is given."),
                     EntryField::CheckMagnitude);
    if (!form.comparisonMagnitude.empty() && !IsStarMagnitude(form.comparisonMagnitude, form.type))
        problems.Add(_("Magnitude of comp star has wrong fromat."), EntryField::CompMagnitude);
    if (!form.checkMagnitude.empty() && !IsStarMagnitude(form.checkMagnitude, form.type))
        problems.Add(_("Magnitude of check star has wrong fromat."), EntryField::CheckMagnitude);
}

// Normalising puts a blank before a single integer digit, so " 9.5" is stored as "9.5". The
// parameter is a copy, and the form keeps its blank.
wxString WithoutLeadingBlanks(wxString text)
{
    return text.Trim(false);
}
}  // namespace

FormCheck CheckObservationForm(ObservationForm& form, double now)
{
    FormCheck check;
    Problems problems(check);
    const bool ccd = form.type == OBS_CCD;
    if (form.jd > now)
        problems.Add(_("Observation time mustn't be in future."), EntryField::Time);
    if (form.starName.empty())
        problems.Add(_("Variable star name is mandatory."), EntryField::StarName);
    // The lookup is made with the catalogue's spelling, so "rcar" becomes "R CAR" first. A star
    // not found is no problem here; starKnown leaves that to the caller.
    form.starName = NormalizeStarName(form.starName);
    const VStar star = VStarDb::Get().Find(form.starName, FIND_ALIAS);
    check.starKnown = star.id != -1;
    if (check.starKnown)
    {
        form.starName = star.name;
        check.harvard = star.harvard;
        check.auid = star.auid;
    }
    if (!ccd)
        form.band.clear();
    else if (form.band.empty())
        problems.Add(_("Filter type must be selected."), EntryField::Band);
    if (!NormalizeMagnitude(form.magnitude, true, form.type))
        problems.Add(_("Magnitude has wrong format."), EntryField::Magnitude);
    // Runs after the magnitude is normalised, because an error without a point takes that text's
    // decimals: "15" with 11.52 reads as 15 hundredths. An empty error is allowed.
    if (ccd && !form.magnitudeError.empty() && !CheckMagnitudeError(form.magnitudeError, form.magnitude))
        problems.Add(_("Magnitude Error has wrong format."), EntryField::MagnitudeError);
    if (form.instrument.empty())
        problems.Add(_("Scope must be selected."), EntryField::Instrument);
    if (ccd)
        CheckComparisonStars(form, problems);
    return check;
}

Observation BuildObservation(const ObservationForm& form)
{
    Observation record;
    record.observer = GetCurrentObserver();
    record.type = form.type;
    record.status = 0;
    // A star not in the catalogue gives -1 here, so a new one has to be stored before this call.
    record.star = VStarDb::Get().Find(form.starName, FIND_ALIAS).id;
    record.jd = form.jd;
    // A JD is typed in tenths of a day and gets 1; both clock modes get 4.
    record.jdPrecision = form.timeMode == TIME_JD ? 1 : 4;
    record.SetMagnitudeText(form.magnitude);
    wxString scopeName;
    wxString imagerName;
    SplitInstrumentEntry(form.instrument, form.type, scopeName, imagerName);
    VScopeDb& scopes = VScopeDb::Get();
    record.scope = scopes.FindByName(scopeName).id;
    record.remarks = form.comments;
    record.chart = form.chart;
    // From here the meaning of comparison and check depends on the type: star names for a camera,
    // the magnitudes of the two stars for a visual estimate.
    if (form.type == OBS_CCD)
    {
        record.comparison = form.comparisonStar;
        record.colour = form.band;
        // 0 stands for no error given and cannot clash with a typed one, since valid errors are
        // above 0.
        record.magnitudeError = form.magnitudeError.empty() ? 0 : ParseNumber(form.magnitudeError);
        record.comparisonMagnitude = WithoutLeadingBlanks(form.comparisonMagnitude);
        record.check = form.checkStar;
        record.checkMagnitude = WithoutLeadingBlanks(form.checkMagnitude);
        if (!imagerName.empty())
        {
            const VScope imager = scopes.FindByName(imagerName);
            record.imager = imager.id;
            // A DSLR's colour channels, once reduced to B, V or R, are transformed.
            record.transformed = imager.type == SCOPE_DSLR && !form.band.empty() && wxString("BVR").Contains(form.band);
        }
    }
    else
    {
        record.comparison = form.firstComparison;
        record.check = form.secondComparison;
        record.visualFlags = form.visualFlags;
    }
    return record;
}

// The two camera magnitudes are kept per band, because a star's brightness differs between
// filters, while the star names are kept without one. Visual and camera entries have separate
// kinds, so neither replaces the other.
void RememberStarData(const Observation& observation, bool withChart)
{
    VStarDataDb& data = VStarDataDb::Get();
    const int star = observation.star;
    if (withChart)
        data.Remember(star, STARDATA_CHART, wxEmptyString, observation.chart);
    if (observation.type == OBS_CCD)
    {
        data.Remember(star, STARDATA_CAMERA_COMP, wxEmptyString, observation.comparison);
        data.Remember(star, STARDATA_COMP_MAG, observation.colour, observation.comparisonMagnitude);
        data.Remember(star, STARDATA_CAMERA_CHECK, wxEmptyString, observation.check);
        data.Remember(star, STARDATA_CHECK_MAG, observation.colour, observation.checkMagnitude);
    }
    else
    {
        data.Remember(star, STARDATA_VISUAL_COMP, wxEmptyString, observation.comparison);
        data.Remember(star, STARDATA_VISUAL_CHECK, wxEmptyString, observation.check);
    }
}
