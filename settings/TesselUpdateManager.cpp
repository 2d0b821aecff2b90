// Compares the local update script with the remote one fetched over HTTP.
#include "settings/TesselUpdateManager.h"

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/protocol/http.h>
#include <wx/stopwatch.h>
#include <wx/uri.h>

#include <algorithm>
#include <string>

namespace
{
// A failure to reach the server, in words an observer can act on.
wxString NotReached(wxProtocolError error)
{
    wxString cause;
    switch (error)
    {
    case wxPROTO_NETERR:
        cause = _("the network is not available, or the server's name is not known");
        break;
    case wxPROTO_CONNERR:
        cause = _("the server refused the connection or did not answer");
        break;
    default:
        cause = wxString::Format(_("error code %d"), static_cast<int>(error));
        break;
    }
    return wxString::Format(_("Tessel could not reach the update server: %s."), cause);
}

wxString ContentTypeOf(const wxString& location)
{
    // The test looks at the end of the whole location, query included: "a.xml" is sent as XML, but
    // "a.xml?v=2" as plain text.
    if (location.EndsWith(".xml"))
        return "text/xml; charset=utf-8";
    if (location.EndsWith(".zip"))
        return "application/zip";
    return "text/plain; charset=utf-8";
}
}  // namespace

TesselUpdateManager::~TesselUpdateManager() = default;

bool TesselUpdateManager::LoadLocalScript(const wxString& path)
{
    m_lastError.clear();
    m_localScriptPath = path;
    // Dropped before the checks, so that after a failed load there is no local script and
    // GetUpdatablePackages returns an empty list.
    m_localScript.reset();
    if (!wxFileExists(path))
    {
        m_lastError = wxString::Format(_("Local script file %s is not exist."), path);
        return false;
    }
    // Read into a fresh object that is kept only on success: m_localScript is either null or
    // completely read.
    auto script = std::make_unique<UpdateScript>();
    if (!ReadUpdateScript(path, *script, m_lastError))
        return false;
    m_localScript = std::move(script);
    return true;
}

wxString TesselUpdateManager::GetRemoteScriptLocation() const
{
    return m_localScript ? m_localScript->remoteLocation : wxString();
}

