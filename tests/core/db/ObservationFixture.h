// A fresh database with a current observer, and quick ways to fill the star and observation tables.
#pragma once

#include "app/CurrentObserver.h"
#include "db/Database.h"
#include "db/ObservationDb.h"
#include "db/VScopeDb.h"
#include "support/NewStar.h"
#include "support/TestEnv.h"

class ObservationFixture : public TesselTest
{
protected:
    ObservationFixture() { SetCurrentObserver("ABC"); }
    ~ObservationFixture() override
    {
        ObservationDb::Destroy();
        VScopeDb::Destroy();
    }

    ObservationDb& table = Fresh();

    // The table singletons, and the reach table in particular, must not leak between tests.
    static ObservationDb& Fresh()
    {
        ObservationDb::Destroy();
        VScopeDb::Destroy();
        return ObservationDb::Get();
    }

    static Observation Make(int star, double jd, double magnitude = 10.0, const wxString& observer = wxEmptyString,
                            const wxString& colour = wxEmptyString)
    {
        Observation o;
        o.type = OBS_VISUAL;
        o.observer = observer;
        o.star = star;
        o.jd = jd;
        o.jdPrecision = 4;
        o.magnitude = magnitude;
        o.magnitudePrecision = 1;
        o.colour = colour;
        o.scope = 1;
        return o;
    }

    // Stores the observation and returns its id.
    int Store(Observation o)
    {
        const int id = table.Insert(o);
        EXPECT_GT(id, 0);
        return id;
    }
};
