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
    wxString star;  // the "Star Name" column's, when the file has one
};

struct DownloadedFile
{
    std::vector<DownloadedObservation> observations;
    int skipped = 0;  // lines other than the header that hold no JD and magnitude
};

// Comma-, tab- or blank-separated text (the first line's separator counts)
// with one header row; fields in order JD, Magnitude, Uncertainty, HQ
// Uncertainty, Band, Observer Code, ... (quoted fields as in CSV; further
// columns tolerated, a "Star Name" column read wherever the header has it).
DownloadedFile ReadAavsoDownload(const wxString& text);

// The first star name of the file that is not `star` (case aside), empty when
// every observation names it or none names any.
wxString OtherStarOf(const DownloadedFile& file, const wxString& star);
