// Another program writing to tessel.db at the same time.
#pragma once

// True when another program (a second Tessel, another user) is writing to
// the database right now, so that a change of ours fails as busy. Asks
// through a connection of its own, without waiting; false when the file
// cannot be opened at all.
bool IsDatabaseBusy();
