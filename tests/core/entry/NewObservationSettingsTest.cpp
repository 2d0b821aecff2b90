// The new-observation settings: strict flags, the time mode read and written back as a digit.
#include "entry/NewObservationSettings.h"

#include "app/VConfig.h"
#include "support/TestEnv.h"

namespace
{
using NewObservationSettingsTest = TesselTest;

// The stored text, "(none)" when the key is missing altogether.
template <class Key>
wxString Stored(const Key& key)
{
    // The qualified call goes straight to the wxFileConfig version, so the test sees the raw text
    // in the configuration and not a value already interpreted by VConfig.
    return VConfig::Get().wxFileConfig::Read(key.name, "(none)");
}
}  // namespace

// A missing key counts as local time, the same as "0". Numbers that are no known mode, such as 7
// and -1, fall to JD.
TEST_F(NewObservationSettingsTest, TimeModeReadsLocalUtOrElseJd)
{
    const struct
    {
        const char* stored;  // nullptr: key missing
        int mode;
    } cases[] = {
        {nullptr, NewObservationSettings::TIME_LOCAL}, {"0", NewObservationSettings::TIME_LOCAL},
        {"2", NewObservationSettings::TIME_UT},        {"1", NewObservationSettings::TIME_JD},
        {"7", NewObservationSettings::TIME_JD},        {"-1", NewObservationSettings::TIME_JD},
    };
    for (const auto& c : cases)
    {
        // Removes what the previous row wrote; without this a row with a missing key would read
        // the old value.
        VConfig::Get().DeleteEntry(cfg::TimeSet.name);
        if (c.stored)
            VConfig::Get().Write(cfg::TimeSet.name, c.stored);
        NewObservationSettings settings;
        settings.Load();
        EXPECT_EQ(settings.timeSet, c.mode) << (c.stored ? c.stored : "(missing)");
    }
}

// The comparison is exact, including case: "yes" and "1" both read as off.
TEST_F(NewObservationSettingsTest, FlagsAreOnOnlyWhenExactlyYes)
{
    VConfig& config = VConfig::Get();
    config.Write(cfg::AutoDateAdvance, true);
    // Writing under the key's name stores this text as it is, whereas writing a bool through the
    // key itself stores the proper spelling.
    config.Write(cfg::AutoScope.name, "yes");
    config.Write(cfg::AskChart, true);
    config.Write(cfg::ImagerInComment.name, "1");
    NewObservationSettings settings;
    settings.Load();
    EXPECT_TRUE(settings.autoDateAdvance);
    EXPECT_FALSE(settings.autoScope);
    EXPECT_TRUE(settings.askChart);
    EXPECT_FALSE(settings.imagerInComment);
}

// Load turns odd texts into settings, and Save writes those settings out in their standard form.
// The mode 7 is therefore loaded as JD and comes back as "1", "yes" becomes "No", and keys that
// were missing are created as "No".
TEST_F(NewObservationSettingsTest, SavingUnchangedSettingsRewritesEveryKey)
{
    VConfig& config = VConfig::Get();
    config.Write(cfg::TimeSet, 7L);
    config.Write(cfg::AutoScope.name, "yes");
    config.Write(cfg::AskChart, true);
    // AutoDateAdvance and ImagerInComment are missing.
    NewObservationSettings settings;
    settings.Load();
    settings.Save();
    EXPECT_EQ(Stored(cfg::TimeSet), "1");
    EXPECT_EQ(Stored(cfg::AutoScope), "No");
    EXPECT_EQ(Stored(cfg::AskChart), "Yes");
    EXPECT_EQ(Stored(cfg::AutoDateAdvance), "No");
    EXPECT_EQ(Stored(cfg::ImagerInComment), "No");
}

TEST_F(NewObservationSettingsTest, SavedSettingsLoadAgain)
{
    NewObservationSettings saved;
    saved.autoDateAdvance = true;
    saved.imagerInComment = true;
    saved.timeSet = NewObservationSettings::TIME_UT;
    saved.Save();
    // The raw text is checked as well, because matching mistakes in Save and Load would cancel out
    // in the round trip below.
    EXPECT_EQ(Stored(cfg::TimeSet), "2");
    EXPECT_EQ(Stored(cfg::AutoDateAdvance), "Yes");

    NewObservationSettings loaded;
    loaded.Load();
    EXPECT_TRUE(loaded.autoDateAdvance);
    EXPECT_FALSE(loaded.autoScope);
    EXPECT_FALSE(loaded.askChart);
    EXPECT_TRUE(loaded.imagerInComment);
    EXPECT_EQ(loaded.timeSet, NewObservationSettings::TIME_UT);
}

// Save must leave the fast input and chart keys alone, although Load reads them into the same
// object.
TEST_F(NewObservationSettingsTest, TheDialogsOwnKeysAreLeftToTheirOwners)
{
    NewObservationSettings::SaveFastInput(true);
    VConfig::Get().Write(cfg::UseCharts, true);
    // Deliberately not loaded: if Save wrote the two keys as well, this object's defaults would
    // replace the values set above.
    NewObservationSettings settings;
    settings.Save();
    EXPECT_EQ(Stored(cfg::FastInput), "Yes");
    EXPECT_EQ(Stored(cfg::UseCharts), "Yes");
    const NewObservationSettings loaded = NewObservationSettings::Loaded();
    EXPECT_TRUE(loaded.fastInput);
    EXPECT_TRUE(loaded.useCharts);
}
