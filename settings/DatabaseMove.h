// Moving Tessel's own files from one database folder to another.
#pragma once

#include <wx/string.h>

#include <functional>

// What moving asks and tells; the folder page answers with message boxes.
class MovePrompts
{
public:
    virtual ~MovePrompts() = default;
    // A file of that name is in the new folder already: may it be replaced?
    virtual bool AskOverwrite(const wxString& name) = 0;
    // What went wrong, or what was found instead of moving (translated).
    virtual void Tell(const wxString& message) = 0;
};

enum class MoveResult
{
    Moved,
    NoSource,  // nothing to move
    Declined,  // the user kept the file in the new folder
    Failed     // told, with the cause when one is found; the source stays
};

// Copies the source beside the destination under a temporary name and puts
// it in place; the source stays. A failed copy leaves both files as they
// were. Never call it with a file onto itself.
MoveResult CopyInPlace(const wxString& source, const wxString& destination, MovePrompts& prompts);

// CopyInPlace, and then the source is removed.
MoveResult MoveFile(const wxString& source, const wxString& destination, MovePrompts& prompts);

// Moves Tessel's own files, and only those, from the folder `from` into the
// folder `to`: tessel.db with its journal files, then upgrade.log and the
// copies of the database (DatabaseBackup). Anything
// else in the folder is the user's and stays. The database connection must
// be closed. When the database stays behind (declined or failed) nothing
// else moves and the result is false: the old folder still holds the
// database. Moving a folder onto itself moves nothing and succeeds.
// When the database this program opened in `from` is no longer there,
// another Tessel has moved it: found in `to`, it is used there (told, and
// nothing moves); found nowhere, that is told and the result is false.
// All files are copied first; then `switched` is called (it stores the new
// folder in the settings), and only then are the old files removed, so that
// the settings name a folder holding the whole database at every moment,
// even when the program is killed in the middle.
bool MoveDatabaseFiles(const wxString& from, const wxString& to, MovePrompts& prompts,
                       const std::function<void()>& switched = {});
