// The observers of the installation: the Users list, and what adding,
// renaming and deleting an observer change.
#pragma once

#include <wx/string.h>

#include <vector>

// Users holds the codes concatenated, three characters each, in the order the
// observers were added ("DEFABC" holds DEF and ABC).
//
// The codes of a Users text, in order: each three-character slice that is a
// valid observer code once upper-cased. Slices that are no code (a damaged or
// hand-edited setting) are left out, so they never reach configuration keys,
// file names or the database.
std::vector<wxString> SplitUsers(const wxString& users);
wxString JoinUsers(const std::vector<wxString>& codes);

// Whether the code is one of the codes of the Users text (a code straddling
// two codes, such as BCD in ABCDEF, is not).
bool UsersContain(const wxString& users, const wxString& code);
// Edits of a Users text; each returns the text rebuilt from its valid codes.
// Appended unless present.
wxString UsersWithAdded(const wxString& users, const wxString& code);
// In its place; the text is left as it is when oldCode is not listed.
wxString UsersWithRenamed(const wxString& users, const wxString& oldCode, const wxString& newCode);
wxString UsersWithout(const wxString& users, const wxString& code);

// The registered observers, in the order they were added.
std::vector<wxString> ReadObservers();

// The messages when the database refused to rename or delete an observer.
wxString RenameFailedMessage(const wxString& oldCode);
wxString RemoveFailedMessage(const wxString& code);

// Why a typed code is refused, translated; empty when it is a valid code.
wxString ObserverCodeProblem(const wxString& text);

// What the Observer page does with the code typed for the observer `oldCode`.
enum class RenameVerdict
{
    Unchanged,      // the code as it was: nothing to do
    WrongLength,    // refused
    BadCharacters,  // refused
    AlreadyExists,  // refused: another (or the same) registered observer has it
    NotRegistered,  // refused: oldCode is no registered observer (a new one being added)
    Ask             // a valid new code: ask whether to rename
};

struct RenameCheck
{
    RenameVerdict verdict = RenameVerdict::Unchanged;
    wxString code;  // the new code, upper-cased, for Ask
};

RenameCheck CheckObserverRename(const wxString& oldCode, const wxString& typed, const wxString& users);
// The warning for a refusing verdict, translated; empty for the others.
wxString RenameProblem(RenameVerdict verdict);
// The question before a rename, translated.
wxString RenameQuestion(const wxString& newCode);

// Gives everything of oldCode to newCode: observations, instruments, the
// settings group "User/<code>", the place in Users and User/LastUsed. The
// current observer is the caller's to change. False, and nothing changed,
// unless CheckObserverRename would ask for exactly this rename, or when the
// database refused the change (the rows move in one transaction, and the
// settings only after it committed).
bool RenameObserver(const wxString& oldCode, const wxString& newCode);

// Appends the code to Users (unless it is there already).
void RegisterObserver(const wxString& code);

// Removes the observer with everything that is theirs: observations,
// instruments, the Users entry and the settings group. False, and nothing
// removed, for a text that is no observer code or when the database refused
// the deletion.
bool RemoveObserver(const wxString& code);

// After an observer that was being added was not added after all: removes
// what the Observer properties notebook left of it (instruments, settings
// group), which nothing could reach any more. Registered observers are left
// alone.
void DiscardUnregisteredObserver(const wxString& code);

// The observer list after the entry `selected` of `listed` was deleted.
struct ObserverListAfterDelete
{
    std::vector<wxString> codes;
    int selection = -1;  // the entry to select, -1 for none
    wxString current;    // the current observer from now on, empty for none
};

// Deleting the current observer makes the entry that takes its place (the
// new last one when it was last) current, or nobody when the list is empty;
// deleting another observer keeps the current one selected.
ObserverListAfterDelete PlanObserverDeletion(const std::vector<wxString>& listed, int selected,
                                             const wxString& current);
