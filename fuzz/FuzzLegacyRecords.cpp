// Fuzz target: the fixed-length record files of the releases before the
// database, read as each of the four kinds, with the conversions their
// values meet on the way into the tables.
#include "FuzzSupport.h"
#include "db/LegacyRecords.h"
#include "db/Observation.h"
#include "db/wxMemDb.h"

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>

namespace
{
wxString g_file;

void ReadAll(size_t length, void (*convert)(const std::vector<char>&))
{
    wxMemDb db(length);
    if (!db.Load(g_file))
        return;
    std::vector<char> record;
    size_t count = 0;
    for (bool next = false; db.ReadNext(next, record) == 0; next = true)
    {
        fuzz::Require(record.size() == length);
        convert(record);
        ++count;
    }
    fuzz::Require(count == db.Count());
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Initialize();
    // In memory when the system offers it: the file is written for every input.
    const wxString folder = wxDirExists("/dev/shm") ? wxString("/dev/shm/") : wxFileName::GetTempDir() + "/";
    g_file = wxFileName::CreateTempFileName(folder + "tessel-fuzz-legacy");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    {
        wxFFile file(g_file, "wb");
        file.Write(data, size);
    }
    ReadAll(LegacyStarRecord, [](const std::vector<char>& record) { ReadLegacyStar(record); });
    ReadAll(LegacyChartRecord, [](const std::vector<char>& record) {
        ConvertChartId(ReadLegacyChart(record).chart);
    });
    ReadAll(LegacyScopeRecord, [](const std::vector<char>& record) { ReadLegacyScope(record); });
    ReadAll(LegacyObservationRecord, [](const std::vector<char>& record) {
        const LegacyObservation old = ReadLegacyObservation(record);
        Observation observation;
        observation.SetMagnitudeText(wxString(old.magnitude).Trim().Trim(false));
        observation.FormatMagnitude();
        ConvertLegacyBand(old.band);
        ConvertVisualFlags(old.visualLetters);
    });
    // Fields beyond a record read as nothing.
    const std::vector<char> bytes(data, data + size);
    LegacyText(bytes, size / 2, size);
    return 0;
}
