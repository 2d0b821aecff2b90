// The XML update scripts: the local one installed with the program and the
// remote one that lists the releases on offer.
#include "settings/UpdateScript.h"

#include "settings/CompareVersions.h"

#include <wx/ffile.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/platinfo.h>
#include <wx/regex.h>
#include <wx/xml/xml.h>

#include <algorithm>

namespace
{
// Turns the XML of an update script into an UpdateScript and answers which download a package has
// for a platform. ReadUpdateScript loads the bytes and hands them to ParseUpdateScript, which
// checks size, document type, root element and nesting before it collects the remote location and
// the packages. A package without a name or with an unusable version is left out without an error,
// so one bad entry does not spoil the rest.
const size_t MaxVersionLength = 20;

bool IsVersion(const wxString& text)
{
    // Anchored at both ends: "3" and "3.1.0" pass, while "3.", "v3" and "3.1-rc" do not.
    static const wxRegEx pattern("^[0-9]+(\\.[0-9]+)*$");
    return !text.empty() && text.length() <= MaxVersionLength && pattern.Matches(text);
}

int DepthOf(const wxXmlNode* node)
{
    int deepest = 0;
    for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
    {
        deepest = std::max(deepest, DepthOf(child));
        // Once a child reaches the limit its siblings no longer matter: the result is at least the
        // limit plus 1, which is enough for ParseUpdateScript to refuse the script. A node without
        // children counts as 1.
        if (deepest >= MaxUpdateScriptDepth)
            break;
    }
    return deepest + 1;
}

UpdatePackage ReadPackage(const wxXmlNode* node)
{
    UpdatePackage package;
    package.name = node->GetAttribute("name").Trim().Trim(false);
    package.version = node->GetAttribute("version").Trim().Trim(false);
    for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
    {
        if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == "download")
        {
            const wxString platform = child->GetAttribute("platform").Trim().Trim(false).Lower();
            // A download without a platform is ignored; of two for the same platform the later one
            // wins.
            if (!platform.empty())
                package.downloads[platform] = child->GetNodeContent().Trim().Trim(false);
        }
    }
    return package;
}
}  // namespace

wxString UpdatePackage::DownloadFor(const wxString& platform) const
{
    // The platform's own entry goes before "any". An entry with an empty text is passed over, so
    // an empty "linux" still falls back to "any". The keys were stored in lower case by
    // ReadPackage, hence Lower here.
    for (const wxString& key : {platform.Lower(), wxString("any")})
    {
        const auto found = downloads.find(key);
        if (found != downloads.end() && !found->second.empty())
            return found->second;
    }
    return "invalid";
}

bool UpdatePackage::IsUpToDate(const wxString& installed) const
{
    return CompareVersions(installed, version) >= 0;
}

bool ParseUpdateScript(const std::string& bytes, UpdateScript& script, wxString& error)
{
    // Emptied first: packages are added only after the last check, so a refused script leaves
    // nothing from an earlier read.
    script = UpdateScript();
    if (bytes.size() > MaxUpdateScriptBytes)
    {
        error = wxString::Format(_("The update script is larger than %d kB."), int(MaxUpdateScriptBytes / 1024));
        return false;
    }
    // Entities are the way a small text grows without bounds: no document type at all.
    if (bytes.find("<!DOCTYPE") != std::string::npos || bytes.find("<!ENTITY") != std::string::npos)
    {
        error = _("The update script holds a document type; it is not read.");
        return false;
    }
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    wxXmlDocument document;
    {
        wxLogNull quiet;
        if (!document.Load(stream) || !document.GetRoot() || document.GetRoot()->GetName() != "webupdate")
        {
            error = _("The update script is not a valid update description.");
            return false;
        }
    }
    if (DepthOf(document.GetRoot()) > MaxUpdateScriptDepth)
    {
        error = _("The update script is nested too deeply.");
        return false;
    }
    for (const wxXmlNode* node = document.GetRoot()->GetChildren(); node; node = node->GetNext())
    {
        if (node->GetType() != wxXML_ELEMENT_NODE)
            continue;
        if (node->GetName() == "remote")
            script.remoteLocation = node->GetNodeContent().Trim().Trim(false);
        else if (node->GetName() == "package")
        {
            UpdatePackage package = ReadPackage(node);
            if (!package.name.empty() && IsVersion(package.version))
                script.packages.push_back(package);
        }
    }
    return true;
}

bool ReadUpdateScript(const wxString& path, UpdateScript& script, wxString& error)
{
    wxFFile file;
    {
        wxLogNull quiet;
        if (!file.Open(path, "rb"))
        {
            error = wxString::Format(_("Cannot read the update script %s."), path);
            return false;
        }
    }
    // Asks for one byte more than is allowed: a file over the limit then fills the buffer, and
    // ParseUpdateScript refuses it by its size instead of parsing a text cut short. The resize
    // below trims the buffer to what was read.
    std::string bytes(MaxUpdateScriptBytes + 1, '\0');
    bytes.resize(file.Read(&bytes[0], bytes.size()));
    return ParseUpdateScript(bytes, script, error);
}

wxString CurrentUpdatePlatform()
{
    switch (wxPlatformInfo::Get().GetOperatingSystemId())
    {
    case wxOS_WINDOWS_NT:
        return "msw";
    case wxOS_MAC_OSX_DARWIN:
        return "mac";
    default:
        return "linux";
    }
}
