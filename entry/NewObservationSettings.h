// The settings of the observation entry dialog kept on the "New Observation" page.
#pragma once

struct NewObservationSettings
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

    // A time mode stored as anything but 0 or 2 reads as JD, as older
    // releases treated it.
    void Load();
    // Writes every key.
    void Save() const;
};
