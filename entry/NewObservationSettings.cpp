// The settings of the observation entry dialog kept on the "New Observation" page.
#include "entry/NewObservationSettings.h"

#include "app/VConfig.h"

void NewObservationSettings::Load()
{
    const VConfig& config = VConfig::Get();
    autoDateAdvance = config.IsOn(cfg::AutoDateAdvance);
    autoScope = config.IsOn(cfg::AutoScope);
    askChart = config.IsOn(cfg::AskChart);
    imagerInComment = config.IsOn(cfg::ImagerInComment);
    const long stored = config.ReadNumber(cfg::TimeSet);
    timeSet = stored == TIME_LOCAL || stored == TIME_UT ? static_cast<int>(stored) : TIME_JD;
}

void NewObservationSettings::Save() const
{
    VConfig& config = VConfig::Get();
    const auto flag = [](bool on) { return on ? "Yes" : "No"; };
    config.Write(cfg::AutoDateAdvance, flag(autoDateAdvance));
    config.Write(cfg::AutoScope, flag(autoScope));
    config.Write(cfg::AskChart, flag(askChart));
    config.Write(cfg::ImagerInComment, flag(imagerInComment));
    const int mode = timeSet == TIME_LOCAL || timeSet == TIME_UT ? timeSet : TIME_JD;
    config.Write(cfg::TimeSet, wxString::Format("%d", mode));
}
