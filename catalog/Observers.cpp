// The observers of the installation: the Users list, and what adding,
// renaming and deleting an observer change.
#include "catalog/Observers.h"

#include "app/ObserverCode.h"
#include "app/VConfig.h"
#include "db/Database.h"
#include "db/ObservationDb.h"
#include "db/ObserverStars.h"
#include "db/VScopeDb.h"

#include <wx/intl.h>

#include <algorithm>

namespace
{
// Keeps three things in step when observers come, go or change their code: the concatenated Users
// setting, the database rows and the settings groups. The text functions split a Users text into
// codes, edit that list and join it again without touching the configuration. RenameObserver,
// RegisterObserver and RemoveObserver read the setting, run it through them and write it back.
// Rename and removal change the database first and go on to the settings only after the
// transaction committed, so a refusal leaves the settings as they were.
const size_t CodeLength = 3;

void WriteUsers(const wxString& users)
{
    VConfig::Get().Write(cfg::Users, users);
}

wxString ReadUsers()
{
    return VConfig::Get().Read(cfg::Users);
}

// Gives the observations, instruments and programme of oldCode to newCode, or deletes
// them when newCode is empty, in one transaction: true when it committed. An
// observer with no rows of a kind is no failure.
bool MoveObserverRows(const wxString& oldCode, const wxString& newCode)
{
    return db::InTransaction([&](wxSQLite3Database&) {
               if (newCode.empty())
               {
                   ObservationDb::Get().DeleteObserver(oldCode);
                   VScopeDb::Get().DeleteObserver(oldCode);
                   MoveProgramme(oldCode, newCode);
               }
               else
               {
                   ObservationDb::Get().ChangeObserver(oldCode, newCode);
                   VScopeDb::Get().ChangeObserver(oldCode, newCode);
                   MoveProgramme(oldCode, newCode);
               }
               // A fixed positive result, not a row count: a count of 0 would make the comparison
               // below report an observer without rows as a failure.
               return 1;
           }) > 0;
}

// Runs `work` with the configuration path at the observers' group, then restores the path.
template <class Work>
void InUserGroup(Work work)
{
    // The path is state shared by all users of the configuration object. Moving it lets `work`
    // name a group by the bare code; without restoring it, later relative keys would be looked up
    // below the observers' group.
    VConfig& config = VConfig::Get();
    const wxString saved = config.GetPath();
    config.SetPath(wxString("/") + cfg::UsersGroup);
    work(config);
    config.SetPath(saved);
}
}  // namespace

std::vector<wxString> SplitUsers(const wxString& users)
{
    std::vector<wxString> codes;
    // A tail shorter than a code is dropped: "DEFAB" gives only DEF. Adding to `at` instead of
    // subtracting from the length keeps the unsigned arithmetic from wrapping around on a text
    // shorter than three characters.
    for (size_t at = 0; at + CodeLength <= users.length(); at += CodeLength)
    {
        const wxString code = NormalizeObserverCode(users.Mid(at, CodeLength));
        // Duplicates are compared after normalizing, so "defDEF" gives DEF once. The edits below
        // rely on a code being listed at most once.
        if (!code.empty() && std::find(codes.begin(), codes.end(), code) == codes.end())
            codes.push_back(code);
    }
    return codes;
}

wxString JoinUsers(const std::vector<wxString>& codes)
{
    // No separator is written, so SplitUsers finds the codes again only if each has exactly three
    // characters; one of another length would shift the slices after it.
    wxString users;
    for (const wxString& code : codes)
        users += code;
    return users;
}

