// Brings the flat files of the releases before the database into the tables.
#pragma once

#include <wx/string.h>

class BasePercentageReporter;

// Each operation imports its file into its empty table: the file is renamed
// to its name followed by ".backup" (replacing an older backup) and read from
// there, in one transaction, reporting progress and writing its lines to the
// active log. Nothing happens when the table already holds rows or the file
// is missing; a second run therefore does nothing. True unless the database
// refused the rows (then the table is left as it was).

// stars.db in `folder`: record i becomes star i + 1, the name in upper case,
// Harvard "9999+99" stored empty.
bool UpgradeLegacyStars(const wxString& folder, BasePercentageReporter& progress);
// chart.db in `folder`: the first chart of each known star, converted.
bool UpgradeLegacyCharts(const wxString& folder, BasePercentageReporter& progress);
// <code>.scope in `folder`, for each observer code of `users` (three
// characters each) that has no instrument yet.
bool UpgradeLegacyScopes(const wxString& folder, const wxString& users, BasePercentageReporter& progress);
// <code>*.arch, then <code>.obs in `folder`, for each observer of `users`
// without observations: unknown stars are added (source "U"), scopes found by
// name among the observer's instruments, magnitudes, charts, remarks letters
// and bands converted.
bool UpgradeLegacyObservations(const wxString& folder, const wxString& users, BasePercentageReporter& progress);

// The name of a file once the upgrade has read it.
wxString LegacyBackupName(const wxString& path);
