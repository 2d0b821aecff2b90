// The settings of the observation entry dialog kept on the "New Observation" page.
#pragma once

#include "app/StoredSettings.h"

struct NewObservationSettings : StoredSettings<NewObservationSettings>
{
    // How the observation time is typed; the values are those stored in
    // Features/TimeSet.
    enum TimeMode
    {
        TIME_LOCAL = 0,  // hours/minutes, local time
        TIME_JD = 1,     // Julian Date, tenths of the day
        TIME_UT = 2      // hours/minutes, UT
    };

    bool autoDateAdvance = false;  // the date moves on when the time passes midnight
    bool autoScope = false;        // the instrument is chosen from the magnitude
    bool askChart = false;         // ask for a chart when a star has none
    bool imagerInComment = false;  // CCD: the imager's name goes into the comment
    int timeSet = TIME_LOCAL;
    // Read only: the folder options page sets it.
    bool useCharts = false;  // the dialog has a chart field
    // Kept by the dialog itself (SaveFastInput), not by the page.
    bool fastInput = false;  // the simplified visual form

    // A time mode stored as anything but 0 or 2 reads as JD, as older
    // releases treated it (the range of Features/TimeSet).
    void Load();
    // Writes every key of the page.
    void Save() const;
    static void SaveFastInput(bool on);
};
