// Brings the settings and data of an older release forward, once per release change.
#pragma once

#include <wx/string.h>

class BasePercentageReporter;

// The release this program is; written to ProgramRelease once its data is upgraded.
inline constexpr const char* CurrentRelease = "3.0.0";

// The position of a release in the table of releases ("1.0.0" is 0,
// "3.0.0" is 16), or -1 for a release not in it.
int ReleaseIndex(const wxString& release);

// The release at that index ("2.1.1"), or an empty text.
wxString ReleaseText(int index);

// Reads ProgramRelease and returns the index of the release to upgrade
// from, or -1 when there is nothing to do (a fresh installation, the current
// release, an unknown release).
int PreviousRelease();

// Writes the current release to ProgramRelease: the next start upgrades nothing.
void RecordCurrentRelease();

// The copy of tessel.db kept before the upgrade changes it ("tessel.db.before-3.0.0").
wxString DatabaseCopyPath();
// The name that copy has while it is written (a leftover of a copy cut short).
wxString UpgradeCopyInProgress();

// Imports the flat files of the releases before the database (stars, charts,
// instruments, observations) and moves the settings of release `index`.
// tessel.db is first copied to DatabaseCopyPath(), unless an earlier attempt
// left that copy (it is the state before that attempt); when a table refuses its
// rows the copy is put back, so the database is as it was, and false is
// returned. Only a finished upgrade records the current release, so one that
// failed or was cut short (the program killed) runs again at the next start,
// taking each file that is not in yet. Log lines go to the active log
// (upgrade.log at start-up).
bool UpgradeReleaseData(int index, BasePercentageReporter& progress);

// The settings moves of releases 2.0.1 to 3.0.0 (report devices, the
// language file's extension, the decimal separator of station coordinates).
void MoveReleaseSettings(int index);
