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
}  // namespace

void CreateMissingTables(wxSQLite3Database& db)
{
    for (const TableDef& table : Tables)
    {
        if (db.TableExists(table.name))
            continue;
        db.ExecuteUpdate(table.create);
        if (wxString(table.name) == "prefs")
            db.ExecuteUpdate("insert into prefs(id,value) values('db_version','1')");
    }
}
