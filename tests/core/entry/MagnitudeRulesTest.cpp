// The magnitude and magnitude error texts the entry dialog accepts, and how they are stored.
#include "entry/MagnitudeRules.h"

#include "app/VConfig.h"
#include "db/Observation.h"

#include "support/TestEnv.h"

#include <tuple>

namespace
{
// The normalised text, or nullptr when the text is refused.
struct MagnitudeCase
{
    // Also the expected text when the row is refused, since a refused text has to come back
    // unchanged.
    const char* typed;
    ObservationType type;
    // When false, a fainter or uncertain mark is reason enough to refuse: "<11.5" and "11.5:" both
    // fail, while a bare " 9.5" still passes.
    bool allowMarks;
    // Magnitudes below ten are padded with a blank in front, so "95" becomes " 9.5". The fainter
    // mark moves to the front, before that blank, as in "< 9.5", and the colon stays at the end.
    const char* normalised;
};
}  // namespace

// Each row passes one typed text through NormalizeMagnitude. Without a point, the digit count
// places it: "115" is 11.5, "1152" is 11.52 and "11523" is 11.523, while "30" is 3.0 and not
// thirty. The upper limit lies just below 30, so "29.9" passes and both "30.0" and "30000" are
// refused. A visual estimate with two decimals counts as too precise to be uncertain: "11.25:" is
// accepted but loses its colon.
TEST(MagnitudeRules, NormalizesOrRefusesTypedMagnitudes)
{
    const MagnitudeCase cases[] = {
        // Digits only: the point is implied by their count.
        {"115", OBS_VISUAL, true, "11.5"},
        {"95", OBS_VISUAL, true, " 9.5"},
        {"9", OBS_VISUAL, true, nullptr},
        {"30", OBS_CCD, true, " 3.0"},
        {"1152", OBS_CCD, true, "11.52"},
        {"11523", OBS_CCD, true, "11.523"},
        {"30000", OBS_CCD, true, nullptr},
        // Visual precision: one decimal, or two ending in 5.
        {"11.25", OBS_VISUAL, true, "11.25"},
        {"11.23", OBS_VISUAL, true, nullptr},
        {"11.257", OBS_VISUAL, true, nullptr},
        {"1125", OBS_VISUAL, true, "11.25"},
        {" 10,5 ", OBS_VISUAL, true, "10.5"},
        // Fainter and uncertain marks.
        {"<11.5", OBS_VISUAL, true, "<11.5"},
        {"11.5<", OBS_VISUAL, true, "<11.5"},
        {"(11.5", OBS_VISUAL, true, "<11.5"},
        {"> 9.5", OBS_VISUAL, true, "< 9.5"},
        {"11.5 )", OBS_VISUAL, true, "<11.5"},
        {"11.5:", OBS_VISUAL, true, "11.5:"},
        {"115 :", OBS_VISUAL, true, "11.5:"},
        {"11.25:", OBS_VISUAL, true, "11.25"},
        {"<11.5:", OBS_VISUAL, true, nullptr},
        {"<", OBS_VISUAL, true, nullptr},
        {":", OBS_VISUAL, true, nullptr},
        {"<11.5", OBS_VISUAL, false, nullptr},
        {"11.5:", OBS_VISUAL, false, nullptr},
        // CCD/DSLR: three decimals, never uncertain.
        {"11.523", OBS_CCD, true, "11.523"},
        {"11.5234", OBS_CCD, true, nullptr},
        {"11.5:", OBS_CCD, true, nullptr},
        {"<11.52", OBS_CCD, true, "<11.52"},
        {"9.87", OBS_CCD, false, " 9.87"},
        // Blanks around a bare number are allowed on both sides, so a
        // normalised text is accepted again as it is.
        {" 9.5", OBS_VISUAL, false, " 9.5"},
        {" 9.87", OBS_CCD, false, " 9.87"},
        // Range and shape.
        {"30.0", OBS_CCD, true, nullptr},
        {"29.9", OBS_CCD, true, "29.9"},
        {".5", OBS_VISUAL, true, nullptr},
        {"123.4", OBS_VISUAL, true, nullptr},
        {"11.5.1", OBS_VISUAL, true, nullptr},
        {"-1.5", OBS_CCD, false, nullptr},
        {"abc", OBS_VISUAL, true, nullptr},
        {"", OBS_VISUAL, true, nullptr},
        {"   ", OBS_CCD, false, nullptr},
    };
    for (const MagnitudeCase& c : cases)
    {
        // NormalizeMagnitude rewrites its argument, so each row needs its own copy of the typed
        // text.
        wxString text = c.typed;
        const bool valid = NormalizeMagnitude(text, c.allowMarks, c.type);
        // The quotes in the failure message make rows that are empty or hold just blanks
        // recognisable.
        EXPECT_EQ(valid, c.normalised != nullptr) << '"' << c.typed << '"';
        // A refused text stays as typed so that the observer can correct it.
        EXPECT_EQ(text, c.normalised ? c.normalised : c.typed) << '"' << c.typed << '"';
    }
}

