// The XML update scripts: the local one installed with the program and the
// remote one that lists the releases on offer.
#pragma once

#include <wx/string.h>

#include <map>
#include <string>
#include <vector>

// A package a script names: installed (local script) or offered (remote).
struct UpdatePackage
{
    wxString name;
    wxString version;  // dotted numbers only ("3.1.0")
    std::map<wxString, wxString> downloads;  // platform ("linux", "msw", "mac", "any") -> location

    // The download for the platform, or "invalid" when there is none.
    wxString DownloadFor(const wxString& platform) const;
    // True when `installed` is this version or a newer one.
    bool IsUpToDate(const wxString& installed) const;
};

// A script read as data: nothing it names is run or opened here.
//   <webupdate>
//     <remote>http://host/path/tessel.webupdate.xml</remote>   (local script)
//     <package name="Tessel" version="3.0.0">
//       <download platform="linux">http://host/tessel-3.0.0.tar.gz</download>
//     </package>
//   </webupdate>
struct UpdateScript
{
    wxString remoteLocation;
    std::vector<UpdatePackage> packages;
};

// Limits on what a script may be: bigger or deeper texts are refused unread.
inline constexpr size_t MaxUpdateScriptBytes = 256 * 1024;
inline constexpr int MaxUpdateScriptDepth = 8;

// Parses the bytes of a script. A document type (and so any entity), a text
// above the size limit, elements nested deeper than the depth limit or a
// root other than <webupdate> are refused with a message in `error`. Packages
// without a name or with a version that is not dotted numbers are left out.
bool ParseUpdateScript(const std::string& bytes, UpdateScript& script, wxString& error);
// Reads the file (within the size limit) and parses it.
bool ReadUpdateScript(const wxString& path, UpdateScript& script, wxString& error);

// The platform name this build matches in <download platform="...">.
wxString CurrentUpdatePlatform();
