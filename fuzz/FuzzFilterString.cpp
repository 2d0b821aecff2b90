// Fuzz target: the observation filter string (as stored in a profile or
// passed to the report), the interval it selects and the star condition it
// makes, tested against stars of the input's own naming.
#include "FuzzSupport.h"
#include "browse/BrowserInterval.h"
#include "browse/FilterRecord.h"
#include "db/StarCondition.h"

#include <cmath>

namespace
{
// `after` is `before` plus 0.00005, within the six decimals written and the
// precision of a double (a text such as "1e999" reads as no finite date).
bool Nudged(double before, double after)
{
    return !std::isfinite(before) || std::fabs(after - before - 0.00005) < 1e-6 + 1e-14 * std::fabs(before);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Initialize();
    fuzz::IsolateSettings();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const wxString input = fuzz::Text(data, size);
    const wxString filter = input.BeforeFirst('\n');
    FilterRecord record;
    // A filter of known modes reads back what it writes; only the dates move
    // by the 0.00005 day the text form adds to them. (A half of an unknown
    // mode is left out of the text.)
    if (record.Parse(filter) && (record.dateMode == FILTER_BY_CATEGORY || record.dateMode == FILTER_BETWEEN_DATES) &&
        record.starMode >= FILTER_BY_NAME && record.starMode <= FILTER_BY_TYPES)
    {
        FilterRecord again;
        again.Parse(record.Encode());
        fuzz::Require(again.dateMode == record.dateMode && again.starMode == record.starMode &&
                      again.starCondition == record.starCondition);
        if (record.dateMode == FILTER_BETWEEN_DATES)
            fuzz::Require(Nudged(record.fromJd, again.fromJd) && Nudged(record.toJd, again.toJd));
        else
            fuzz::Require(again.dateCategory == record.dateCategory);
    }
    record.SetShowingDefaults();
    record.BuildStarCondition();
    BrowserInterval interval;
    interval.SelectFilter(filter);

    const StarCondition condition(interval.starCondition);
    const wxString star = input.AfterFirst('\n');
    condition.Matches(star.BeforeFirst('|'), star.AfterFirst('|').BeforeFirst('|'), star.AfterLast('|'));
    condition.Matches(wxEmptyString, "?", wxEmptyString);
    BaseType(star);
    return 0;
}
