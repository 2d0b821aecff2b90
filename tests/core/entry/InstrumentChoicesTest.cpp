// The instrument and band lists offered for visual and camera work.
#include "entry/InstrumentChoices.h"

#include "support/TestEnv.h"

namespace
{
VScope Scope(int id, const wxString& name, int type, int status = SCOPE_IN_USE, const wxString& parameter = "")
{
    VScope scope;
    scope.id = id;
    scope.name = name;
    scope.type = type;
    scope.status = status;
    scope.parameter = parameter;
    return scope;
}

const std::vector<VScope> Instruments = {
    Scope(1, "n/e", SCOPE_UNKNOWN, SCOPE_NOT_IN_USE),
    Scope(2, "Old", SCOPE_REFLECTOR, SCOPE_NOT_IN_USE),
    Scope(3, "T1", SCOPE_REFLECTOR),
    Scope(4, "10x50", SCOPE_BINOCULARS),
    Scope(5, "C1", SCOPE_CCD, SCOPE_IN_USE, "BVRI"),
    Scope(6, "D1", SCOPE_DSLR),
    Scope(7, "T2", SCOPE_SCT),
};

wxString Joined(const wxArrayString& items)
{
    return wxJoin(items, ',');
}
}  // namespace

TEST(InstrumentChoices, CameraWorkPairsEveryTelescopeWithEveryCamera)
{
    const InstrumentChoices choices = BuildInstrumentChoices(Instruments, OBS_CCD, "D1", "");
    EXPECT_EQ(Joined(choices.entries), "T1 + C1,T1 + D1,T2 + C1,T2 + D1");
    // A later match wins.
    EXPECT_EQ(choices.selection, 3);

    const std::vector<VScope> withoutCameras(Instruments.begin(), Instruments.begin() + 4);
    EXPECT_EQ(Joined(BuildInstrumentChoices(withoutCameras, OBS_CCD, "", "").entries), "T1");
}

TEST(InstrumentChoices, VisualWorkOffersNakedEyeAndTelescopesInUse)
{
    InstrumentChoices choices = BuildInstrumentChoices(Instruments, OBS_VISUAL, "T1", "");
    EXPECT_EQ(Joined(choices.entries), "n/e,T1,10x50,T2");
    EXPECT_EQ(choices.selection, 1);

    // Nothing asked for: the last used one, else the naked eye, else the first.
    EXPECT_EQ(BuildInstrumentChoices(Instruments, OBS_VISUAL, "", "T2").selection, 3);
    EXPECT_EQ(BuildInstrumentChoices(Instruments, OBS_VISUAL, "", "").selection, 0);
    EXPECT_EQ(BuildInstrumentChoices(Instruments, OBS_CCD, "", "gone").selection, 0);

    // The instrument of an old observation, no longer in use, is added.
    choices = BuildInstrumentChoices(Instruments, OBS_VISUAL, "Old", "");
    EXPECT_EQ(Joined(choices.entries), "n/e,T1,10x50,T2,Old");
    EXPECT_EQ(choices.selection, 4);
    // A whole camera entry is found as it is, whatever its case.
    EXPECT_EQ(BuildInstrumentChoices(Instruments, OBS_CCD, "t2 + c1", "").selection, 2);
}

TEST(InstrumentChoices, SplitsCameraEntriesOnly)
{
    wxString scope;
    wxString imager;
    SplitInstrumentEntry("T1 + C1", OBS_CCD, scope, imager);
    EXPECT_EQ(scope, "T1");
    EXPECT_EQ(imager, "C1");
    SplitInstrumentEntry("T1 + C1", OBS_VISUAL, scope, imager);
    EXPECT_EQ(scope, "T1 + C1");
    EXPECT_EQ(imager, "");
}

TEST(InstrumentChoices, BandsFollowTheCamerasFilters)
{
    struct Case
    {
        VScope imager;
        const char* bands;
        const char* selection;
    };
    const Case cases[] = {
        {Scope(5, "C1", SCOPE_CCD, SCOPE_IN_USE, "BVRI"), "CR,CV,B,V,R,I", "V"},
        {Scope(5, "C1", SCOPE_CCD, SCOPE_IN_USE, "BRI"), "CR,CV,B,R,I", "B"},
        {Scope(5, "C1", SCOPE_CCD), "CR,CV", "CR"},
        {Scope(6, "D1", SCOPE_DSLR, SCOPE_IN_USE, "rgb"), "r,g,b", "g"},
        // The DSLR's default "CR" is no choice of its: nothing is selected.
        {Scope(6, "D1", SCOPE_DSLR), "r,g,b", "CR"},
        {VScope(), "U,B,V,R,I,r,g,b,CR,CV,J,H,K,Z", "V"},
    };
    for (const Case& c : cases)
    {
        const BandChoices bands = BandsForImager(c.imager);
        EXPECT_EQ(Joined(bands.bands), c.bands) << c.imager.parameter;
        EXPECT_EQ(bands.selection, c.selection);
    }
}
