// The checks of a typed observation, the record it makes and the star defaults it leaves.
#include "entry/ObservationForm.h"

#include "core/db/ObservationFixture.h"
#include "entry/EntryTime.h"
#include "db/VStarDataDb.h"

namespace
{
// Passed to the check as the current time, so the test for future observations doesn't depend on
// the clock.
const double Now = 2460000.5;

// Provides one known star, one instrument of each kind the form distinguishes, and two filled-in
// forms that the tests then alter.
class ObservationFormTest : public ObservationFixture
{
protected:
    ObservationFormTest()
    {
        NewStar("R CAR").Id(1).Harvard("0930-62").Type("M").Add();
        AddScope("T1", SCOPE_REFLECTOR, "");
        AddScope("C1", SCOPE_CCD, "BVRI");
        AddScope("D1", SCOPE_DSLR, "");
    }

    void AddScope(const wxString& name, int type, const wxString& filters)
    {
        VScope scope;
        scope.name = name;
        scope.type = type;
        scope.status = SCOPE_IN_USE;
        scope.parameter = filters;
        // ASSERT_GT needs a function that returns void, so it can't stand in the constructor
        // itself. A failure leaves this helper but doesn't stop the constructor from going on.
        ASSERT_GT(VScopeDb::Get().Insert(scope), 0);
    }

    static ObservationForm Visual()
    {
        ObservationForm form;
        form.jd = Now - 0.1;
        // Name and magnitude are left as an observer would type them, so a test can see the check
        // normalise them.
        form.starName = "rcar";
        form.magnitude = "115";
        form.instrument = "T1";
        return form;
    }

    // The visual form with its camera fields replaced. The instrument field names the scope and
    // the camera together, joined by a plus sign.
    static ObservationForm Camera()
    {
        ObservationForm form = Visual();
        form.type = OBS_CCD;
        form.magnitude = "11.523";
        form.band = "V";
        form.instrument = "T1 + C1";
        return form;
    }

    // Reads one remembered default of star 1. The subtype is the band for comparison and check
    // magnitudes and stays empty for the other kinds.
    static wxString Remembered(int type, const wxString& subtype = wxEmptyString)
    {
        VStarData data(1, type, subtype);
        // Get fills in the value of the key it is given, and a result of 1 means that the entry
        // was found.
        return VStarDataDb::Get().Get(data) == 1 ? data.value : wxString("(none)");
    }
};
}  // namespace

// CheckObservationForm rewrites the form in place and BuildObservation then reads it, so the check
// has to come first. Here "rcar" becomes "R CAR" and "115" becomes "11.5" before the record is
// made.
TEST_F(ObservationFormTest, AValidEstimateIsNormalisedAndStoredAsTyped)
{
    ObservationForm form = Visual();
    form.firstComparison = "110";
    form.secondComparison = "118";
    form.visualFlags = "B";
    const FormCheck check = CheckObservationForm(form, Now);
    ASSERT_TRUE(check.IsValid()) << check.errors;
    EXPECT_TRUE(check.starKnown);
    EXPECT_EQ(check.harvard, "0930-62");
    EXPECT_EQ(form.starName, "R CAR");
    EXPECT_EQ(form.magnitude, "11.5");

    const Observation record = BuildObservation(form);
    EXPECT_EQ(record.observer, "ABC");
    // The form holds just the name; the number is looked up from it.
    EXPECT_EQ(record.star, 1);
    EXPECT_EQ(record.type, OBS_VISUAL);
    // Times entered outside JD mode are stored with four decimals of a day.
    EXPECT_EQ(record.jdPrecision, 4);
    EXPECT_DOUBLE_EQ(record.magnitude, 11.5);
    EXPECT_EQ(record.magnitudePrecision, 1);
    EXPECT_EQ(record.scope, VScopeDb::Get().FindByName("T1").id);
    // The instrument field names no camera, and -1 stands for none.
    EXPECT_EQ(record.imager, -1);
    // A visual estimate has no separate check star, so its second comparison star is stored in the
    // check field.
    EXPECT_EQ(record.comparison, "110");
    EXPECT_EQ(record.check, "118");
    EXPECT_EQ(record.visualFlags, "B");
    EXPECT_EQ(record.colour, "");
}

// Breaks one field after another to show that the check doesn't stop at the first problem. The
// messages are joined by line breaks with none after the last, and the focus goes to the earliest
// faulty field.
TEST_F(ObservationFormTest, EveryProblemIsListedInFieldOrderWithTheFocusOnTheFirst)
{
    ObservationForm form = Camera();
    form.jd = Now + 1;
    form.starName = "";
    form.band = "";
    // A valid visual estimate, but a camera magnitude can't be uncertain.
    form.magnitude = "11.5:";
    form.magnitudeError = "1.5";
    form.instrument = "";
    // The name itself is acceptable; the error comes from leaving its magnitude empty.
    form.comparisonStar = "000-BBB-123";
    form.checkMagnitude = "x";
    const FormCheck check = CheckObservationForm(form, Now);
    EXPECT_EQ(check.focus, EntryField::Time);
    EXPECT_EQ(check.errors, "Observation time mustn't be in future.\n"
                            "Variable star name is mandatory.\n"
                            "Filter type must be selected.\n"
                            "Magnitude has wrong format.\n"
                            "Magnitude Error has wrong format.\n"
                            "Scope must be selected.\n"
                            "Magnitude of comp star must be set, if comp star name is given.\n"
                            "Magnitude of check star has wrong fromat.");

    // With the time and name in order again, the focus moves on to the magnitude, where a single
    // digit is refused.
    form = Visual();
    form.magnitude = "9";
    EXPECT_EQ(CheckObservationForm(form, Now).focus, EntryField::Magnitude);
}

