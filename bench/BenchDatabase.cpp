// Filling the benchmark database.
#include "bench/BenchDatabase.h"

#include "db/Database.h"

namespace
{
// Cache size and foreign key checks belong to a connection, not to the file, so they are read from
// Tessel's own connection while it is open. The bare loops can then run under the same conditions.
SqliteSettings TesselSettings()
{
    wxSQLite3Database& db = GetDatabase();
    SqliteSettings settings;
    settings.cacheSize = db.ExecuteScalar("PRAGMA cache_size");
    settings.foreignKeys = db.ExecuteScalar("PRAGMA foreign_keys");
    return settings;
}

void InsertInstruments(BareDb& db)
{
    db.Exec(std::string("insert into instrument(id,observer,name,type,status,parameter,product) values"
                        "(1,'") + BenchObserver + "','Dobson 8\"',3,1,'200/1200','')," + "(2,'" + BenchObserver +
            "','ST-8',7,1,'','')");
}

void InsertCatalogue(BareDb& db, const BenchSize& size)
{
    BareStmt star(db, "insert into star(id,name,harvard,auid,type,source) values(?1,?2,?3,?4,?5,'F')");
    BareStmt chart(db, "insert into stardata(id,type,subtype,value) values(?1,0,'',?2)");
    for (int id = 1; id <= size.catalogue; ++id)
    {
        // The texts stay in named locals until Run has finished, so the bindings hold whether or
        // not Bind copies them.
        const std::string name = CatalogueName(id);
        const std::string harvard = CatalogueHarvard(id);
        const std::string auid = CatalogueAuid(id);
        const std::string type = CatalogueType(id);
        star.Bind(1, id);
        star.Bind(2, name);
        star.Bind(3, harvard);
        star.Bind(4, auid);
        star.Bind(5, type);
        star.Run();
        if (IsObserved(id, size))
        {
            const std::string value = ChartOf(id);
            chart.Bind(1, id);
            chart.Bind(2, value);
            chart.Run();
        }
    }
}

void InsertObservations(BareDb& db, const BenchSize& size)
{
    std::vector<ObsRow> batch;
    const int batchSize = 50000;
    // Rows are made and stored in batches, so memory holds at most 50,000 of them. With 120,000
    // observations the batches start at ids 1, 50001 and 100001, and the inner limit on
    // size.observations cuts the last one to 20,000 rows.
    for (int first = 1; first <= size.observations; first += batchSize)
    {
        batch.clear();
        for (int id = first; id < first + batchSize && id <= size.observations; ++id)
            batch.push_back(MakeObservation(id, size));
        BareInsertMany(db, batch);
    }
}
}  // namespace

SqliteSettings BuildDatabase(const BenchSize& size, const std::string& path)
{
    // This comes first because opening Tessel's connection creates the tables that the inserts
    // below need.
    const SqliteSettings settings = TesselSettings();
    CloseDatabase();

    BareDb db(path);
    // A large page cache for the build only: it is no part of any measurement.
    db.Exec("PRAGMA cache_size=-524288");
    // One transaction spans the instruments and the whole catalogue. Without it SQLite would
    // commit each insert on its own, which is far slower.
    db.Exec("begin transaction");
    InsertInstruments(db);
    InsertCatalogue(db, size);
    db.Exec("commit transaction");
    InsertObservations(db, size);
    return settings;
}
