// The per-user lock that keeps a second Tessel from starting, and the hand-over of files.
#include "shell/ui/SingleInstance.h"

#include "shell/MainFrameLayout.h"

#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/socket.h>
#include <wx/utils.h>

namespace
{
const int ServerId = 1;
const int ConnectionId = 2;

wxString InstanceName()
{
    return wxTheApp->GetAppName() + "-" + wxGetUserId();
}

// The user's runtime folder: private to them and emptied at log-out, so a
// lock or socket of an earlier session never lingers.
wxString LockFolder()
{
    wxString folder;
    if (wxGetEnv("XDG_RUNTIME_DIR", &folder) && !folder.empty() && wxDirExists(folder))
        return folder;
    return wxGetHomeDir();
}

wxString LockName()
{
    return "." + InstanceName() + ".lock";
}

// Removes the socket file, when there is one, without a word.
void RemoveSocketFile()
{
    const wxString path = FileForwardSocketPath();
    if (!wxFileName::Exists(path, wxFILE_EXISTS_ANY))
        return;
    wxLogNull quiet;
    wxRemoveFile(path);
}

wxUNIXaddress SocketAddress()
{
    wxUNIXaddress address;
    address.Filename(FileForwardSocketPath());
    return address;
}
}  // namespace

wxString SingleInstanceLockPath()
{
    return LockFolder() + wxFILE_SEP_PATH + LockName();
}

wxString FileForwardSocketPath()
{
    return LockFolder() + wxFILE_SEP_PATH + "." + InstanceName() + ".socket";
}

bool ForwardFiles(const wxArrayString& files)
{
    wxSocketClient client(wxSOCKET_WAITALL | wxSOCKET_BLOCK);
    if (!client.Connect(SocketAddress(), true))
        return false;
    // One absolute path a line, the list ended by the closed connection.
    std::string text;
    for (const wxString& file : files)
        text += wxFileName(file).GetAbsolutePath().utf8_string() + "\n";
    client.Write(text.data(), text.size());
    const bool written = !client.Error() && client.LastCount() == text.size();
    client.Close();
    return written;
}

std::unique_ptr<wxSingleInstanceChecker> ClaimSingleInstance(const wxArrayString& files)
{
    auto checker = std::make_unique<wxSingleInstanceChecker>();
    bool created = false;
    {
        // The lock file of a Tessel that crashed is taken over without a word.
        wxLogNull quiet;
        created = checker->Create(LockName(), LockFolder());
    }
    // Without a lock file (a folder without write access) Tessel still
    // runs, unguarded, rather than not at all.
    if (!created || !checker->IsAnotherRunning())
        return checker;
    if (!files.empty() && ForwardFiles(files))
        return nullptr;
    wxMessageBox(_("Tessel application is already running."), MainTitle(wxEmptyString), wxOK | wxICON_INFORMATION);
    return nullptr;
}

FileForwardServer::FileForwardServer(std::function<void(const wxArrayString&)> received)
    : m_received(std::move(received))
{
    // Only the holder of the lock listens, so a socket file left by a Tessel
    // that crashed is its own to replace.
    RemoveSocketFile();
    m_server = std::make_unique<wxSocketServer>(SocketAddress(), wxSOCKET_NOWAIT);
    if (!m_server->IsOk())
        return;
    wxChmod(FileForwardSocketPath(), wxPOSIX_USER_READ | wxPOSIX_USER_WRITE);
    m_server->SetEventHandler(*this, ServerId);
    m_server->SetNotify(wxSOCKET_CONNECTION_FLAG);
    m_server->Notify(true);
    Bind(wxEVT_SOCKET, &FileForwardServer::OnServer, this, ServerId);
    Bind(wxEVT_SOCKET, &FileForwardServer::OnSocket, this, ConnectionId);
}

FileForwardServer::~FileForwardServer()
{
    for (auto& incoming : m_incoming)
        incoming.first->Destroy();
    if (IsListening())
        RemoveSocketFile();
}

bool FileForwardServer::IsListening() const
{
    return m_server && m_server->IsOk();
}

void FileForwardServer::OnServer(wxSocketEvent&)
{
    wxSocketBase* socket = m_server->Accept(false);
    if (!socket)
        return;
    socket->SetEventHandler(*this, ConnectionId);
    socket->SetNotify(wxSOCKET_INPUT_FLAG | wxSOCKET_LOST_FLAG);
    socket->Notify(true);
    m_incoming[socket];
}

void FileForwardServer::OnSocket(wxSocketEvent& event)
{
    wxSocketBase* socket = event.GetSocket();
    auto incoming = m_incoming.find(socket);
    if (incoming == m_incoming.end())
        return;
    char buffer[4096];
    do
    {
        socket->Read(buffer, sizeof buffer);
        incoming->second.append(buffer, socket->LastCount());
    } while (socket->LastCount() == sizeof buffer);
    if (event.GetSocketEvent() != wxSOCKET_LOST)
        return;
    wxArrayString files;
    for (const wxString& line : wxSplit(wxString::FromUTF8(incoming->second), '\n', '\0'))
        if (!line.empty())
            files.Add(line);
    m_incoming.erase(incoming);
    socket->Destroy();
    m_received(files);
}
