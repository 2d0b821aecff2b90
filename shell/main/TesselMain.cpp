// The tessel program: the main window, or what the command line asks for
// without one (no display needed).
#include "shell/CommandLine.h"
#include "shell/CommandLineRun.h"
#include "shell/ui/TesselApp.h"

#include <wx/init.h>

#include <cstdio>

wxIMPLEMENT_APP_NO_MAIN(TesselApp);

namespace
{
void Print(FILE* stream, const wxString& text)
{
    std::fputs(text.utf8_str(), stream);
    if (!text.EndsWith("\n"))
        std::fputc('\n', stream);
}
}  // namespace

int main(int argc, char** argv)
{
    wxArrayString args;
    for (int i = 1; i < argc; ++i)
        args.Add(wxString::FromUTF8(argv[i]));
    const CommandLine line = ParseCommandLine(args);
    if (line.action == CommandLine::Window)
        return wxEntry(argc, argv);
    // The version needs no settings, so it makes no folder of them either.
    if (line.action == CommandLine::Version)
    {
        Print(stdout, VersionText());
        return COMMAND_DONE;
    }

    // The display-free part of the toolkit, with the settings, language and
    // database the window would use.
    wxApp::SetInstance(new wxAppConsole);
    wxInitializer toolkit(argc, argv);
    if (!toolkit.IsOk())
        return COMMAND_FAILED;
    wxAppConsole::GetInstance()->SetAppName("Tessel");
    CommandLineSession session;
    switch (line.action)
    {
    case CommandLine::Help:
        Print(stdout, UsageText());
        return COMMAND_DONE;
    case CommandLine::Wrong:
        Print(stderr, line.problem + "\n\n" + UsageText());
        return COMMAND_WRONG;
    default:
    {
        wxString text;
        const int status = RunCommandLine(line, text);
        Print(status == COMMAND_DONE ? stdout : stderr, text);
        return status;
    }
    }
}
