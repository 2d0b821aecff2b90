// The observations a report leaves out because their stars are not in the catalogue yet.
#pragma once

#include "report/ReportMaker.h"

// The observer's observations in the request's interval whose stars an import
// created for names it did not know (source "I"): no report carries them
// until the star list gives those stars their designation and type.
long ObservationsOfImportedStars(const ReportRequest& request);

// What the report dialog says about them (translated), ending in the question
// whether to open the star list to complete them; empty for none.
wxString LeftOutMessage(long count);
