// The tessel program.
#include "shell/ui/TesselApp.h"

wxIMPLEMENT_APP(TesselApp);
