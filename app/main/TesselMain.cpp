// The tessel program.
#include "app/ui/TesselApp.h"

wxIMPLEMENT_APP(TesselApp);
