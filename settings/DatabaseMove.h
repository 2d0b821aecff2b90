// Moving Tessel's own files from one database folder to another.
#pragma once

#include <wx/string.h>

// What moving asks and tells; the folder page answers with message boxes.
class MovePrompts
{
public:
    virtual ~MovePrompts() = default;
    // A file of that name is in the new folder already: may it be replaced?
    virtual bool AskOverwrite(const wxString& name) = 0;
    // The file could not be copied; it stays where it is.
    virtual void TellNotCopied(const wxString& source) = 0;
};

enum class MoveResult
{
    Moved,
    NoSource,  // nothing to move
    Declined,  // the user kept the file in the new folder
    Failed     // told through TellNotCopied; the source stays
};

// Copies the source beside the destination under a temporary name, puts it
// in place, and only then removes the source: a failed copy leaves both
// files as they were. Never call it with a file onto itself.
MoveResult MoveFile(const wxString& source, const wxString& destination, MovePrompts& prompts);

// Moves Tessel's own files, and only those, from the folder `from` into the
// folder `to`: tessel.db with its journal files, then upgrade.log. Anything
// else in the folder is the user's and stays. The database connection must
// be closed. When the database stays behind (declined or failed) nothing
// else moves and the result is false: the old folder still holds the
// database. Moving a folder onto itself moves nothing and succeeds.
bool MoveDatabaseFiles(const wxString& from, const wxString& to, MovePrompts& prompts);
