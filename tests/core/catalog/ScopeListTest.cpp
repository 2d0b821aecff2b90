// The Instruments page's table work: adding once per name, ticking, and what Remove may do.
#include "app/CurrentObserver.h"
#include "catalog/ScopeList.h"
#include "db/Database.h"
#include "db/ObservationDb.h"
#include "db/VScopeDb.h"
#include "support/NewObservation.h"
#include "support/TestEnv.h"

namespace
{
class ScopeListTest : public TesselTest
{
protected:
    ScopeListTest() { SetCurrentObserver("ABC"); }

    // Leaves the id, the observer and the status at their defaults, so a test can see that
    // AddScope fills them in.
    static VScope Scope(const wxString& name, int type = SCOPE_REFLECTOR, const wxString& parameter = "200/1000")
    {
        VScope scope;
        scope.name = name;
        scope.type = type;
        scope.parameter = parameter;
        return scope;
    }

};
}  // namespace

TEST_F(ScopeListTest, ANameIsAddedOncePerObserverAndInUse)
{
    VScope dob = Scope("Dob");
    ASSERT_EQ(AddScope(dob), ScopeAddResult::Added);
    // AddScope writes the new id back into the scope it was given, and later calls rely on that
    // id.
    EXPECT_GT(dob.id, 0);
    const VScope stored = VScopeDb::Get().GetById(dob.id);
    EXPECT_EQ(stored.observer, "ABC");
    EXPECT_EQ(stored.status, SCOPE_IN_USE);

    // Type and parameter differ from the first instrument, so the name alone, within one observer,
    // makes it a duplicate.
    VScope again = Scope("Dob", SCOPE_REFRACTOR, "80/400");
    EXPECT_EQ(AddScope(again), ScopeAddResult::Duplicate);
    // A refused instrument is not given the id of the one already stored; it stays at -1, the mark
    // of an unsaved one.
    EXPECT_EQ(again.id, -1);
    EXPECT_EQ(VScopeDb::Get().List().size(), 1u);

    // Another observer may use the same name.
    VScope theirs = Scope("Dob");
    // The second argument takes the place of the current observer, ABC, both for the name check
    // and for the stored row.
    EXPECT_EQ(AddScope(theirs, "XYZ"), ScopeAddResult::Added);
    EXPECT_EQ(VScopeDb::Get().GetById(theirs.id).observer, "XYZ");
}

TEST_F(ScopeListTest, TickingSetsTheStatusOfThatInstrumentOnly)
{
    VScope first = Scope("Twin");
    VScope second = Scope("Other");
    ASSERT_EQ(AddScope(first), ScopeAddResult::Added);
    ASSERT_EQ(AddScope(second), ScopeAddResult::Added);
    // The result is 1 when the instrument was changed. The first one is read afterwards to show
    // that the update is limited to a single id.
    EXPECT_EQ(SetScopeInUse(second.id, false), 1);
    EXPECT_EQ(VScopeDb::Get().GetById(second.id).status, SCOPE_NOT_IN_USE);
    EXPECT_EQ(VScopeDb::Get().GetById(first.id).status, SCOPE_IN_USE);
    EXPECT_EQ(SetScopeInUse(second.id, true), 1);
    EXPECT_EQ(VScopeDb::Get().GetById(second.id).status, SCOPE_IN_USE);
    // An id that does not exist is reported as -1, so a caller can tell it from a change that was
    // made.
    EXPECT_EQ(SetScopeInUse(999, true), -1);
}

TEST_F(ScopeListTest, ObservationsCountAsScopeOrImagerOfTheObserverOnly)
{
    VScope dob = Scope("Dob");
    VScope cam = Scope("Cam", SCOPE_CCD, "BVRI");
    VScope spare = Scope("Spare");
    ASSERT_EQ(AddScope(dob), ScopeAddResult::Added);
    ASSERT_EQ(AddScope(cam), ScopeAddResult::Added);
    ASSERT_EQ(AddScope(spare), ScopeAddResult::Added);
    // This observation counts for two instruments: for dob as the telescope and for cam as the
    // imager. Together with the next one, dob is used 2 times and cam once.
    NewObservation().Magnitude(9.5).Scope(dob.id).Imager(cam.id).Add();
    NewObservation().Magnitude(9.5).Scope(dob.id).Imager(-1).Add();
    NewObservation().Observer("XYZ").Magnitude(9.5).Scope(spare.id).Imager(-1).Add();  // the same id under another code is not this observer's use

    EXPECT_EQ(ObservationDb::Get().CountWithInstrument(dob.id), 2);
    EXPECT_EQ(ObservationDb::Get().CountWithInstrument(cam.id), 1);
    EXPECT_EQ(ObservationDb::Get().CountWithInstrument(spare.id), 0);
    EXPECT_EQ(ObservationDb::Get().CountWithInstrument(spare.id, "XYZ"), 1);

    // An instrument with observations is only retired, because they refer to it by id. Use as an
    // imager is enough for that, as cam shows. The spare one may go, since its only observation
    // belongs to XYZ. The naked eye is refused whatever its use.
    EXPECT_EQ(CheckRemoval(dob), ScopeRemoval::Retire);
    EXPECT_EQ(CheckRemoval(cam), ScopeRemoval::Retire);
    EXPECT_EQ(CheckRemoval(spare), ScopeRemoval::Delete);
    EXPECT_EQ(CheckRemoval(VScope::NakedEye("ABC")), ScopeRemoval::Refused);
}
