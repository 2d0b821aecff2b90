// The product list: which lines count, how products are labelled and grouped, and what a chosen one fills in.
#include "catalog/Products.h"
#include "db/VScope.h"
#include "support/TestEnv.h"

#include <wx/mstream.h>
#include <wx/sstream.h>
#include <wx/utils.h>

namespace
{
// Feeds a text to the parser through a string stream, so the line rules can be tested without the
// resource archive.
std::vector<ProductCategory> Read(const char* text, int type)
{
    wxStringInputStream stream(text);
    return ReadProducts(stream, type);
}

// "maker: label, label; maker: label" for comparing in one line.
std::string Outline(const std::vector<ProductCategory>& categories)
{
    wxString outline;
    for (const ProductCategory& category : categories)
    {
        if (!outline.empty())
            outline << "; ";
        outline << category.maker << ":";
        for (size_t i = 0; i < category.items.size(); ++i)
            outline << (i ? ", " : " ") << category.items[i].label;
    }
    // The result is UTF-8, so expected texts with letters outside ASCII can be spelled as bytes.
    return outline.utf8_string();
}

// The fields are maker, name, type number and two optional values. The lines include one with too
// few fields, one with an extra field, a type written "02", a type that is no number, a Windows
// line end, and a last line with no line end at all.
const char* const Sample = "; a comment|with|bars\n"
                           "\n"
                           "A|Short|2\n"
                           "A|Big 10x50|1|10|50\n"
                           "A|Apo|2|80|480|extra\n"
                           "B|Too few|2\n"
                           "B|Broken\n"
                           "B|Cam|7\n"
                           "A|Late|2|102|714\r\n"
                           "C|Odd|02|60|700\n"
                           "C|NaN|two|60|700";
}  // namespace

TEST(ProductsTest, ProductsOfTheTypeAreGroupedByConsecutiveMakers)
{
    // Maker A appears twice because B stands between its lines: groups follow the order of the
    // list and are not merged. The binoculars line between Short and Apo is skipped and does not
    // split the group. "02" counts as type 2, while "two" and the line without a type are dropped.
    EXPECT_EQ(Outline(Read(Sample, SCOPE_REFRACTOR)),
              "A: Short, Apo (80/480); B: Too few; A: Late (102/714); C: Odd (60/700)");
    // Binoculars join their two values with "x", telescopes with "/", and a product without values
    // shows its bare name.
    EXPECT_EQ(Outline(Read(Sample, SCOPE_BINOCULARS)), "A: Big 10x50 (10x50)");
    EXPECT_EQ(Outline(Read(Sample, SCOPE_CCD)), "B: Cam");
    EXPECT_TRUE(Read(Sample, SCOPE_REFLECTOR).empty());
}

TEST(ProductsTest, ItemsKeepTheirWholeLine)
{
    const auto categories = Read(Sample, SCOPE_REFRACTOR);
    ASSERT_GE(categories.size(), 3u);
    // The label uses two values at most, but the line is kept whole, with its sixth field. The
    // line end is not part of it, not even the carriage return after 714.
    EXPECT_EQ(categories[0].items[1].line, "A|Apo|2|80|480|extra");
    EXPECT_EQ(categories[2].items[0].line, "A|Late|2|102|714");
}

TEST(ProductsTest, ByteThatIsNoUtf8IsReadAsLatin1AndTheRestFollows)
{
    // Such a byte once kept the reading from ever reaching the end.
    const char bytes[] = "A|Short|2\nA|Caf\xe9|2|80|480\nA|Last|2\n";
    // The size is reduced by one to leave out the zero that ends the string literal.
    wxMemoryInputStream stream(bytes, sizeof(bytes) - 1);
    // The single byte e9 is no valid UTF-8 before a bar, so it is taken as Latin-1 é, which is c3
    // a9 in the expected text. The line after it must still be read.
    EXPECT_EQ(Outline(ReadProducts(stream, SCOPE_REFRACTOR)), "A: Short, Caf\xc3\xa9 (80/480), Last");
}

TEST(ProductsTest, IgnoredLinesHaveNoFields)
{
    EXPECT_TRUE(ProductFields("").empty());
    EXPECT_TRUE(ProductFields(";A|B|2").empty());
    EXPECT_TRUE(ProductFields("A|B").empty());
    // An empty field between two bars counts, but nothing follows the last bar, so that adds no
    // field: A, an empty name and 2 make three.
    EXPECT_EQ(ProductFields("A||2|").size(), 3u);
    EXPECT_EQ(ProductFields("A|B|2|80|480").size(), 5u);
}

TEST(ProductsTest, AChosenProductFillsTheProductAndATelescopesValues)
{
    // The product is the maker and the name joined by a space, and the fields after the type
    // become the two values.
    const ProductChoice reflector = ChooseProduct("Sky-Watcher|Explorer 200P|3|200|1000", SCOPE_REFLECTOR);
    EXPECT_EQ(reflector.product, "Sky-Watcher Explorer 200P");
    EXPECT_TRUE(reflector.hasValues);
    EXPECT_EQ(reflector.first, "200");
    EXPECT_EQ(reflector.second, "1000");

    const ProductChoice bare = ChooseProduct("A|Short|2", SCOPE_REFRACTOR);
    EXPECT_EQ(bare.product, "A Short");
    EXPECT_FALSE(bare.hasValues);

    // The line does carry two numbers, but the chosen type is a camera, which has no aperture or
    // focal length to fill in.
    EXPECT_FALSE(ChooseProduct("ZWO|ASI294MM|7|1|2", SCOPE_CCD).hasValues);
}

class ProductsArchiveTest : public TesselTest
{
};

TEST_F(ProductsArchiveTest, TheShippedListOffersThe200By1000Reflector)
{
    std::vector<ProductCategory> categories;
    // This has to stop the test on failure, as the first category is read by index at the end.
    ASSERT_TRUE(LoadProducts(SCOPE_REFLECTOR, categories));
    bool found = false;
    for (const ProductCategory& category : categories)
        for (const ProductItem& item : category.items)
            found = found || item.line == "Sky-Watcher|Explorer 200P|3|200|1000";
    EXPECT_TRUE(found);
    EXPECT_EQ(categories[0].maker, "Celestron");
}

TEST_F(ProductsArchiveTest, AMissingArchiveIsReportedNotEmpty)
{
    wxString previous;
    // Remembers whether the variable was set at all, since restoring an unset variable as an empty
    // one would be a different state.
    const bool hadPrevious = wxGetEnv("TESSEL_RESOURCES", &previous);
    wxSetEnv("TESSEL_RESOURCES", env.Root());
    std::vector<ProductCategory> categories;
    // EXPECT and not ASSERT, because a failed ASSERT would return before the variable is restored,
    // and later tests in the same process would look for the archive in the wrong place.
    EXPECT_FALSE(LoadProducts(SCOPE_REFLECTOR, categories));
    if (hadPrevious)
        wxSetEnv("TESSEL_RESOURCES", previous);
    else
        wxUnsetEnv("TESSEL_RESOURCES");
}
