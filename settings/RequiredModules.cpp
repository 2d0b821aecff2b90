// The program file and the libraries Tessel needs, with their run-time versions.
#include "settings/RequiredModules.h"

#include "settings/CompareVersions.h"

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>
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

// The version the helper script prints for "--version" ("xdg-email 1.1.3"),
// read from the script's text: running it (a shell and its tools) would cost
// more than the rest of the start record.
wxString ScriptVersion(const wxString& path, const wxString& name)
{
    wxFFile file(path, "rb");
    wxString text;
    if (!file.IsOpened() || file.Length() > 1024 * 1024 || !file.ReadAll(&text, wxConvISO8859_1))
        return wxEmptyString;
    const wxString lead = name + " ";
    for (size_t at = text.find(lead); at != wxString::npos; at = text.find(lead, at + 1))
    {
        const size_t start = at + lead.length();
        if (start < text.length() && wxIsdigit(text[start]))
            return text.Mid(start).BeforeFirst('"').BeforeFirst('\'').BeforeFirst('\n');
    }
    return wxEmptyString;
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
    module.version = ExtractVersion(ScriptVersion(module.path, "xdg-email"));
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
