// The program's pictures: every art id at its own size, nothing for a foreign client or id.
#include "app/ArtIds.h"
#include "app/ui/TesselArtProvider.h"
#include "support/TestEnv.h"

#include <wx/image.h>

#include <algorithm>
#include <vector>

namespace
{
// Checks TesselArtProvider in two ways: by calling CreateBitmap directly and by asking
// wxArtProvider's stack. One table of ids and pixel sizes drives the size test and the pairwise
// comparison of pictures. The other tests pick ids or clients that must be refused, or ask for a
// size and expect the picture's own size back. Only the stack test registers a provider, through a
// guard that takes it off again, because the stack is shared by the whole process.
struct ArtSize
{
    const char* id;
    int width;
    int height;
};

const ArtSize kArtSizes[] = {
    {TESSEL_ART_LOGO, 460, 102},          {TESSEL_ART_APP_ICON, 32, 32},       {TESSEL_ART_ICON_EXIT, 32, 32},
    {TESSEL_ART_ICON_PROP, 32, 32},       {TESSEL_ART_ICON_NEW, 32, 32},       {TESSEL_ART_ICON_BROWSE, 32, 32},
    {TESSEL_ART_ICON_REPORT, 32, 32},     {TESSEL_ART_ICON_UPDATE, 32, 32},    {TESSEL_ART_ICON_CHARTS, 32, 32},
    {TESSEL_ART_ICON_QUESTION, 32, 32},   {TESSEL_ART_ICON_IMPORT, 32, 32},    {TESSEL_ART_ICON_LANGUAGE, 32, 32},
    {TESSEL_ART_ICON_USERS, 32, 32},      {TESSEL_ART_ICON_REMARKS, 32, 32},   {TESSEL_ART_ICON_FILTER, 32, 32},
    {TESSEL_ART_ICON_SETTINGS, 32, 32},   {TESSEL_ART_ICON_SCOPE, 32, 32},     {TESSEL_ART_ICON_DSLR, 39, 32},
    {TESSEL_ART_ICON_STAR, 32, 32},       {TESSEL_ART_GLYPH_LCPROPS, 24, 22},  {TESSEL_ART_GLYPH_FOLDER, 21, 21},
    {TESSEL_ART_GLYPH_FILE, 16, 16},      {TESSEL_ART_GLYPH_BINO, 16, 16},     {TESSEL_ART_GLYPH_REMARKS, 18, 16},
    {TESSEL_ART_GLYPH_USER, 16, 16},      {TESSEL_ART_GLYPH_DELETE, 24, 24},   {TESSEL_ART_GLYPH_EDIT, 24, 24},
};

// The provider on the toolkit's stack for one test, as the application pushes it.
class PushedProvider
{
public:
    // Push puts the provider on top of the stack, ahead of those already there, and the stack
    // takes ownership. That is why it comes from a plain new and is not a member object.
    PushedProvider() : m_provider(new TesselArtProvider) { wxArtProvider::Push(m_provider); }
    // Delete takes the provider off the stack and frees it too, so no second delete may follow.
    ~PushedProvider() { wxArtProvider::Delete(m_provider); }

private:
    TesselArtProvider* m_provider;
};
}  // namespace

TEST(ArtProvider, EveryIdComesAtItsListedSize)
{
    TesselArtProvider provider;
    for (const ArtSize& art : kArtSizes)
    {
        // Puts the id into the failure message. The ASSERT below ends the test at the first
        // picture that is missing, so the ids after it go unchecked in that run.
        SCOPED_TRACE(art.id);
        const wxBitmap bitmap = provider.CreateBitmap(art.id, wxART_OTHER, wxDefaultSize);
        ASSERT_TRUE(bitmap.IsOk());
        EXPECT_EQ(bitmap.GetWidth(), art.width);
        EXPECT_EQ(bitmap.GetHeight(), art.height);
    }
}

