// The positions of the catalogue's stars.
#include "db/StarElements.h"

#include "app/VConfig.h"
#include "db/StarLists.h"

#include <wx/filesys.h>
#include <wx/txtstrm.h>

#include <map>
#include <memory>

namespace
{
// Lines "name|RA|Dec|max|min|band|epoch|period|source" after ";" comments;
// a star without a position has empty RA and Dec.
std::map<wxString, StarPosition> ReadPositions()
{
    std::map<wxString, StarPosition> positions;
    std::unique_ptr<wxFSFile> file = OpenList("elements.txt");
    if (!file)
        return positions;
    wxTextInputStream text(*file->GetStream(), " \t", wxConvUTF8);
    while (!file->GetStream()->Eof())
    {
        const wxString line = text.ReadLine();
        if (line.empty() || line.StartsWith(";"))
            continue;
        const wxArrayString fields = wxSplit(line, '|', '\0');
        StarPosition position;
        if (fields.size() >= 3 && fields[1].ToCDouble(&position.ra) && fields[2].ToCDouble(&position.dec))
            positions[fields[0]] = position;
    }
    return positions;
}
}  // namespace

bool FindStarPosition(const wxString& name, StarPosition& position)
{
    // Tests point the program at archives of their own.
    static wxString archive;
    static std::map<wxString, StarPosition> positions;
    const wxString path = VConfig::Get().GetDataArchivePath("elements.txt");
    if (path != archive || positions.empty())
    {
        positions = ReadPositions();
        archive = path;
    }
    const auto found = positions.find(name);
    if (found == positions.end())
        return false;
    position = found->second;
    return true;
}
