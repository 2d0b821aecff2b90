// Asks for the observations of a special report.
//
// The seam where the observation filter dialog (wxObsFilter) takes over once
// it is part of the program; until then a small dialog asks for the two dates.
#pragma once

#include "report/ReportSelection.h"

class wxWindow;

// Shows the filter with `filter` read into it. On OK, `filter` becomes the
// chosen filter string and `selection` its interval and star condition;
// false (nothing changed) on Cancel.
bool ChooseSpecialFilter(wxWindow* parent, wxString& filter, SpecialSelection& selection);
