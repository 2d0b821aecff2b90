// The art provider that hands out the program's pictures, compiled into the program.
#include "app/ui/TesselArtProvider.h"

#include "app/ArtIds.h"
#include "generated/EmbeddedImages.h"

#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/mstream.h>

namespace
{
// Turns art ids into bitmaps decoded from picture data built into the program. A constant table
// pairs each id with its bytes, and CreateBitmap searches it from the top and decodes the row that
// matches. The constructor sees to the PNG handler that this decoding needs. The provider keeps no
// decoded picture, so a direct call decodes anew.
struct ArtRow
{
    const char* id;
    const unsigned char* png;
    std::size_t length;
    bool scaleToRequest;  // rescale to the requested size instead of handing out the own size
};

// One image name yields both the array and its length: png_logo becomes embedded::png_logo and
// embedded::png_logo_size.
#define TESSEL_ART_ROW(id, image) {id, embedded::image, embedded::image##_size, false}

// The first row with a matching id is used, so a second row for the same id would not be reached.
const ArtRow kArt[] = {
    TESSEL_ART_ROW(TESSEL_ART_LOGO, png_logo),
    TESSEL_ART_ROW(TESSEL_ART_APP_ICON, png_app_icon),
    TESSEL_ART_ROW(TESSEL_ART_ICON_EXIT, png_icon_exit),
    TESSEL_ART_ROW(TESSEL_ART_ICON_PROP, png_icon_prop),
    TESSEL_ART_ROW(TESSEL_ART_ICON_NEW, png_icon_new),
    TESSEL_ART_ROW(TESSEL_ART_ICON_BROWSE, png_icon_browse),
    TESSEL_ART_ROW(TESSEL_ART_ICON_REPORT, png_icon_report),
    TESSEL_ART_ROW(TESSEL_ART_ICON_UPDATE, png_icon_update),
    TESSEL_ART_ROW(TESSEL_ART_ICON_CHARTS, png_icon_charts),
    TESSEL_ART_ROW(TESSEL_ART_ICON_QUESTION, png_icon_question),
    TESSEL_ART_ROW(TESSEL_ART_ICON_IMPORT, png_icon_import),
    TESSEL_ART_ROW(TESSEL_ART_ICON_LANGUAGE, png_icon_language),
    TESSEL_ART_ROW(TESSEL_ART_ICON_USERS, png_icon_users),
    TESSEL_ART_ROW(TESSEL_ART_ICON_REMARKS, png_icon_remarks),
    TESSEL_ART_ROW(TESSEL_ART_ICON_FILTER, png_icon_filter),
    TESSEL_ART_ROW(TESSEL_ART_ICON_SETTINGS, png_icon_settings),
    TESSEL_ART_ROW(TESSEL_ART_ICON_SCOPE, png_icon_scope),
    TESSEL_ART_ROW(TESSEL_ART_ICON_DSLR, png_icon_dslr),
    TESSEL_ART_ROW(TESSEL_ART_ICON_STAR, png_icon_star),
    TESSEL_ART_ROW(TESSEL_ART_GLYPH_LCPROPS, png_glyph_lcprops),
    TESSEL_ART_ROW(TESSEL_ART_GLYPH_FOLDER, png_glyph_folder),
    TESSEL_ART_ROW(TESSEL_ART_GLYPH_FILE, png_glyph_file),
    TESSEL_ART_ROW(TESSEL_ART_GLYPH_BINO, png_glyph_bino),
    TESSEL_ART_ROW(TESSEL_ART_GLYPH_REMARKS, png_glyph_remarks),
    TESSEL_ART_ROW(TESSEL_ART_GLYPH_USER, png_glyph_user),
    TESSEL_ART_ROW(TESSEL_ART_GLYPH_DELETE, png_glyph_delete),
    TESSEL_ART_ROW(TESSEL_ART_GLYPH_EDIT, png_glyph_edit),
};

#undef TESSEL_ART_ROW
}  // namespace

// wxImage owns a handler once it is added, so it is not deleted here.
TesselArtProvider::TesselArtProvider()
{
    // The application registers the PNG handler at start-up; registering it here too keeps
    // the provider usable wherever it is pushed (a test, a tool) instead of failing quietly.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
}

wxBitmap TesselArtProvider::CreateBitmap(const wxArtID& id, const wxArtClient& client, const wxSize& size)
{
    // A null bitmap tells the toolkit to ask the next provider.
    if (client != wxART_OTHER)
        return wxNullBitmap;
    for (const ArtRow& row : kArt)
    {
        if (id != row.id)
            continue;
        // The stream reads the embedded bytes in place, without a copy.
        wxMemoryInputStream stream(row.png, row.length);
        wxImage image(stream, wxBITMAP_TYPE_ANY);
        // Scaling needs the row's flag and both dimensions; a size with -1 in either keeps the
        // picture as it is.
        if (row.scaleToRequest && size.IsFullySpecified() && size != image.GetSize())
            image.Rescale(size.GetWidth(), size.GetHeight(), wxIMAGE_QUALITY_HIGH);
        return wxBitmap(image);
    }
    return wxNullBitmap;
}
