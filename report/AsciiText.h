// Plain ASCII for report files: accented letters spelled without their accents.
#pragma once

#include <wx/string.h>

#include <string>

// Appends the ASCII spelling of `text` to `out`: ASCII stays as it is, a
// control character (tab, line break) becomes a blank, a Latin letter with
// accents loses them (á to a, ő to o, ß to ss), typographic quotes and dashes
// become their plain forms. False, with `out` holding the text up to the
// first character that has no ASCII spelling, when there is such a character;
// `bad` (when given) receives it.
bool AppendAscii(std::string& out, const wxString& text, wxUniChar* bad = nullptr);

// Appends `text` in Latin-1: its letters stay, ő and ű (which Latin-1 lacks)
// become ö and ü, and any other character outside Latin-1 takes its ASCII
// spelling; a control character becomes a blank.
void AppendLatin1(std::string& out, const wxString& text);

// The ASCII spelling of `text` as a wxString; characters without one are
// dropped. For texts that are only shown or mailed beside an ASCII file.
wxString AsciiSpelling(const wxString& text);
