// The tables of tessel.db, created in their fixed order when missing.
#pragma once

class wxSQLite3Database;

// Creates each missing table (prefs, star, instrument, stardata, alias,
// observation) and writes db_version "2" right after creating prefs; tables
// that exist are left as they are. Then adds the missing indexes and moves a
// version "1" file to "2". Other versions are kept.
void CreateMissingTables(wxSQLite3Database& db);

// True when every table and index is there and the file is not a version "1"
// file: opening such a file writes nothing, so a write-protected database
// can still be read.
bool SchemaIsComplete(wxSQLite3Database& db);
// True when every table is there (a version "1" file without its indexes
// counts): what a database must have to be read at all.
bool TablesExist(wxSQLite3Database& db);
