// The imports and reports of the command line: the dialogs' own code paths,
// without a window and without a question.
#pragma once

#include "shell/CommandLine.h"

#include <wx/intl.h>

#include <memory>

// What a run without a window holds for its length: the language of the
// settings and the data archive's file system; the database is closed at its end.
class CommandLineSession
{
public:
    CommandLineSession();
    ~CommandLineSession();

private:
    std::unique_ptr<wxLocale> m_locale;
};

// The import format of an observation file by its name and first line:
// "<code>Cumulative.txt" is Ferox's (of the release its first line shows),
// "*.raw" RIBAL's, anything else a single AAVSO file.
int ImportFormatForFile(const wxString& path);

// The catalogue brought up to the shipped lists, as the start of the program
// does (its lines go to no terminal); false, with the reason in `text`, when
// the database cannot be used.
bool PrepareCommandLineDatabase(wxString& text);

// An Import line: each file as the Import dialog imports it, a new observer
// registered and one without instruments given the naked eye, as its answers
// would. A Report line: the month or night to files, the check's findings
// listed and the report saved, as "Save anyway" would.
int RunImportLine(const CommandLine& line, wxString& text);
int RunReportLine(const CommandLine& line, wxString& text);

// Runs an Import or Report line. `text` gets what the dialog would have shown
// at its end (or why nothing was done); returns a CommandLineStatus.
int RunCommandLine(const CommandLine& line, wxString& text);
