// The kinds of dates an AAVSO file may hold besides the Julian Date.
#pragma once

#include <wx/string.h>

// A #DATE=EXCEL date: the text a spreadsheet's NOW() prints, month/day/year
// and the time in UT ("12/31/2007 12:59:59 a.m.", seconds optional, a 24-hour
// time without a.m./p.m.), or the spreadsheet's serial number of days since
// 1899-12-30. Gives the JD and the decimals that keep its precision (5 with
// seconds, 4 without); false when the text is neither.
bool ReadExcelDate(const wxString& text, double& jd, int& decimals);
