// The program-wide current observer code.
#include "app/CurrentObserver.h"

namespace
{
wxString& CurrentObserver()
{
    static wxString code;
    return code;
}
}  // namespace

const wxString& GetCurrentObserver()
{
    return CurrentObserver();
}

void SetCurrentObserver(const wxString& code)
{
    CurrentObserver() = code;
}
