// Folder texts as the user types them, made comparable.
#include "settings/FolderPaths.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

// Brings folder texts into one absolute form, and compares and creates folders. SameFolder
// normalises both texts itself, so it takes them as typed, while EnsureFolder uses its text
// unchanged and Save normalises it first.
wxString NormalizeFolder(const wxString& folder)
{
    wxString text = folder;
    if (text.Trim().Trim(false).empty())
        return wxEmptyString;
    // DirName reads the whole text as a folder: "/data/log" keeps "log" as its last folder, not as
    // a file name, and comes back as "/data/log/".
    wxFileName name = wxFileName::DirName(text);
    name.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_TILDE | wxPATH_NORM_ABSOLUTE);
    return name.GetPath(wxPATH_GET_VOLUME | wxPATH_GET_SEPARATOR);
}

bool SameFolder(const wxString& a, const wxString& b)
{
    const wxString left = NormalizeFolder(a);
    const wxString right = NormalizeFolder(b);
    if (left.empty() || right.empty())
        return left == right;
    wxStructStat leftStat, rightStat;
    // Device and inode together identify a folder; if either stat fails, the normalised texts
    // decide, letter case included.
    if (wxStat(left, &leftStat) == 0 && wxStat(right, &rightStat) == 0)
        return leftStat.st_dev == rightStat.st_dev && leftStat.st_ino == rightStat.st_ino;
    return left == right;
}

bool EnsureFolder(const wxString& folder)
{
    if (folder.empty())
        return false;
    if (wxDirExists(folder))
        return true;
    // The caller tells the user in its own words.
    wxLogNull quiet;
    return wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL) && wxDirExists(folder);
}
