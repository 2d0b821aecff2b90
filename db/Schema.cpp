// The schema of tessel.db.
#include "db/Schema.h"

#include <wx/wxsqlite3.h>

namespace
{
struct TableDef
{
    const char* name;
    const char* create;
};

// In this order; the declared types are part of the schema text kept in the file.
const TableDef Tables[] = {
    {"prefs",
     "CREATE TABLE IF NOT EXISTS `prefs` (`id` varchar(64) NOT NULL,`value` varchar(255) NOT NULL)"},
    {"star",
     "CREATE TABLE IF NOT EXISTS `star` (`id` int(11) NOT NULL,`name` varchar(64) NOT NULL,"
     "`harvard` varchar(8) DEFAULT NULL,`auid` varchar(12) DEFAULT NULL,`type` varchar(12) DEFAULT NULL,"
     "`source` varchar(1) DEFAULT 'U' NOT NULL,PRIMARY KEY (`id`))"},
    {"instrument",
     "CREATE TABLE IF NOT EXISTS `instrument` (`id` int(11) NOT NULL,`observer` varchar(8) NOT NULL,"
     "`name` varchar(64) NOT NULL,`type` int(11) NOT NULL,`status` int(11) NOT NULL DEFAULT '0',"
     "`parameter` varchar(64) DEFAULT NULL,`product` varchar(128) DEFAULT NULL,PRIMARY KEY (`id`))"},
    {"stardata",
     "CREATE TABLE IF NOT EXISTS `stardata` (`id` int(11) NOT NULL REFERENCES star(`id`) ON DELETE RESTRICT,"
     "`type` int(11) NOT NULL,`subtype` varchar(16) DEFAULT NULL,`value` varchar(128) DEFAULT NULL)"},
    {"alias",
     "CREATE TABLE IF NOT EXISTS `alias` (`alias` varchar(64) NOT NULL,"
     "`id` int(11) NOT NULL REFERENCES star(`id`) ON DELETE RESTRICT, PRIMARY KEY (`alias`))"},
    {"observation",
     "CREATE TABLE IF NOT EXISTS `observation` (`id` int(11) NOT NULL,`observer` varchar(8) NOT NULL,"
     "`status` int(2) NOT NULL,`type` int(1) NOT NULL,"
     "`star` int(11) NOT NULL REFERENCES star(`id`) ON DELETE RESTRICT,`jd` double NOT NULL,"
     "`jdprec` int(1) DEFAULT NULL,`magnitude` double NOT NULL,`mgprec` int(1) DEFAULT NULL,"
     "`mgerror` double DEFAULT NULL,`color` varchar(3) DEFAULT NULL,`transformed` tinyint(1) DEFAULT NULL,"
     "`differential` tinyint(1) DEFAULT NULL,"
     "`scope` int(11) NOT NULL REFERENCES instrument(`id`) ON DELETE RESTRICT,"
     "`instrument` int(11) DEFAULT NULL REFERENCES instrument(`id`) ON DELETE RESTRICT,"
     "`chart` varchar(32) DEFAULT NULL,`comp` varchar(64) DEFAULT NULL,`comp_check` varchar(64) DEFAULT NULL,"
     "`comp_mg` varchar(64) DEFAULT NULL,`check_mg` varchar(64) DEFAULT NULL,`airmass` varchar(16) DEFAULT NULL,"
     "`group` int(6) DEFAULT NULL,`visual_flags` varchar(24) DEFAULT NULL,`remarks` varchar(64) DEFAULT NULL,"
     "`fainter_flag` tinyint(1) NOT NULL,`uncertain_flag` tinyint(1) NOT NULL, PRIMARY KEY (`id`))"},
};

// Version 2 adds an index for every lookup by value, so that no lookup has to
// read a whole table; the table statements above stay those of version 1.
const char* const SchemaVersion = "2";
const char* const Indexes[] = {
    "CREATE INDEX IF NOT EXISTS `star_name` ON `star` (`name`)",
    // Prefix searches (LIKE) can use only an index of the same, case-blind collation.
    "CREATE INDEX IF NOT EXISTS `star_name_nocase` ON `star` (`name` COLLATE NOCASE)",
    "CREATE INDEX IF NOT EXISTS `alias_nocase` ON `alias` (`alias` COLLATE NOCASE)",
    "CREATE INDEX IF NOT EXISTS `alias_star` ON `alias` (`id`)",
    "CREATE INDEX IF NOT EXISTS `observation_observer_jd` ON `observation` (`observer`,`jd`)",
    "CREATE INDEX IF NOT EXISTS `observation_star` ON `observation` (`star`)",
    "CREATE INDEX IF NOT EXISTS `stardata_key` ON `stardata` (`id`,`type`,`subtype`)",
    "CREATE INDEX IF NOT EXISTS `instrument_observer_name` ON `instrument` (`observer`,`name`)",
};
}  // namespace

namespace
{
void CreateMissingParts(wxSQLite3Database& db)
{
    for (const TableDef& table : Tables)
    {
        if (db.TableExists(table.name))
            continue;
        db.ExecuteUpdate(table.create);
        if (wxString(table.name) == "prefs")
            db.ExecuteUpdate(wxString::Format("insert into prefs(id,value) values('db_version','%s')", SchemaVersion));
    }
    // A version 1 file is brought forward.
    for (const char* index : Indexes)
        db.ExecuteUpdate(index);
    db.ExecuteUpdate(
        wxString::Format("update prefs set value='%s' where id='db_version' and value='1'", SchemaVersion));
}
}  // namespace

bool TablesExist(wxSQLite3Database& db)
{
    for (const TableDef& table : Tables)
    {
        if (!db.TableExists(table.name))
            return false;
    }
    return true;
}

bool SchemaIsComplete(wxSQLite3Database& db)
{
    if (!TablesExist(db))
        return false;
    const int indexes = db.ExecuteScalar(
        "select count(*) from sqlite_master where type='index' and name in ('star_name','star_name_nocase',"
        "'alias_nocase','alias_star','observation_observer_jd','observation_star','stardata_key',"
        "'instrument_observer_name')");
    if (indexes != static_cast<int>(sizeof Indexes / sizeof Indexes[0]))
        return false;
    return db.ExecuteScalar("select count(*) from prefs where id='db_version' and value='1'") == 0;
}

void CreateMissingTables(wxSQLite3Database& db)
{
    // One transaction: a new file costs one write to disk, and an interrupted
    // upgrade leaves the file as it was, to be brought forward at the next open.
    db.Begin();
    try
    {
        CreateMissingParts(db);
        db.Commit();
    }
    catch (const wxSQLite3Exception&)
    {
        try
        {
            db.Rollback();
        }
        catch (const wxSQLite3Exception&)
        {
        }
        throw;
    }
}
