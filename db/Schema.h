// The tables of tessel.db, created in their fixed order when missing.
#pragma once

class wxSQLite3Database;

// Creates each missing table (prefs, star, instrument, stardata, alias,
// observation) and writes db_version "1" right after creating prefs. Tables
// that exist are left as they are.
void CreateMissingTables(wxSQLite3Database& db);
