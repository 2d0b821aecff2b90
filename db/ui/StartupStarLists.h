// The star catalogue brought up to the lists shipped with Tessel, at start-up.
#pragma once

class wxWindow;

// Applies the archive's validation and alias lists when they are newer than
// the ones applied last, on a fresh installation too. A progress window
// appears only when there is work to do; the update's lines are appended to
// upgrade.log in the database folder. A list the database would not store is
// reported in a message; a read-only database is left alone.
void RefreshStarListsAtStart(wxWindow* parent);

// Brings the settings and data of an older release forward once: the flat
// files of the releases before the database, the settings moved, with a
// progress window and the lines in upgrade.log. Does nothing on a fresh
// installation or when the release did not change.
void UpgradeFromRelease(wxWindow* parent);
