// The text encodings an observation file may be read in.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <string>

// In the order of the import dialog's choice.
enum TextEncoding
{
    ENCODING_AUTO = 0,  // UTF-8 where a line is valid UTF-8, else DetectSingleByte
    ENCODING_UTF8,
    ENCODING_LATIN1,
    ENCODING_CP1250,  // Windows-1250, Central European
    ENCODING_CP1252,  // Windows-1252, Western European
    ENCODING_COUNT
};

// The translated names of the encodings, in enum order.
wxArrayString TextEncodingNames();

// The single-byte encoding a line that is no UTF-8 reads in: Windows-1250
// when it holds a byte that is a Hungarian letter there and none in Latin-1
// (ő ű Ő Ű, which Latin-1 reads as õ û Õ Û), else Latin-1.
TextEncoding DetectSingleByte(const std::string& bytes);

// The text of a line's bytes in the encoding. A byte the encoding does not
// define reads as U+FFFD; UTF-8 that is not valid reads as Latin-1.
wxString DecodeLine(const std::string& bytes, TextEncoding encoding);
