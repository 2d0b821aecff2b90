// What dialogs may ask of the main window without knowing it.
#include "app/FrameServices.h"

namespace
{
FrameServices* g_services = nullptr;
}  // namespace

FrameServices* GetFrameServices()
{
    return g_services;
}

void SetFrameServices(FrameServices* services)
{
    g_services = services;
}
