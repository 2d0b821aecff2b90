// A month written by the AAVSO report writer and read back by the import into an empty log.
#include "app/VConfig.h"
#include "db/Database.h"
#include "db/ObservationDb.h"
#include "import/ImportFormats.h"
#include "import/ImportRun.h"
#include "report/AsciiText.h"
#include "report/formats/Aavso.h"
#include "report/ReportFormat.h"
#include "report/ReportMaker.h"
#include "support/ReportMonth.h"
#include "support/TestEnv.h"
#include "core/import/ImportTestSupport.h"

#include <wx/filename.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace
{
class ReportRoundTripTest : public TesselTest
{
protected:
    ReportRoundTripTest() : zone("Europe/Budapest") {}

    // The AAVSO report of January 2014 of observer ABC; the files written.
    std::vector<wxString> WriteJanuary()
    {
        const wxString folder = env.Path("reports") + wxFILE_SEP_PATH;
        wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        ReportSettings settings;
        settings.autoJd = true;
        settings.reportHeader = true;
        ReportRequest request;
        request.type = REPORT_AAVSO;
        request.duration = DURATION_MONTH;
        request.destination = DESTINATION_AAVSO;
        request.month = {2014, 1};
        const ReportOutcome outcome = MakeReport(request, settings, folder);
        EXPECT_EQ(outcome.status, ReportOutcome::Made) << outcome.problem;
        ReportInterval(request, from, to);
        return outcome.files;
    }

    // A new, empty log in another folder, whose catalogue holds the stars of
    // `records` as the shipped catalogue does; the settings (and so the
    // observer) stay.
    void StartEmptyLog(const std::vector<Observation>& records)
    {
        const wxString folder = env.Path("empty");
        wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        VConfig::Get().Write(cfg::DataPath, folder);
        CloseDatabase();
        ASSERT_EQ(ObservationDb::Get().Count("ABC"), 0);
        for (const Observation& o : records)
        {
            if (!VStarDb::Get().Find(o.starName, FIND_ALIAS).Exists())
                NewStar(o.starName).Harvard(o.harvard).Auid(o.auid).Type(o.gcvsType).Add();
        }
    }

    // The observer's observations of the month whose star's source is one of `sources`.
    std::vector<Observation> January(const wxString& sources) const
    {
        const ObservationList list = ObservationDb::Get().Query(from, to, sources, SORT_BY_ID, "ABC");
        std::vector<Observation> records;
        for (size_t i = 0; i < list.size(); ++i)
            records.push_back(list[i]);
        return records;
    }

    ScopedTimeZone zone;
    double from = 0;
    double to = 0;
};

// A free text as a report carries it: ASCII, with ";" for ",".
wxString Carried(const wxString& text)
{
    wxString ascii = AsciiSpelling(text);
    ascii.Replace(",", ";");
    return ascii;
}

// The letters of remarks codes, in alphabetical order.
wxString Letters(wxString codes)
{
    std::sort(codes.begin(), codes.end());
    return codes;
}

// Half a unit of the last of `decimals` decimals printed, and a little for the binary.
double HalfUnit(int decimals)
{
    return 0.5 * std::pow(10.0, -decimals) + 1e-9;
}

std::string Describe(const Observation& o)
{
    return o.starName.utf8_string() + " " + std::to_string(o.jd);
}
}  // namespace

