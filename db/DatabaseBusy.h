// Another program writing to tessel.db at the same time.
#pragma once

// How long a change waits for another program (a second Tessel, another
// user) that is writing to the same file before it fails as busy.
inline constexpr int DatabaseBusyMilliseconds = 5000;

// True when another connection is writing to the database right now, so
// that a change of ours fails as busy. Asks without waiting; false when the
// database cannot be opened at all or is in a transaction of ours.
bool IsDatabaseBusy();