// Follows a typed text through both steps, normalising and then SetMagnitudeText. For example
// "(11.5" becomes "<11.5", which is stored as 11.5 with one decimal and the fainter flag set.
TEST(MagnitudeRules, NormalisedTextsAreStoredWithTheirPrecisionAndMarks)
{
    struct Stored
    {
        const char* typed;
        double magnitude;
        // The number of decimals in the normalised text. It has to be kept beside the value
        // because a double can't tell 11.5 from 11.50.
        int precision;
        bool fainter;
        // False for "11.25:" because normalising has already dropped the colon before the text is
        // stored; "95:" has one decimal and keeps it.
        bool uncertain;
    };
    const Stored cases[] = {
        {"115", 11.5, 1, false, false},   {"(11.5", 11.5, 1, true, false},  {"95:", 9.5, 1, false, true},
        {"11.25:", 11.25, 2, false, false}, {"> 9.5", 9.5, 1, true, false},
    };
    for (const Stored& c : cases)
    {
        wxString text = c.typed;
        // A refused text would stay as typed, and the checks below would then say nothing about
        // storing, so the test stops here.
        ASSERT_TRUE(NormalizeMagnitude(text, true, OBS_VISUAL)) << c.typed;
        // A new record for each row, so that no flag set by an earlier row can carry over.
        Observation observation;
        observation.SetMagnitudeText(text);
        EXPECT_DOUBLE_EQ(observation.magnitude, c.magnitude) << c.typed;
        EXPECT_EQ(observation.magnitudePrecision, c.precision) << c.typed;
        EXPECT_EQ(observation.fainter, c.fainter) << c.typed;
        EXPECT_EQ(observation.uncertain, c.uncertain) << c.typed;
    }
}

TEST(MagnitudeRules, ErrorDigitsTakeTheMagnitudesDecimals)
{
    // The order is the typed error, the magnitude beside it and the expected text, with nullptr
    // for a refusal.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"5", "11.52", "0.05"},    {"0,12", "11.52", "0.12"}, {"1.5", "11.52", nullptr},
        {"0", "11.52", nullptr},   {"15", "11.523", "0.015"}, {"150", "11.523", "0.150"},
        {"1000", "11.523", "1.000"}, {"3", " 9.5", "0.3"},     {"<11.52", "11.52", nullptr},
        {".05", "11.52", nullptr}, {"0.0125", "11.52", "0.0125"}, {"", "11.52", nullptr},
        {"7", "<11.52", "0.07"},
    };
    for (const auto& [typed, magnitude, normalised] : cases)
    {
        wxString error = typed;
        // The magnitude supplies the number of decimals, and its fainter mark doesn't disturb
        // that: "7" beside "<11.52" gives 0.07.
        EXPECT_EQ(CheckMagnitudeError(error, magnitude), normalised != nullptr) << typed << " with " << magnitude;
        EXPECT_EQ(error, normalised ? normalised : typed) << typed << " with " << magnitude;
    }
}

// Guards against showing a stored error with the magnitude's precision: 0.03
// beside 11.5 became "0.0", which the next save refused.
TEST(MagnitudeRules, StoredErrorIsShownWithItsOwnDecimalsAndSavesAgain)
{
    Observation observation;
    observation.SetMagnitudeText("11.5");
    // Set as a number, the way a record read back would hold it, with finer decimals than the
    // magnitude's single one.
    observation.magnitudeError = 0.03;

    wxString error = FormatMagnitudeError(observation.magnitudeError);
    EXPECT_EQ(error, "0.030");
    // The text has its own point, so the one decimal of 11.5 must not rescale it. The check may
    // rewrite the text, which is why the value is parsed afterwards.
    ASSERT_TRUE(CheckMagnitudeError(error, observation.FormatMagnitude()));
    EXPECT_DOUBLE_EQ(ParseNumber(error), 0.03);

    // At least three decimals are shown, and more where the value needs them: 0.1 is padded to
    // "0.100", while 0.0125 takes four and 0.000123 takes six.
    const std::pair<double, const char*> shown[] = {
        {0.1, "0.100"}, {0.015, "0.015"}, {0.0125, "0.0125"}, {1, "1.000"}, {0.000123, "0.000123"},
    };
    for (const auto& [value, text] : shown)
        EXPECT_EQ(FormatMagnitudeError(value), text) << value;
}

// Reads a magnitude as whole tenths without judging its precision. Marks, brackets and blanks are
// ignored, and digits without a point are read by their count, so "1152" is 11.52 and gives 115.
// Zero stands for no usable magnitude, which covers empty text, letters and "30001", that is
// 30.001 and out of range.
TEST(MagnitudeRules, MagnitudeTenthsReadsTheFieldLoosely)
{
    const std::pair<const char*, int> cases[] = {
        {"11.5", 115}, {"11.52", 115}, {"115", 115}, {"9.5", 95}, {"95", 95}, {" <9.5: ", 95},
        {"11.5)", 115}, {"1152", 115}, {"", 0},     {"abc", 0},  {"0", 0},   {"30001", 0},
    };
    for (const auto& [typed, tenths] : cases)
        EXPECT_EQ(MagnitudeTenths(typed), tenths) << typed;
}