TEST_F(ReportRoundTripTest, AavsoMonthImportsBackWithEveryObservationEqual)
{
    const reportmonth::Instruments instruments = reportmonth::StoreJanuary2014();
    // A Sloan z measurement too: the report calls the band SZ.
    Observation sloan = reportmonth::Ccd(VStarDb::Get().Find("SS CYG", FIND_ALIAS).id, 2456670.40000, "12.31", 0.03,
                                         "Z", instruments.reflector, instruments.ccd);
    reportmonth::Store(sloan);
    const std::vector<wxString> files = WriteJanuary();
    ASSERT_EQ(files.size(), 2u);
    // What an AAVSO report holds: the stars of the catalogue and the user's.
    const std::vector<Observation> written = January("%FU");

    StartEmptyLog(written);
    importtest::RecordingProgress progress;
    ImportQuestions questions;
    questions.registerObserver = [](const wxString&) { return true; };
    questions.newScope = [](VScope& scope) {
        scope.name = "Newton 200";
        scope.type = SCOPE_REFLECTOR;
        return true;
    };
    ImportRun run(progress, questions);
    for (const wxString& path : files)
        run.Import(IMPORT_FILE, path, {"ABC"});
    ASSERT_EQ(run.GetFiles().size(), 2u) << run.ClosingMessage();
    // The same files once more: every record is there already.
    ImportRun again(progress, questions);
    for (const wxString& path : files)
        again.Import(IMPORT_FILE, path, {"ABC"});
    for (const ImportedFile& file : again.GetFiles())
        EXPECT_EQ(file.stored, 0) << file.path;
    for (const ImportedFile& file : run.GetFiles())
    {
        EXPECT_EQ(file.outcome, ImportedFile::Imported) << file.path << ": " << file.problem;
        EXPECT_TRUE(file.errors.empty()) << file.path << ": " << file.errors.front();
        EXPECT_EQ(file.skipped, 0);
    }
    const std::vector<Observation> imported = January("%FU");
    ASSERT_EQ(imported.size(), written.size()) << run.ClosingMessage();

    // What the report adds to the notes of these records: the AUID of a star
    // whose name is no designation, and the mark of a DSLR camera.
    const std::map<double, wxString> addedNotes{{2456672.33333, "000-BLG-310"}, {2456671.26000, "DSLR"}};
    std::vector<bool> matched(imported.size(), false);
    for (const Observation& o : written)
    {
        SCOPED_TRACE(Describe(o));
        // The record of the same star and type nearest in time.
        size_t best = imported.size();
        for (size_t i = 0; i < imported.size(); ++i)
        {
            const Observation& b = imported[i];
            if (!matched[i] && b.starName == o.starName && b.type == o.type &&
                (best == imported.size() || std::fabs(b.jd - o.jd) < std::fabs(imported[best].jd - o.jd)))
                best = i;
        }
        ASSERT_LT(best, imported.size());
        matched[best] = true;
        const Observation& b = imported[best];

        EXPECT_EQ(b.observer, "ABC");
        EXPECT_GE(b.jdPrecision, 1);
        EXPECT_LE(std::fabs(b.jd - o.jd), HalfUnit(b.jdPrecision));
        EXPECT_EQ(b.magnitude, o.magnitude);
        EXPECT_EQ(b.magnitudePrecision, o.magnitudePrecision);
        EXPECT_EQ(b.fainter, o.fainter);
        // The visual format says "uncertain" with the code Z, which the entry
        // dialog's own code Z says too.
        const bool uncertainCode = o.type == OBS_VISUAL && !o.fainter && o.visualFlags.Contains("Z");
        EXPECT_EQ(b.uncertain, o.uncertain || uncertainCode);
        EXPECT_EQ(b.comparison, Carried(o.comparison));
        EXPECT_EQ(b.check, Carried(o.check));
        EXPECT_EQ(b.chart, Carried(o.chart));
        const auto added = addedNotes.find(o.jd);
        EXPECT_EQ(b.remarks, added == addedNotes.end() ? Carried(o.remarks) : added->second);
        if (o.type == OBS_CCD)
        {
            EXPECT_EQ(b.jdPrecision, 4);
            EXPECT_LE(std::fabs(b.magnitudeError - o.magnitudeError), HalfUnit(o.magnitudePrecision));
            // The AAVSO's names of the same bands.
            const std::map<wxString, wxString> sameBand{{"Ic", "I"}, {"Rc", "R"}};
            EXPECT_EQ(b.colour, sameBand.count(o.colour) ? sameBand.at(o.colour) : o.colour);
            // Only a camera's magnitudes are transformed; the file names no camera.
            EXPECT_EQ(b.transformed, o.transformed && o.imager != -1);
            wxString comparisonMagnitude = o.comparisonMagnitude;
            wxString checkMagnitude = o.checkMagnitude;
            comparisonMagnitude.Replace(",", ".");
            checkMagnitude.Replace(",", ".");
            EXPECT_EQ(b.comparisonMagnitude, comparisonMagnitude);
            EXPECT_EQ(b.checkMagnitude, checkMagnitude);
        }
        else
        {
            // The report marks a chart of another source (K) and an uncertain magnitude (Z).
            wxString codes = o.visualFlags;
            if (!IsAavsoChart(o.chart) && !codes.Contains("K"))
                codes += "K";
            if (o.uncertain && !codes.Contains("Z"))
                codes += "Z";
            EXPECT_EQ(Letters(b.visualFlags), Letters(codes));
        }
    }
    // Every name of the files was found in the catalogue.
    EXPECT_TRUE(run.GetNewStars().empty());
}

TEST_F(ReportRoundTripTest, OnesOwnReportReadBackStoresNothing)
{
    reportmonth::StoreJanuary2014();
    const std::vector<wxString> files = WriteJanuary();
    const size_t before = January("%FU").size();
    importtest::RecordingProgress progress;
    ImportRun run(progress, ImportQuestions());
    for (const wxString& path : files)
        run.Import(IMPORT_FILE, path, {"ABC"});
    long read = 0;
    for (const ImportedFile& file : run.GetFiles())
    {
        EXPECT_EQ(file.stored, 0) << file.path;
        EXPECT_EQ(file.duplicates, file.read) << file.path;
        read += file.read;
    }
    EXPECT_EQ(static_cast<size_t>(read), before);
    EXPECT_EQ(January("%FU").size(), before);
}
