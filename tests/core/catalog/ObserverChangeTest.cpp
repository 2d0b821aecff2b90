// Making an observer current: same code without force changes nothing.
#include "catalog/ObserverChange.h"

#include "app/CurrentObserver.h"
#include "app/VConfig.h"
#include "db/VScopeDb.h"
#include "support/TestEnv.h"

using ObserverChangeTest = TesselTest;

TEST_F(ObserverChangeTest, NewCodeBecomesCurrentAndIsRemembered)
{
    // The test stores no instrument beforehand, so no parameters are there to warn about. The
    // change must reach two places: the current observer the program works with, and the LastUser
    // setting.
    const ObserverChange change = ChangeObserver("ABC", false);
    EXPECT_TRUE(change.changed);
    EXPECT_EQ(change.warning, ReachWarning::None);
    EXPECT_EQ(GetCurrentObserver(), "ABC");
    EXPECT_EQ(VConfig::Get().Read(cfg::LastUser), "ABC");
}

TEST_F(ObserverChangeTest, SameCodeWithoutForceDoesNotRewriteTheSetting)
{
    // Makes ABC current first, so that the call after the marker is a true repeat.
    ChangeObserver("ABC", false);
    // A marker shows whether the setting is written again.
    VConfig::Get().Write(cfg::LastUser, "marker");
    EXPECT_FALSE(ChangeObserver("ABC", false).changed);
    EXPECT_EQ(VConfig::Get().Read(cfg::LastUser), "marker");

    // Force runs the whole change even for the code that is already current, so LastUser goes from
    // "marker" back to "ABC".
    EXPECT_TRUE(ChangeObserver("ABC", true).changed);
    EXPECT_EQ(VConfig::Get().Read(cfg::LastUser), "ABC");
}

TEST_F(ObserverChangeTest, AnObserverFromElsewhereGetsTheNakedEye)
{
    // Settings brought from another machine: a telescope, but no naked eye.
    VScope telescope;
    telescope.observer = "XYZ";
    telescope.name = "C8";
    telescope.type = SCOPE_SCT;
    telescope.status = SCOPE_IN_USE;
    telescope.parameter = "203/2032";
    ASSERT_EQ(VScopeDb::Get().Insert(telescope), 1);

    ChangeObserver("XYZ", false);
    // A stored instrument has an id of 0 or more, so this holds only if the change itself added
    // the naked eye for XYZ.
    EXPECT_GE(VScopeDb::Get().FindByName("n/e", false, "XYZ").id, 0);
    ChangeObserver("XYZ", true);
    // The telescope plus one naked eye make 2. The second, forced change must find the naked eye
    // already there and not add another.
    EXPECT_EQ(VScopeDb::Get().List(ScopeFilter::All, "XYZ").size(), 2u);
}

TEST_F(ObserverChangeTest, AutoscopeSettingPicksTheWarningAboutBadParameters)
{
    VScope bad;
    bad.observer = "ABC";
    bad.name = "Scope";
    bad.type = SCOPE_REFLECTOR;
    ASSERT_GT(VScopeDb::Get().Insert(bad), 0);
    // The instrument is stored without a parameter text, which is what the warning is about. Force
    // matters for the call further down: ABC is current by then, and the change would otherwise
    // stop early.
    EXPECT_EQ(ChangeObserver("ABC", true).warning, ReachWarning::BadParameters);
    VConfig::Get().Write(cfg::AutoScope, true);
    EXPECT_EQ(ChangeObserver("ABC", true).warning, ReachWarning::BadParametersWithAutoScope);
}
