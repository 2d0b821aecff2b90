// The small data archive of the tests.
#include "support/DataArchiveFixture.h"

#include <wx/filefn.h>
#include <wx/utils.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <memory>

// Builds a small zip archive from the texts below and makes the program's resource variable point
// to its folder while the object lives. The constructor writes the four entries and finishes the
// file before it sets the variable; the destructor restores the earlier environment. The names
// here repeat the first column of the validation text, so both lists have to change together.
const char* const FixtureStarNames[] = {"R AND", "Z CAM", "R CAR", "OMI CET", "SS CYG", "CH CYG",
                                        "U GEM", "R LEO", "ALF ORI", "BET PER", "T CRB", "V1500 CYG"};
// Works only here, where the array's full size is known; through the header's declaration sizeof
// would not compile, hence the exported count.
const int FixtureStarCount = sizeof FixtureStarNames / sizeof FixtureStarNames[0];

namespace
{
// The rows are uneven: Z CAM has an empty second field and V1500 CYG ends without a third. A new
// star also needs a higher Count.
const char* const Validation = "; The stars of the tests.\n"
                               ";Count:12\n"
                               "|R AND|0018+38|M\n"
                               "|Z CAM||UGZ\n"
                               "|R CAR|0929-62|M\n"
                               "|OMI CET|0214-03|M\n"
                               "|SS CYG|2138+43|UGSS\n"
                               "|CH CYG|1921+50|ZAND+SR\n"
                               "|U GEM|0749+22|UGSS+E\n"
                               "|R LEO|0942+11|M\n"
                               "|ALF ORI|0549+07|SRC\n"
                               "|BET PER|0301+40|EA/SD\n"
                               "|T CRB|1555+26|NR\n"
                               "|V1500 CYG|2109+47\n";

// Alias first, then the star it leads to, which has to be in the validation text. Several aliases
// may share a star, as MIRA and HD 14386 do.
const char* const Aliases = "; Other names of the stars of the tests.\n"
                            ";Count:6\n"
                            "MIRA|OMI CET\n"
                            "HD 14386|OMI CET\n"
                            "BETELGEUSE|ALF ORI\n"
                            "HIP 27989|ALF ORI\n"
                            "ALGOL|BET PER\n"
                            "HIP 1901|R AND\n";

// The two rows differ in length, five fields against three.
const char* const Products = "; Products of the tests.\n"
                             ";Count:2\n"
                             "Celestron|AstroMaster 70AZ|2|70|900\n"
                             "Nikon|D750|10\n";

// The J2000 positions of the stars (degrees), as the shipped elements give them.
const char* const Elements = "; Positions of the stars of the tests.\n"
                             ";Count:12\n"
                             "R AND|6.00809|38.57709|5.8|15.2|V|2453820.|409.2|H\n"
                             "Z CAM|126.29919|73.10379|9.8|14.5|V||23.|G\n"
                             "R CAR|143.06083|-62.78888|3.9|10.5|V|2457040.|305.6|H\n"
                             "OMI CET|34.83662|-2.97765|1.9|10.4|V|2458456.|328.8|H\n"
                             "SS CYG|325.67797|43.59332|7.7|12.4|V||49.5|G\n"
                             "CH CYG|291.13778|50.24143|5.60|8.49|V|||H\n"
                             "U GEM|118.77319|22.00420|8.2|14.9|V||105.2|G\n"
                             "R LEO|146.88955|11.42879|4.4|11.3|V|2444164.|309.95|H\n"
                             "ALF ORI|88.79294|7.40706|0.0|1.6|V||2335.|H\n"
                             "BET PER|47.04222|40.95565|2.12|3.39|V|2445641.5135|2.8673043|H\n"
                             "T CRB|239.87567|25.92017|2.0|10.8|V|2431860.|29000.|H\n"
                             "V1500 CYG|317.90039|48.14121|1.69|<21.|V|2442655.||G\n";

void Put(wxZipOutputStream& zip, const char* name, const char* text)
{
    // Opening an entry closes the one before it, so no separate closing call is needed between
    // texts.
    zip.PutNextEntry(name);
    zip.Write(text, strlen(text));
}
}  // namespace

DataArchiveFixture::DataArchiveFixture(const wxString& folder)
{
    // wxMkdir creates one level only; the parent folder must exist.
    if (!wxDirExists(folder))
        wxMkdir(folder);
    {
        // The block ends both streams before the variable is set. They go in reverse order, the
        // zip first, so its closing directory still reaches the open file.
        wxFileOutputStream file(folder + "/tessel.data");
        wxZipOutputStream zip(file);
        Put(zip, "validation.txt", Validation);
        Put(zip, "aliases.txt", Aliases);
        Put(zip, "products.txt", Products);
        Put(zip, "elements.txt", Elements);
    }
    // Has to be read before the next line overwrites it. The flag tells a variable that was not
    // set from one that was set but empty.
    m_hadPrevious = wxGetEnv("TESSEL_RESOURCES", &m_previous);
    wxSetEnv("TESSEL_RESOURCES", folder);
}

DataArchiveFixture::~DataArchiveFixture()
{
    if (m_hadPrevious)
        wxSetEnv("TESSEL_RESOURCES", m_previous);
    else
        wxUnsetEnv("TESSEL_RESOURCES");
}
