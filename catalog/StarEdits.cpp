// What the star list and the star dialog store in the catalogue.
#include "catalog/StarEdits.h"

#include "db/Database.h"
#include "db/VStarDb.h"

#include <wx/intl.h>

namespace
{
// Carries the observer's changes to stars into the catalogue and decides beforehand whether they
// may be made. An edit takes two steps: PlanStarModification compares and looks up without
// writing, then ApplyStarModification writes what the plan says, so that the dialog can put
// MergeQuestion in between. Adding and editing both build the record with StarOf, which gives it
// the source User whatever it had before.
VStar StarOf(const StarFields& fields, int id)
{
    VStar star;
    star.id = id;
    star.name = fields.name;
    star.harvard = fields.harvard;
    star.auid = fields.auid;
    star.type = fields.type;
    star.source = starsource::User;
    return star;
}
}  // namespace

bool IsUserStar(const VStar& star)
{
    return star.source == starsource::User || star.source == starsource::Imported;
}

wxString ProgrammeSource(const wxString& source, bool eclipsing)
{
    if (eclipsing)
        return starsource::Eclipsing;
    return source == starsource::Eclipsing ? wxString(starsource::User) : source;
}

bool SetEclipsingProgramme(int id, bool eclipsing)
{
    VStar star = VStarDb::Get().GetById(id);
    if (!star.Exists())
        return false;
    const wxString source = ProgrammeSource(star.source, eclipsing);
    // A star that has the wanted source already counts as success without a write, so false is
    // left for a missing star or a failed update.
    if (source == star.source)
        return true;
    star.source = source;
    return VStarDb::Get().Update(star) > 0;
}

StarFields FieldsOf(const VStar& star)
{
    return {star.name, star.harvard, star.auid, star.type};
}

StarDeleteCheck CheckStarDelete(const VStar& star)
{
    if (!star.Exists())
        return StarDeleteCheck::Missing;
    if (!IsUserStar(star))
        return StarDeleteCheck::NotUsers;
    // The fallback is 1, not 0: a count that cannot be read then blocks the deletion.
    const long long observations = db::ScalarOr(
        "select count(*) from observation where star=?1", [&](wxSQLite3Statement& st) { st.Bind(1, star.id); }, 1);
    return observations > 0 ? StarDeleteCheck::HasObservations : StarDeleteCheck::Ok;
}

StarAddition AddUserStar(const StarFields& fields)
{
    StarAddition addition;
    addition.star = VStarDb::Get().Find(fields.name, FIND_ALIAS);
    addition.existed = addition.star.Exists();
    // When the name is taken, the other typed fields are dropped and the caller gets the found
    // star with its own data.
    if (!addition.existed)
    {
        addition.star = StarOf(fields, -1);
        if (VStarDb::Get().Insert(addition.star) <= 0)
            addition.star.id = -1;
    }
    return addition;
}

StarFields UnknownStarFields(const StarFields& dialog, bool entered)
{
    return entered ? dialog : StarFields{dialog.name, wxString(), wxString(), dialog.type};
}

bool HasDesignation(const StarFields& fields)
{
    return !fields.harvard.empty() || !fields.auid.empty();
}

StarModification PlanStarModification(const VStar& edited, const StarFields& fields)
{
    StarModification plan;
    plan.edited = edited.id;
    plan.star = StarOf(fields, edited.id);
    const StarFields stored = FieldsOf(edited);
    // Leaving here keeps the kind Unchanged, so an imported star closed without a change also
    // keeps its source; plan.star is filled but never written.
    if (fields.name == stored.name && fields.harvard == stored.harvard && fields.auid == stored.auid &&
        fields.type == stored.type)
        return plan;
    plan.kind = StarModification::Update;
    if (fields.name != edited.name)
    {
        const VStar other = VStarDb::Get().Find(fields.name, FIND_ALIAS);
        // The lookup covers aliases, so it can return the edited star itself; that is a plain
        // rename, not a merge.
        if (other.Exists() && other.id != edited.id)
        {
            plan.kind = StarModification::Overwrite;
            // The data goes under the id of the star that stays. If star 12 is renamed to a name
            // of star 7, plan.star.id is 7 and plan.edited remains 12, the star that merges into
            // it.
            plan.star.id = other.id;
            plan.editedName = edited.name;
            plan.otherName = other.name;
            plan.observations = static_cast<int>(db::ScalarOr(
                "select count(*) from observation where star=?1",
                [&](wxSQLite3Statement& st) { st.Bind(1, edited.id); }, 0));
        }
    }
    return plan;
}

wxString MergeQuestion(const StarModification& plan)
{
    // The arguments follow the order of the placeholders, and the two star names recur, so a
    // change of wording must change both together. The names and the count are filled for an
    // Overwrite only.
    return wxString::Format(_("The name %s belongs to the variable star %s already.\n\nDo you want to merge %s into "
                              "%s? Its observations (%d), star data and aliases will move to %s, and %s will be "
                              "deleted. This cannot be undone."),
                            plan.star.name, plan.otherName, plan.editedName, plan.otherName, plan.observations,
                            plan.otherName, plan.editedName);
}

int ApplyStarModification(const StarModification& plan)
{
    switch (plan.kind)
    {
    case StarModification::Unchanged:
        return plan.edited;
    case StarModification::Update:
        return VStarDb::Get().Update(plan.star) > 0 ? plan.star.id : -1;
    case StarModification::Overwrite:
        return VStarDb::Get().Overwrite(plan.star, plan.edited) > 0 ? plan.star.id : -1;
    }
    return -1;
}
