// What the command line asks of Tessel.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

struct CommandLine
{
    enum Action
    {
        Window,   // the main window; `files` open in the Import dialog
        Version,  // print the version
        Help,     // print the options
        Import,   // import `files` in `format`, without a window
        Report,   // write the report of `format` for `month` or `night`, without a window
        Wrong     // `problem` says what
    };
    Action action = Window;
    wxArrayString files;
    wxString format;      // "aavso", "aavso-old", "ferox", "ribal"; "aavso", "vsnet", "eclipsing"
    wxString observer;    // --observer
    wxString instrument;  // --instrument
    wxString month;       // --month YYYY-MM
    wxString night;       // --night YYYY-MM-DD
    wxString output;      // --output
    wxString problem;     // translated, for Wrong
};

// Reads the arguments after the program's name. Options may come in any
// order; --import and --report take their format as the next word.
CommandLine ParseCommandLine(const wxArrayString& args);

// "Tessel 3.0.0".
wxString VersionText();
// The usage line and every option with one line of its own (translated).
wxString UsageText();

// Exit statuses of the command line.
enum CommandLineStatus
{
    COMMAND_DONE = 0,
    COMMAND_FAILED = 1,
    COMMAND_WRONG = 2
};
