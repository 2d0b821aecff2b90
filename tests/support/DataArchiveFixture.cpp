// The small data archive of the tests.
#include "support/DataArchiveFixture.h"

#include <wx/filefn.h>
#include <wx/utils.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <memory>

const char* const FixtureStarNames[] = {"R AND", "Z CAM", "R CAR", "OMI CET", "SS CYG", "CH CYG",
                                        "U GEM", "R LEO", "ALF ORI", "BET PER", "T CRB", "V1500 CYG"};
const int FixtureStarCount = sizeof FixtureStarNames / sizeof FixtureStarNames[0];

namespace
{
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

const char* const Aliases = "; Other names of the stars of the tests.\n"
                            ";Count:6\n"
                            "MIRA|OMI CET\n"
                            "HD 14386|OMI CET\n"
                            "BETELGEUSE|ALF ORI\n"
                            "HIP 27989|ALF ORI\n"
                            "ALGOL|BET PER\n"
                            "HIP 1901|R AND\n";

const char* const Products = "; Products of the tests.\n"
                             ";Count:2\n"
                             "Celestron|AstroMaster 70AZ|2|70|900\n"
                             "Nikon|D750|10\n";

void Put(wxZipOutputStream& zip, const char* name, const char* text)
{
    zip.PutNextEntry(name);
    zip.Write(text, strlen(text));
}
}  // namespace

DataArchiveFixture::DataArchiveFixture(const wxString& folder)
{
    if (!wxDirExists(folder))
        wxMkdir(folder);
    {
        wxFileOutputStream file(folder + "/tessel.data");
        wxZipOutputStream zip(file);
        Put(zip, "validation.txt", Validation);
        Put(zip, "aliases.txt", Aliases);
        Put(zip, "products.txt", Products);
    }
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
