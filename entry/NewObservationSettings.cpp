// The settings of the observation entry dialog kept on the "New Observation" page.
#include "entry/NewObservationSettings.h"

#include "app/VConfig.h"

// Moves the entry dialog's settings between VConfig and the struct's fields: Load fills all seven,
// Save writes back five, and SaveFastInput stores its one flag without needing an instance.
void NewObservationSettings::Load()
{
    const VConfig& config = VConfig::Get();
    autoDateAdvance = config.Read(cfg::AutoDateAdvance);
    autoScope = config.Read(cfg::AutoScope);
    askChart = config.Read(cfg::AskChart);
    imagerInComment = config.Read(cfg::ImagerInComment);
    timeSet = static_cast<int>(config.Read(cfg::TimeSet));
    useCharts = config.Read(cfg::UseCharts);
    fastInput = config.Read(cfg::FastInput);
}

// The fast input key is left out, so saving the page cannot overwrite a choice the dialog has
// stored meanwhile.
void NewObservationSettings::Save() const
{
    VConfig& config = VConfig::Get();
    config.Write(cfg::AutoDateAdvance, autoDateAdvance);
    config.Write(cfg::AutoScope, autoScope);
    config.Write(cfg::AskChart, askChart);
    config.Write(cfg::ImagerInComment, imagerInComment);
    config.Write(cfg::TimeSet, static_cast<long>(timeSet));
}

void NewObservationSettings::SaveFastInput(bool on)
{
    VConfig::Get().Write(cfg::FastInput, on);
}
