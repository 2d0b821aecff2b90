// Why a file could not be written.
#include "app/WriteFailure.h"

#include <wx/filename.h>
#include <wx/intl.h>

#include <sys/statvfs.h>
#include <unistd.h>

namespace
{
// Less room than this is a full disk: SQLite and the report writer need pages of it.
const unsigned long long FullBelow = 64 * 1024;
}  // namespace

wxString WriteFailureCause(const wxString& path)
{
    const wxString folder = wxFileName(path).GetPath();
    if (folder.empty() || !wxFileName::DirExists(folder))
        return wxString::Format(_("The folder %s does not exist (any more)."), folder);
    const wxCharBuffer name = folder.fn_str();
    if (access(name.data(), W_OK) != 0)
        return wxString::Format(_("The folder %s cannot be written (it is read-only)."), folder);
    struct statvfs disk;
    if (statvfs(name.data(), &disk) == 0 &&
        static_cast<unsigned long long>(disk.f_bavail) * disk.f_frsize < FullBelow)
        return wxString::Format(_("The disk holding %s is full."), folder);
    return wxEmptyString;
}

wxString WithWriteFailureCause(const wxString& message, const wxString& path)
{
    const wxString cause = WriteFailureCause(path);
    return cause.empty() ? message : message + "\n\n" + cause;
}
