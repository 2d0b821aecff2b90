// The per-user lock that keeps a second Tessel from starting, and the socket
// through which a second start hands its files to the running one.
#pragma once

#include <wx/arrstr.h>
#include <wx/defs.h>
#include <wx/event.h>
#include <wx/snglinst.h>
#include <wx/string.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

class wxSocketBase;
class wxSocketEvent;
class wxSocketServer;

// The lock file in $XDG_RUNTIME_DIR (the home folder when that is not set),
// named after the application and the user.
wxString SingleInstanceLockPath();
// The socket the running Tessel listens on, beside the lock.
wxString FileForwardSocketPath();

// Takes the lock and returns its holder. When another Tessel of this user
// holds it, `files` (if any) are handed to it, which comes to the front with
// them; without files, or when it cannot be reached, says that Tessel is
// already running. Returns nothing then. A lock file of a Tessel that is no
// longer running is taken over.
std::unique_ptr<wxSingleInstanceChecker> ClaimSingleInstance(const wxArrayString& files = wxArrayString());

// Hands the files (made absolute) to the Tessel listening on the socket;
// false when none listens.
bool ForwardFiles(const wxArrayString& files);

// Listens on the socket for the files of later starts and passes each
// start's list to `received`, in the event loop.
class FileForwardServer : public wxEvtHandler
{
public:
    explicit FileForwardServer(std::function<void(const wxArrayString&)> received);
    ~FileForwardServer() override;

    bool IsListening() const;

private:
    void OnServer(wxSocketEvent& event);
    void OnSocket(wxSocketEvent& event);

    std::function<void(const wxArrayString&)> m_received;
    std::unique_ptr<wxSocketServer> m_server;
    std::map<wxSocketBase*, std::string> m_incoming;
};
