// The shipped elements of the catalogue's stars.
#include "db/StarElements.h"

#include "app/VConfig.h"
#include "db/StarLists.h"

#include <wx/filesys.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace
{
// NaN marks a missing magnitude, since zero and negative numbers are real ones. It compares
// unequal even to itself, so test for it with std::isnan.
const double None = std::numeric_limits<double>::quiet_NaN();

// A number in the C locale's form; false for an empty or malformed field.
bool ReadNumber(std::string_view text, double& value)
{
    const char* end = text.data() + text.size();
    const auto read = std::from_chars(text.data(), end, value);
    // The whole field must be used up. For "8.2x" the result is false although 8.2 is already in
    // value, which is why callers overwrite the value after a failure.
    return !text.empty() && read.ec == std::errc() && read.ptr == end;
}

// A magnitude of the range: "8.2", ">13.8", "<14.0" or "(0.80)".
void ReadMagnitude(std::string_view text, double& value, bool& limit, double* amplitude)
{
    // Both marks set the same flag, so which of the two it was is not kept.
    limit = !text.empty() && (text.front() == '<' || text.front() == '>');
    if (limit)
        text.remove_prefix(1);
    // A field such as "(0.80)" gives the amplitude and leaves value alone, so the minimum stays
    // NaN and Faintest works it out. For the maximum no amplitude is passed, and such a field ends
    // as None.
    if (amplitude && text.size() > 2 && text.front() == '(' && text.back() == ')')
    {
        if (!ReadNumber(text.substr(1, text.size() - 2), *amplitude))
            *amplitude = None;
        return;
    }
    if (!ReadNumber(text, value))
        value = None;
}

struct ElementsTable
{
    wxString archive;
    std::vector<StarElements> stars;
    std::unordered_map<wxString, size_t> index;  // name to position in stars
};

void Read(ElementsTable& table)
{
    table.stars.clear();
    table.index.clear();
    std::unique_ptr<wxFSFile> file = OpenList("elements.txt");
    if (!file)
        return;
    wxInputStream& stream = *file->GetStream();
    std::string text;
    char buffer[65536];
    while (stream.Read(buffer, sizeof buffer).LastRead() > 0)
        text.append(buffer, stream.LastRead());
    StarElements elements;
    for (size_t start = 0; start < text.size();)
    {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string_view line(text.data() + start, end - start);
        // A carriage return left in place would end up in the last field and make the period
        // unreadable.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (ParseStarElements(line, elements))
        {
            // The index entry comes before the push_back, while size() is still the position the
            // star will get. If a name occurs twice, the index keeps the first, though both are in
            // the list.
            table.index.emplace(elements.name, table.stars.size());
            table.stars.push_back(elements);
        }
        start = end + 1;
    }
}

const ElementsTable& Table()
{
    static ElementsTable table;
    const wxString path = VConfig::Get().GetDataArchivePath("elements.txt");
    // The file is read again when its path changes, and also while the table is empty, so a failed
    // read is retried at the next call. Reading again invalidates references and pointers into the
    // star list that callers still hold.
    if (path != table.archive || table.stars.empty())
    {
        table.archive = path;
        Read(table);
    }
    return table;
}
}  // namespace

StarElements::StarElements() : maximum(None), minimum(None), amplitude(None)
{
}

double StarElements::Faintest() const
{
    if (!std::isnan(minimum))
        return minimum;
    // A maximum of 8.2 with an amplitude of 0.80 gives 9.0.
    return maximum + amplitude;  // NaN when either is missing
}

bool StarElements::Range(double& bright, double& faint) const
{
    // Both results are written even when the answer is false, and may then be NaN.
    bright = maximum;
    faint = Faintest();
    return !std::isnan(bright) && !std::isnan(faint);
}

bool ParseStarElements(std::string_view line, StarElements& elements)
{
    if (line.empty() || line.front() == ';')
        return false;
    std::string_view fields[8];
    size_t count = 0;
    for (size_t start = 0; count < 8; ++count)
    {
        const size_t bar = line.find('|', start);
        fields[count] = line.substr(start, bar == std::string_view::npos ? line.npos : bar - start);
        if (bar == std::string_view::npos)
        {
            // The break skips the loop's own increment, so the last field of the line is counted
            // here. Seven bars make the eight fields required; anything after an eighth bar is
            // ignored.
            ++count;
            break;
        }
        start = bar + 1;
    }
    if (count < 8 || fields[0].empty())
        return false;
    // Read passes the same object for each line, so it is reset here to keep one star's values
    // from showing up in the next.
    elements = StarElements();
    elements.name = wxString::FromUTF8(fields[0].data(), fields[0].size());
    elements.hasPosition =
        ReadNumber(fields[1], elements.position.ra) && ReadNumber(fields[2], elements.position.dec);
    ReadMagnitude(fields[3], elements.maximum, elements.maximumIsLimit, nullptr);
    ReadMagnitude(fields[4], elements.minimum, elements.minimumIsLimit, &elements.amplitude);
    elements.band = wxString::FromUTF8(fields[5].data(), fields[5].size());
    if (!ReadNumber(fields[6], elements.epoch))
        elements.epoch = 0;
    // A few periods are given in parentheses, as uncertain.
    std::string_view period = fields[7];
    if (period.size() > 2 && period.front() == '(' && period.back() == ')')
        period = period.substr(1, period.size() - 2);
    // A period that is malformed or negative becomes 0, as a malformed epoch does above.
    if (!ReadNumber(period, elements.period) || elements.period < 0)
        elements.period = 0;
    return true;
}

const std::vector<StarElements>& AllStarElements()
{
    return Table().stars;
}

const StarElements* FindStarElements(const wxString& name)
{
    const ElementsTable& table = Table();
    const auto found = table.index.find(name);
    // The pointer leads into the cached table and holds only until that is read again, so copy
    // what must last longer.
    return found == table.index.end() ? nullptr : &table.stars[found->second];
}

bool FindStarPosition(const wxString& name, StarPosition& position)
{
    const StarElements* elements = FindStarElements(name);
    if (!elements || !elements->hasPosition)
        return false;
    position = elements->position;
    return true;
}