// An ensemble has no single comparison star, so the check star serves as the reference and both
// its name and its magnitude become mandatory.
TEST_F(ObservationFormTest, EnsemblePhotometryNeedsTheReferenceStar)
{
    ObservationForm form = Camera();
    form.comparisonStar = "Ensemble";
    // Accepted without complaint but not stored: the record's comparison magnitude is expected to
    // be empty.
    form.comparisonMagnitude = "12.1";
    FormCheck check = CheckObservationForm(form, Now);
    EXPECT_EQ(check.errors, "For ensemble photometry You need to specify a reference star.\n"
                            "For ensemble photometry You need to set a calculated magnitude of the reference star.");
    EXPECT_EQ(check.focus, EntryField::CheckStar);

    form.checkStar = "000-BBC-001";
    form.checkMagnitude = "1234";
    check = CheckObservationForm(form, Now);
    ASSERT_TRUE(check.IsValid()) << check.errors;
    const Observation record = BuildObservation(form);
    EXPECT_EQ(record.comparison, "ENSEMBLE");
    EXPECT_EQ(record.comparisonMagnitude, "");
    EXPECT_EQ(record.checkMagnitude, "12.34");
}

TEST_F(ObservationFormTest, CameraRecordsCarryBandErrorCameraAndTransformation)
{
    ObservationForm form = Camera();
    // Bare digits take the three decimals of 11.523, which makes this 0.015.
    form.magnitudeError = "15";
    form.comparisonStar = "000-BBB-123";
    form.comparisonMagnitude = "95";
    ASSERT_TRUE(CheckObservationForm(form, Now).IsValid());
    Observation record = BuildObservation(form);
    EXPECT_DOUBLE_EQ(record.magnitudeError, 0.015);
    EXPECT_EQ(record.magnitudePrecision, 3);
    EXPECT_EQ(record.colour, "V");
    EXPECT_EQ(record.imager, VScopeDb::Get().FindByName("C1").id);
    // Stored without the leading blank that a magnitude below ten gets in the main field.
    EXPECT_EQ(record.comparisonMagnitude, "9.5");
    EXPECT_FALSE(record.transformed);

    // A DSLR's B, V or R is a transformed colour; its raw channels are not.
    for (const auto& [band, transformed] : {std::pair{"V", true}, std::pair{"g", false}})
    {
        // The form has been normalised above, so the record can be built again with just the
        // instrument and band changed.
        form.instrument = "T1 + D1";
        form.band = band;
        EXPECT_EQ(BuildObservation(form).transformed, transformed) << band;
    }
}

// An unknown star is no error: the form stays valid, its name is still normalised, and starKnown
// tells the caller that the star is missing from the catalogue.
TEST_F(ObservationFormTest, AnUnknownStarIsReportedAndJDModeKeepsTenths)
{
    ObservationForm form = Visual();
    form.starName = "v1234 cyg";
    form.timeMode = TIME_JD;
    const FormCheck check = CheckObservationForm(form, Now);
    EXPECT_TRUE(check.IsValid());
    EXPECT_FALSE(check.starKnown);
    EXPECT_EQ(form.starName, "V1234 CYG");
    // In JD mode the time is stored to a tenth of a day instead of the usual four decimals.
    EXPECT_EQ(BuildObservation(form).jdPrecision, 1);
}

// The second argument of RememberStarData tells whether charts are in use. It decides whether an
// empty chart field leaves the remembered chart alone or erases it.
TEST_F(ObservationFormTest, RemembersTheStarsDefaultsPerTypeAndBand)
{
    ObservationForm form = Camera();
    form.chart = "X123AB";
    form.comparisonStar = "000-BBB-123";
    form.comparisonMagnitude = "12.1";
    form.checkStar = "000-BBB-124";
    form.checkMagnitude = "12.5";
    ASSERT_TRUE(CheckObservationForm(form, Now).IsValid());
    RememberStarData(BuildObservation(form), true);
    EXPECT_EQ(Remembered(STARDATA_CHART), "X123AB");
    EXPECT_EQ(Remembered(STARDATA_CAMERA_COMP), "000-BBB-123");
    // Comparison magnitudes are kept for each band, since the same star has a different brightness
    // in each filter.
    EXPECT_EQ(Remembered(STARDATA_COMP_MAG, "V"), "12.1");
    EXPECT_EQ(Remembered(STARDATA_CAMERA_CHECK), "000-BBB-124");
    EXPECT_EQ(Remembered(STARDATA_CHECK_MAG, "V"), "12.5");

    // An estimate made without charts in use never erases the star's chart;
    // one made with them, and an empty chart field, does.
    ObservationForm visual = Visual();
    visual.firstComparison = "110";
    ASSERT_TRUE(CheckObservationForm(visual, Now).IsValid());
    RememberStarData(BuildObservation(visual), false);
    EXPECT_EQ(Remembered(STARDATA_CHART), "X123AB");
    EXPECT_EQ(Remembered(STARDATA_VISUAL_COMP), "110");
    // The second comparison star was left empty, so no entry exists for it.
    EXPECT_EQ(Remembered(STARDATA_VISUAL_CHECK), "(none)");
    RememberStarData(BuildObservation(visual), true);
    EXPECT_EQ(Remembered(STARDATA_CHART), "(none)");
}
