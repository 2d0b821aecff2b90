// The check for a newer release as the main window runs it: the download on
// a worker thread, the answer shown on the GUI thread.
#pragma once

#include "settings/VersionCheck.h"

class wxWindow;

// An automatic check (start-up) runs unless one is running, and is skipped
// within 24 hours of the last one; it never waits for the server and reports
// nothing but a newer release. A check asked for shows over `parent` that it
// is checking, with Cancel, gives up after `timeoutSeconds` (30 unless given),
// and shows what it found, "up-to-date" and every failure too, over `parent`.
void StartVersionCheck(bool automatic, wxWindow* parent, int timeoutSeconds = 30);
// True while a started check has not handed over its answer yet (a check
// given up on counts until its worker ends).
bool IsVersionCheckRunning();
// At shutdown: no answer is handed over any more.
void FinishVersionCheck();

// What a check found, shown to the observer; a newer release is offered as
// a link to the download page, which is opened only when the observer says so.
void ShowVersionCheckResult(wxWindow* parent, const VersionCheckResult& result, bool automatic);
