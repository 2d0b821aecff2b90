// The settings of the observation entry dialog kept on the "New Observation" page.
#include "entry/NewObservationSettings.h"

#include "app/VConfig.h"

void NewObservationSettings::Load()
{
    const VConfig& config = VConfig::Get();
    autoDateAdvance = config.Read(cfg::AutoDateAdvance);
    autoScope = config.Read(cfg::AutoScope);
    askChart = config.Read(cfg::AskChart);
    imagerInComment = config.Read(cfg::ImagerInComment);
    const long stored = config.Read(cfg::TimeSet);
    timeSet = stored == TIME_LOCAL || stored == TIME_UT ? static_cast<int>(stored) : TIME_JD;
}

void NewObservationSettings::Save() const
{
    VConfig& config = VConfig::Get();
    config.Write(cfg::AutoDateAdvance, autoDateAdvance);
    config.Write(cfg::AutoScope, autoScope);
    config.Write(cfg::AskChart, askChart);
    config.Write(cfg::ImagerInComment, imagerInComment);
    const long mode = timeSet == TIME_LOCAL || timeSet == TIME_UT ? timeSet : TIME_JD;
    config.Write(cfg::TimeSet, mode);
}