bool UsersContain(const wxString& users, const wxString& code)
{
    // The listed codes are upper-cased but `code` is compared as it stands: "def" is not found in
    // "DEFABC".
    const std::vector<wxString> codes = SplitUsers(users);
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

wxString UsersWithAdded(const wxString& users, const wxString& code)
{
    std::vector<wxString> codes = SplitUsers(users);
    // An invalid code is ignored, not reported. The text is still rebuilt, which drops damaged
    // slices.
    if (IsValidObserverCode(code) && std::find(codes.begin(), codes.end(), code) == codes.end())
        codes.push_back(code);
    return JoinUsers(codes);
}

wxString UsersWithRenamed(const wxString& users, const wxString& oldCode, const wxString& newCode)
{
    std::vector<wxString> codes = SplitUsers(users);
    const auto found = std::find(codes.begin(), codes.end(), oldCode);
    // Renaming to a listed code would put it into the text twice, so this too returns the text
    // untouched. Otherwise the position is kept: DEF to XYZ turns "DEFABC" into "XYZABC".
    if (found == codes.end() || !IsValidObserverCode(newCode) ||
        std::find(codes.begin(), codes.end(), newCode) != codes.end())
        return users;
    *found = newCode;
    return JoinUsers(codes);
}

wxString UsersWithout(const wxString& users, const wxString& code)
{
    std::vector<wxString> codes = SplitUsers(users);
    codes.erase(std::remove(codes.begin(), codes.end(), code), codes.end());
    return JoinUsers(codes);
}

std::vector<wxString> ReadObservers()
{
    return SplitUsers(ReadUsers());
}

wxString RenameFailedMessage(const wxString& oldCode)
{
    return wxString::Format(_("The database refused the change, so nothing was changed: the observations and "
                              "instruments stay under %s.\n\nCheck that the database folder can be reached and "
                              "written to, and that the disk is not full."),
                            oldCode);
}

wxString RemoveFailedMessage(const wxString& code)
{
    return wxString::Format(_("The database refused to delete the observations and instruments of %s, so the "
                              "observer was kept.\n\nCheck that the database folder can be reached and written "
                              "to."),
                            code);
}

wxString ObserverCodeProblem(const wxString& text)
{
    wxString trimmed = text;
    trimmed.Trim(true).Trim(false);
    // The length is tested before the characters, so that a text that is too short or too long
    // gets the message about its length.
    if (trimmed.length() != CodeLength)
        return RenameProblem(RenameVerdict::WrongLength);
    if (NormalizeObserverCode(trimmed).empty())
        return RenameProblem(RenameVerdict::BadCharacters);
    return wxEmptyString;
}

RenameCheck CheckObserverRename(const wxString& oldCode, const wxString& typed, const wxString& users)
{
    RenameCheck check;
    wxString trimmed = typed;
    trimmed.Trim(true).Trim(false);
    // Compared before upper-casing: "def" typed for a registered DEF is not Unchanged but goes on
    // and ends as AlreadyExists.
    if (trimmed == oldCode)
        return check;
    if (trimmed.length() != CodeLength)
        check.verdict = RenameVerdict::WrongLength;
    else if ((check.code = NormalizeObserverCode(trimmed)).empty())
        check.verdict = RenameVerdict::BadCharacters;
    else if (UsersContain(users, check.code))
        check.verdict = RenameVerdict::AlreadyExists;
    // Renaming a code that Users does not hold would corrupt Users: the code
    // of an observer being added is fixed until the observer is stored.
    else if (!UsersContain(users, oldCode))
        check.verdict = RenameVerdict::NotRegistered;
    else
        check.verdict = RenameVerdict::Ask;
    // The code was filled in before the last checks, so a refusal may still carry one. Clearing it
    // keeps the rule that only Ask comes with a code.
    if (check.verdict != RenameVerdict::Ask)
        check.code.clear();
    return check;
}

wxString RenameProblem(RenameVerdict verdict)
{
    switch (verdict)
    {
    case RenameVerdict::WrongLength:
        return _("Initials must be 3 character long");
    case RenameVerdict::BadCharacters:
        return _("Initials may hold only the letters A to Z and the digits 0 to 9");
    case RenameVerdict::AlreadyExists:
        return _("Initials already exist is observer list");
    case RenameVerdict::NotRegistered:
        return _("The initials of a new observer can be changed once the observer is stored");
    // Unchanged and Ask refuse nothing and so have no warning.
    default:
        return wxEmptyString;
    }
}

wxString RenameQuestion(const wxString& newCode)
{
    return wxString::Format(_("Do You really want to change observer's initials to %s?"), newCode);
}

bool RenameObserver(const wxString& oldCode, const wxString& newCode)
{
    const wxString users = ReadUsers();
    const RenameCheck check = CheckObserverRename(oldCode, newCode, users);
    // The second test refuses a code that still needs trimming or upper-casing: for "xyz" the
    // check yields "XYZ". The steps below use newCode exactly as passed.
    if (check.verdict != RenameVerdict::Ask || check.code != newCode)
        return false;

    // The settings follow only rows that moved: otherwise the observations
    // would stay under a code that no observer has.
    if (!MoveObserverRows(oldCode, newCode))
        return false;
    InUserGroup([&](VConfig& config) {
        // A group left under the new code belongs to nobody; it would make
        // the rename fail and hand stale data to the observer.
        config.DeleteGroup(newCode);
        config.RenameGroup(oldCode, newCode);
    });
    // Edits the same text that was checked above, so the conditions of UsersWithRenamed are known
    // to hold and the new code takes the old place.
    WriteUsers(UsersWithRenamed(users, oldCode, newCode));
    VConfig::Get().Write(cfg::LastUser, newCode);
    return true;
}

void RegisterObserver(const wxString& code)
{
    WriteUsers(UsersWithAdded(ReadUsers(), code));
}

bool RemoveObserver(const wxString& code)
{
    // Keeps an empty or malformed text from reaching the deletion of rows and of a settings group.
    // Whether the code is registered is not asked.
    if (!IsValidObserverCode(code))
        return false;
    // The empty new code selects the deleting branch of MoveObserverRows.
    if (!MoveObserverRows(code, wxEmptyString))
        return false;
    WriteUsers(UsersWithout(ReadUsers(), code));
    InUserGroup([&](VConfig& config) { config.DeleteGroup(code); });
    return true;
}

void DiscardUnregisteredObserver(const wxString& code)
{
    // A registered observer must stop here, because the instruments and the group are deleted
    // below without a further question.
    if (!IsValidObserverCode(code) || UsersContain(ReadUsers(), code))
        return;
    VScopeDb::Get().DeleteObserver(code);
    InUserGroup([&](VConfig& config) { config.DeleteGroup(code); });
}

ObserverListAfterDelete PlanObserverDeletion(const std::vector<wxString>& listed, int selected,
                                             const wxString& current)
{
    ObserverListAfterDelete after;
    after.codes = listed;
    after.current = current;
    // With no valid entry selected nothing is deleted: the list stays whole and the selection goes
    // to the current observer, if listed.
    if (selected < 0 || selected >= static_cast<int>(listed.size()))
    {
        const auto found = std::find(listed.begin(), listed.end(), current);
        after.selection = found == listed.end() ? -1 : static_cast<int>(found - listed.begin());
        return after;
    }
    const wxString deleted = listed[selected];
    after.codes.erase(after.codes.begin() + selected);
    if (deleted == current)
    {
        const int remaining = static_cast<int>(after.codes.size());
        // Deleting entry 2 of three leaves two, and min(2, 1) selects the new last one; deleting
        // entry 0 keeps 0, now the former second. With nothing left, min(0, -1) gives -1, for
        // which the signed count is needed.
        after.selection = std::min(selected, remaining - 1);
        after.current = after.selection >= 0 ? after.codes[after.selection] : wxString();
    }
    else
    {
        // Searched in the shortened list, since entries behind the deleted one moved up: with A,
        // B, C and C current, deleting A selects 1, not 2.
        const auto found = std::find(after.codes.begin(), after.codes.end(), current);
        after.selection = found == after.codes.end() ? -1 : static_cast<int>(found - after.codes.begin());
    }
    return after;
}
