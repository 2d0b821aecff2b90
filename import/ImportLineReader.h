// Reads the lines of an observation file one at a time, whatever its line ends and encoding.
#pragma once

#include "import/TextEncoding.h"

#include <wx/string.h>

#include <memory>
#include <string>
#include <vector>

class wxInputStream;

// Lines end in LF, CR LF or a lone CR, mixed as they come. The text is UTF-8
// (a byte-order mark is skipped), or a line's bytes are read in the encoding
// chosen (DecodeLine: automatic by default); UTF-16 with a byte-order mark, or
// without one when the first characters are ASCII, is read too. UTF-32 is
// refused.
//
// Only one line is held at a time, so a file of any size reads in little
// memory; a line longer than MaxLineLength is not kept but reported.
class ImportLineReader
{
public:
    // Longest line (in bytes of UTF-8) that is read.
    static const size_t MaxLineLength = 4096;

    explicit ImportLineReader(wxInputStream& in, TextEncoding encoding = ENCODING_AUTO);

    // Why the file cannot be read at all (translated), empty when it can.
    const wxString& GetRefusal() const { return m_refusal; }

    // The next line, without its line end; false at the end of the file.
    // `problem` is empty for a readable line, else it says (translated) why
    // the line was not read: too long, or holding a NUL character.
    bool Next(wxString& line, wxString& problem);

    // The number of the line Next gave last, from 1.
    long GetLineNumber() const { return m_lineNumber; }
    // How much of the file was read, 0 to 100 (0 when the size is unknown).
    int GetPercentage() const;

private:
    enum class Encoding
    {
        Bytes,  // UTF-8 or Latin-1, decided per line
        Utf8,   // marked as UTF-8
        Utf16LE,
        Utf16BE
    };

    void DetectEncoding();
    // Refills m_text from the stream; false at the end of the stream.
    bool Fill();
    void AppendUtf16(const unsigned char* data, size_t size);

    wxInputStream& m_in;
    TextEncoding m_chosen;
    Encoding m_encoding = Encoding::Bytes;
    wxString m_refusal;
    std::string m_text;  // read and not yet handed out (UTF-8 or raw bytes)
    size_t m_at = 0;
    std::string m_pending;  // bytes of UTF-16 waiting for their pair
    bool m_afterCr = false;  // the last line ended in CR: an LF next belongs to it
    bool m_ended = false;
    long m_lineNumber = 0;
    unsigned long long m_size = 0;
    unsigned long long m_consumed = 0;
    unsigned m_highSurrogate = 0;
    // Room for one read: a chunk, or the whole of a smaller file.
    std::unique_ptr<unsigned char[]> m_chunk;
    size_t m_chunkSize = 0;
};

// The first `count` lines of the file after its leading "#" lines as the
// import reads them in the encoding (lines it cannot read are left out): the
// records, where the encoding shows, not the parameter lines, which are
// ASCII and fill an AAVSO file's first six lines. Empty when the file cannot
// be opened, and the refusal in `refusal` when the file cannot be read at all.
std::vector<wxString> FirstLines(const wxString& path, TextEncoding encoding, size_t count, wxString& refusal);