bool TesselUpdateManager::Download(const wxString& location, const wxString& folder, wxString& localPath)
{
    // Clears a Cancel left from an earlier download; only one that comes after this line stops
    // this download.
    m_cancel = false;
    const wxURI uri(location);
    const wxString fileName = wxFileName(uri.GetPath(), wxPATH_UNIX).GetFullName();
    if (!uri.GetScheme().IsSameAs("http", false) || uri.GetServer().empty() || fileName.empty())
    {
        m_lastError = wxString::Format(_("The update location %s is not a web address (http://...)."), location);
        return false;
    }
    unsigned long port = 80;
    // The upper bound keeps the cast to unsigned short below from wrapping: 65616 would otherwise
    // become port 80.
    if (uri.HasPort() && (!uri.GetPort().ToULong(&port) || port == 0 || port > 65535))
    {
        m_lastError = wxString::Format(_("The update location %s is not a web address (http://...)."), location);
        return false;
    }

    const wxString target = wxFileName(folder, fileName).GetFullPath();
    if (wxFileExists(target))
        wxRemoveFile(target);

    wxHTTP http;
    http.SetHeader("Content-type", ContentTypeOf(location));
    // One deadline for the whole download: each socket wait gets what is left of it.
    wxStopWatch clock;
    // Whole seconds, never less than 1: with 30 allowed and 29.5 gone this gives 30 - 29 = 1, and
    // after 30.2 the 0 is raised to 1. The deadline itself is judged by `overdue`, in
    // milliseconds.
    const auto remaining = [&] { return std::max(1L, m_timeoutSeconds - clock.Time() / 1000); };
    const auto overdue = [&] { return clock.Time() >= m_timeoutSeconds * 1000L; };
    http.SetTimeout(remaining());
    if (!http.Connect(uri.GetServer(), static_cast<unsigned short>(port)))
    {
        // A failed Connect may leave no error code behind; it then counts as a network error, so
        // that the message names a cause and not "error code 0".
        m_lastError = NotReached(http.GetError() == wxPROTO_NOERR ? wxPROTO_NETERR : http.GetError());
        return false;
    }
    // The server gets only the path and the query; GetPath leaves the query out, so it is added
    // again here.
    wxString request = uri.GetPath();
    if (uri.HasQuery())
        request << "?" << uri.GetQuery();
    http.SetTimeout(remaining());
    std::unique_ptr<wxInputStream> in(http.GetInputStream(request));
    if (!in)
    {
        // Only connection and network errors are told as an unreachable server; any other failure
        // to get a stream is told as a missing file.
        if (http.GetError() == wxPROTO_CONNERR || http.GetError() == wxPROTO_NETERR)
            m_lastError = NotReached(http.GetError());
        else
            m_lastError = wxString::Format(_("The required package '%s'was not found on the server."), fileName);
        return false;
    }
    // Only status 200 is accepted. A redirect such as 302 is not followed and gives the same
    // message as a missing file, so the body of such an answer is not saved as a script.
    if (http.GetResponse() != 200)
    {
        m_lastError = wxString::Format(_("The required package '%s'was not found on the server."), fileName);
        return false;
    }

    std::string data;
    char block[4096];
    while (!m_cancel)
    {
        // Tested before each block, because a server that sends a few bytes at a time stays within
        // every single socket timeout and could otherwise stretch the download far beyond the
        // deadline.
        if (overdue())
        {
            m_lastError = wxString::Format(_("The update server did not answer within %d seconds."),
                                           m_timeoutSeconds);
            return false;
        }
        http.SetTimeout(remaining());
        in->Read(block, sizeof block);
        const size_t got = in->LastRead();
        if (got == 0)
            break;
        data.append(block, got);
        // Tested after each block, so memory use passes the limit by at most one block of 4096
        // bytes; a file of exactly the limit is accepted.
        if (data.size() > MaxUpdateScriptBytes)
        {
            m_lastError = wxString::Format(_("The file '%s' on the server is too large."), fileName);
            return false;
        }
    }
    // This comes before the test for empty data: a download cancelled before its first block is
    // told as cancelled, not as a missing package.
    if (m_cancel)
    {
        m_lastError = _("The download was cancelled.");
        return false;
    }
    if (data.empty())
    {
        m_lastError = wxString::Format(_("The required package '%s'was not found on the server."), fileName);
        return false;
    }

    // The result of Mkdir is not looked at; if the folder cannot be made, opening the file below
    // fails and gives the message.
    if (!wxFileName::DirExists(folder))
        wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    wxFFile out;
    {
        wxLogNull quiet;
        // Close belongs to the condition because buffered data may reach the disk only then, so a
        // full disk can show up as late as that.
        if (!out.Open(target, "wb") || !out.Write(data.data(), data.size()) || !out.Close())
        {
            m_lastError = wxString::Format(_("Cannot write the file %s."), target);
            return false;
        }
    }
    localPath = target;
    return true;
}

bool TesselUpdateManager::DownloadRemoteScript()
{
    // Forgotten first, so that a failed attempt leaves no remote script and the next
    // GetUpdatablePackages tries the download again.
    m_remoteScript.reset();
    m_remoteScriptPath.clear();
    const wxString folder =
        m_downloadFolder.empty() ? wxFileName(m_localScriptPath).GetPath() : m_downloadFolder;
    wxString path;
    // Without a local script the location is empty, and Download refuses it before it touches the
    // network.
    if (!Download(GetRemoteScriptLocation(), folder, path))
        return false;
    auto script = std::make_unique<UpdateScript>();
    if (!ReadUpdateScript(path, *script, m_lastError))
        return false;
    m_remoteScriptPath = path;
    m_remoteScript = std::move(script);
    return true;
}

wxArrayString TesselUpdateManager::GetUpdatablePackages()
{
    wxArrayString entries;
    if (!m_localScript)
        return entries;
    // An empty list can therefore mean a failed download as well as nothing to update; after a
    // failure the reason is in m_lastError.
    if (!m_remoteScript && !DownloadRemoteScript())
        return entries;
    const wxString platform = CurrentUpdatePlatform();
    for (const UpdatePackage& offered : m_remoteScript->packages)
    {
        if (offered.DownloadFor(platform) == "invalid")
            continue;
        bool installed = false;
        for (const UpdatePackage& local : m_localScript->packages)
        {
            if (local.name != offered.name)
                continue;
            // Set before the versions are compared, so that a package that is up to date is not
            // listed as "(new)" below.
            installed = true;
            if (offered.IsUpToDate(local.version))
                break;
            entries.Add(offered.name + "|" + offered.version + "|" + local.version);
        }
        if (!installed)
            entries.Add(offered.name + "|" + offered.version + "|(new)");
    }
    return entries;
}
