// Reading the product list of the data archive.
#include "catalog/Products.h"

#include "app/VConfig.h"
#include "db/StarListReader.h"
#include "db/VScopeDb.h"

#include <wx/filesys.h>
#include <wx/fs_arc.h>

#include <memory>

namespace
{
// Turns the lines of the product list into labelled items grouped by maker, and a chosen line back
// into values for the instrument dialog. LoadProducts opens the archive and hands the stream to
// ReadProducts, which filters the lines by type. Each item keeps its whole line, so that
// ChooseProduct can split it again. The numbers are positions in a line; the last two may be
// missing and need HasValues first.
enum Field
{
    FIELD_MAKER = 0,
    FIELD_MODEL = 1,
    FIELD_TYPE = 2,
    FIELD_FIRST = 3,
    FIELD_SECOND = 4
};

bool HasValues(const wxArrayString& fields)
{
    return fields.size() > FIELD_SECOND;
}

bool IsOfType(const wxArrayString& fields, int type)
{
    // A type that is not wholly a number, such as "3a", fails the conversion, so the line matches
    // no type.
    long code = 0;
    return fields[FIELD_TYPE].ToLong(&code) && code == type;
}
}  // namespace

wxArrayString ProductFields(const wxString& line)
{
    if (line.empty() || line[0] == ';')
        return {};
    wxArrayString fields = SplitList(line);
    // Guarantees maker, model and type to callers that got a non-empty result, so they may index
    // these without a check.
    if (fields.size() <= FIELD_TYPE)
        return {};
    return fields;
}

wxString ProductLabel(const wxArrayString& fields, int type)
{
    wxString label = fields[FIELD_MODEL];
    // Binoculars with 10 and 50 get " (10x50)" after the model; a line without both values shows
    // the model alone.
    if (VScopeDb::IsTelescope(type) && HasValues(fields))
        label << " (" << fields[FIELD_FIRST] << (type == SCOPE_BINOCULARS ? "x" : "/") << fields[FIELD_SECOND] << ")";
    return label;
}

std::vector<ProductCategory> ReadProducts(wxInputStream& stream, int type)
{
    std::vector<ProductCategory> categories;
    // Read as bytes and decoded line by line: the toolkit's text stream
    // never reaches the end of a stream that holds a byte that is no UTF-8.
    const std::string bytes = ReadAllBytes(stream);
    wxString maker;
    std::string raw;
    for (size_t at = 0; NextTextLine(bytes, at, raw);)
    {
        const wxString line = DecodeTextLine(raw);
        const wxArrayString fields = ProductFields(line);
        if (fields.empty() || !IsOfType(fields, type))
            continue;
        // Only the previous maker is compared. The test for an empty list matters when the first
        // maker is an empty text: it equals the initial `maker`, and back() below would have no
        // category.
        if (categories.empty() || fields[FIELD_MAKER] != maker)
        {
            maker = fields[FIELD_MAKER];
            categories.push_back({maker, {}});
        }
        categories.back().items.push_back({ProductLabel(fields, type), line});
    }
    return categories;
}

bool LoadProducts(int type, std::vector<ProductCategory>& categories)
{
    const wxString location = VConfig::Get().GetDataArchivePath("products.txt");
    // Handlers stay registered for the whole program, so one is added only while none can open the
    // path.
    if (!wxFileSystem::HasHandlerForPath(location))
        wxFileSystem::AddHandler(new wxArchiveFSHandler);
    wxFileSystem fs;
    std::unique_ptr<wxFSFile> file(fs.OpenFile(location));
    if (!file || !file->GetStream())
        return false;
    categories = ReadProducts(*file->GetStream(), type);
    return true;
}

ProductChoice ChooseProduct(const wxString& line, int type)
{
    ProductChoice choice;
    // Split without the checks of ProductFields, hence the size tests before the fields are used.
    const wxArrayString fields = SplitList(line);
    if (fields.size() > FIELD_MODEL)
        choice.product = fields[FIELD_MAKER] + " " + fields[FIELD_MODEL];
    if (VScopeDb::IsTelescope(type) && HasValues(fields))
    {
        choice.hasValues = true;
        choice.first = fields[FIELD_FIRST];
        choice.second = fields[FIELD_SECOND];
    }
    return choice;
}