// Guards the table against two ids handing out the same picture by a slip of the pen.
TEST(ArtProvider, EveryIdHasAPictureOfItsOwn)
{
    TesselArtProvider provider;
    std::vector<std::pair<const char*, wxImage>> seen;
    for (const ArtSize& art : kArtSizes)
    {
        const wxImage image = provider.CreateBitmap(art.id, wxART_OTHER, wxDefaultSize).ConvertToImage();
        for (const auto& [otherId, other] : seen)
        {
            // The size test must come first: the comparison reads as many bytes from the other
            // picture as this one has, three per pixel, so 32 x 32 x 3 = 3072 for an icon. wxImage
            // keeps alpha apart from this data, so pictures that differ only in transparency count
            // as the same.
            const bool same = other.GetSize() == image.GetSize() &&
                              std::equal(image.GetData(), image.GetData() + image.GetWidth() * image.GetHeight() * 3,
                                         other.GetData());
            EXPECT_FALSE(same) << art.id << " shows the picture of " << otherId;
        }
        // Stored after the inner loop, so a picture is compared with the earlier ones and not with
        // itself: 27 ids make 351 pairs.
        seen.emplace_back(art.id, image);
    }
}

TEST(ArtProvider, AnswersNothingForAForeignClientOrAnUnknownId)
{
    // The first two rows pair a listed id with another client. The other four keep wxART_OTHER and
    // vary the id: an unknown name, lower case, empty, and one of the toolkit's own.
    const struct
    {
        const char* id;
        const char* client;
    } cases[] = {
        {TESSEL_ART_ICON_NEW, wxART_TOOLBAR},
        {TESSEL_ART_LOGO, wxART_FRAME_ICON},
        {"TESSEL_ART_ICON_NOTHING", wxART_OTHER},
        {"tessel_art_icon_new", wxART_OTHER},
        {"", wxART_OTHER},
        {wxART_FILE_OPEN, wxART_OTHER},
    };
    TesselArtProvider provider;
    for (const auto& c : cases)
        EXPECT_FALSE(provider.CreateBitmap(c.id, c.client, wxSize(32, 32)).IsOk()) << c.id << " for " << c.client;
}

TEST(ArtProvider, HandsOutPicturesUnscaled)
{
    TesselArtProvider provider;
    // The camera is wider than the 32 x 32 asked for and must come back as 39 x 32, neither
    // squeezed nor cropped.
    const wxBitmap camera = provider.CreateBitmap(TESSEL_ART_ICON_DSLR, wxART_OTHER, wxSize(32, 32));
    ASSERT_TRUE(camera.IsOk());
    EXPECT_EQ(camera.GetWidth(), 39);
    EXPECT_EQ(camera.GetHeight(), 32);

    const wxBitmap icon = provider.CreateBitmap(TESSEL_ART_ICON_NEW, wxART_OTHER, wxSize(16, 16));
    EXPECT_EQ(icon.GetWidth(), 32);
}

// The way the program asks: through the toolkit's stack, client wxART_OTHER, no size.
TEST(ArtProvider, ServesThroughTheToolkitStack)
{
    PushedProvider pushed;
    const wxBitmap logo = wxArtProvider::GetBitmap(TESSEL_ART_LOGO, wxART_OTHER);
    ASSERT_TRUE(logo.IsOk());
    EXPECT_EQ(logo.GetWidth(), 460);
    EXPECT_EQ(logo.GetHeight(), 102);
    // The main window paints the logo on its own grey: the picture's ground must let it through.
    const wxImage image = logo.ConvertToImage();
    // GetAlpha may only be called on an image with an alpha channel, hence the ASSERT. The two
    // points are the opposite corners of the 460 x 102 picture, so the last one is 459, 101.
    ASSERT_TRUE(image.HasAlpha());
    EXPECT_EQ(image.GetAlpha(0, 0), 0);
    EXPECT_EQ(image.GetAlpha(459, 101), 0);

    EXPECT_TRUE(wxArtProvider::GetIcon(TESSEL_ART_APP_ICON, wxART_OTHER).IsOk());
}
