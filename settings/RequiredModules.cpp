// The program file and the libraries Tessel needs, with their run-time versions.
#include "settings/RequiredModules.h"

#include "settings/CompareVersions.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/process.h>
#include <wx/stdpaths.h>
#include <wx/stream.h>
#include <wx/txtstrm.h>
#include <wx/utils.h>
#include <wx/wxsqlite3.h>

#include <dlfcn.h>
#include <sqlite3.h>

#include <climits>
#include <cstdlib>

namespace
{
// The shared object that holds the code at `address`, symbolic links
// resolved so that the version in the file name shows; empty when unknown.
wxString LoadedFrom(const void* address)
{
    Dl_info info;
    if (!dladdr(address, &info) || !info.dli_fname)
        return wxEmptyString;
    char real[PATH_MAX];
    return wxString::FromUTF8(realpath(info.dli_fname, real) ? real : info.dli_fname);
}

template <class Function>
const void* AddressOf(Function function)
{
    return reinterpret_cast<const void*>(function);
}

// The first line the helper prints for "--version"; run without a shell,
// so a folder name on PATH is never interpreted.
wxString AskVersion(const wxString& program)
{
    const wxScopedCharBuffer path = program.utf8_str();
    const char* const argv[] = {path.data(), "--version", nullptr};
    wxProcess process;
    process.Redirect();
    if (wxExecute(argv, wxEXEC_SYNC | wxEXEC_NOEVENTS, &process) != 0)
        return wxEmptyString;
    wxInputStream* output = process.GetInputStream();
    if (!output)
        return wxEmptyString;
    wxTextInputStream text(*output);
    return text.ReadLine();
}
}  // namespace

RptModule MailHelperModule()
{
    RptModule module;
    module.description = "Mail Helper for Sending Reports";
    wxPathList path;
    path.AddEnvList("PATH");
    module.path = path.FindAbsoluteValidPath("xdg-email");
    if (module.path.empty() || !wxFileName::IsFileExecutable(module.path))
    {
        module.path = "xdg-email";
        return module;
    }
    module.version = ExtractVersion(AskVersion(module.path));
    return module;
}

std::vector<RptModule> RequiredModules(const wxVersionInfo& widgets)
{
    std::vector<RptModule> modules;

    RptModule program;
    program.description = "Tessel Program";
    program.path = wxStandardPaths::Get().GetExecutablePath();
    program.version = TESSEL_VERSION;
    program.minimumVersion = "3.0.0";
    modules.push_back(program);

    RptModule toolkit;
    toolkit.description = "wxWidgets Library";
    // The base library: the same release as the GUI libraries beside it.
    toolkit.path = LoadedFrom(AddressOf(&wxGetOsDescription));
    toolkit.version = wxString::Format("%d.%d.%d", widgets.GetMajor(), widgets.GetMinor(), widgets.GetMicro());
    // The release series Tessel was built with; an older one lacks what it uses.
    toolkit.minimumVersion = wxString::Format("%d.%d", wxMAJOR_VERSION, wxMINOR_VERSION);
    modules.push_back(toolkit);

    RptModule wrapper;
    wrapper.description = "wxSQLite3 Database Wrapper";
    wrapper.path = LoadedFrom(AddressOf(&wxSQLite3Database::GetWrapperVersion));
    wrapper.version = ExtractVersion(wxSQLite3Database::GetWrapperVersion());
    modules.push_back(wrapper);

    RptModule engine;
    engine.description = "SQLite Database Engine";
    engine.path = LoadedFrom(AddressOf(&sqlite3_libversion));
    engine.version = wxString::FromUTF8(sqlite3_libversion());
    // wxSQLite3 opens every database through this entry.
    engine.libraryName = "libsqlite3.so.0";
    engine.entryName = "sqlite3_open_v2";
    modules.push_back(engine);

    modules.push_back(MailHelperModule());
    return modules;
}
