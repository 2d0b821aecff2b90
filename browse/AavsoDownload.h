// Reads a file of the AAVSO's data download (what its database hands out for
// a star) as points to lay over the observer's own light curve; the file is
// only read, nothing of it is stored.
#pragma once

#include <wx/string.h>

#include <vector>

struct DownloadedObservation
{
    double jd = 0;
    double magnitude = 0;
    bool fainter = false;    // "<" before the magnitude
    bool uncertain = false;  // ":" after it
    double error = 0;        // the observer's uncertainty; 0 when none
    wxString band;
    wxString observer;
};

struct DownloadedFile
{
    std::vector<DownloadedObservation> observations;
    int skipped = 0;  // lines other than the header that hold no JD and magnitude
};

// Comma-, tab- or blank-separated text (the first line's separator counts)
// with one header row; fields in order JD, Magnitude, Uncertainty, HQ
// Uncertainty, Band, Observer Code, ... (quoted fields as in CSV; further
// columns tolerated).
DownloadedFile ReadAavsoDownload(const wxString& text);
