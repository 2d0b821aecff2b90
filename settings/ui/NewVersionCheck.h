// The check for a newer release as the main window runs it: the download on
// a worker thread, the answer shown on the GUI thread.
#pragma once

#include "settings/VersionCheck.h"

class wxWindow;

// Starts a check unless one is running. An automatic check (start-up) is
// skipped within 24 hours of the last one and reports nothing but a newer
// release; a check asked for also reports "up-to-date" and every failure.
// Never waits for the server: the answer arrives through the event loop.
void StartVersionCheck(bool automatic);
// True while a started check has not shown its answer yet.
bool IsVersionCheckRunning();
// Waits for the worker of a running check to end (at shutdown).
void FinishVersionCheck();

// What a check found, shown to the observer; a newer release is offered as
// a link to the download page, which is opened only when the observer says so.
void ShowVersionCheckResult(wxWindow* parent, const VersionCheckResult& result, bool automatic);
