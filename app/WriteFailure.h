// Why a file could not be written, as far as the folder and the disk tell.
#pragma once

#include <wx/string.h>

// The cause (translated), looked for in this order: the file's folder does
// not exist (any more), it cannot be written, the disk holding it is full.
// Empty when none of them holds.
wxString WriteFailureCause(const wxString& path);
// The message, followed by the cause of the failure to write `path` when one is found.
wxString WithWriteFailureCause(const wxString& message, const wxString& path);
