// Fuzz target: an update script as it may come from the network, and the
// version comparisons of the packages it offers.
#include "FuzzSupport.h"
#include "settings/CompareVersions.h"
#include "settings/UpdateScript.h"

#include <wx/log.h>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Initialize();
    wxLog::EnableLogging(false);  // the XML parser's complaints
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    UpdateScript script;
    wxString error;
    if (!ParseUpdateScript(std::string(reinterpret_cast<const char*>(data), size), script, error))
    {
        fuzz::Require(!error.empty());  // a refusal always says why
        return 0;
    }
    for (const UpdatePackage& package : script.packages)
    {
        package.DownloadFor(CurrentUpdatePlatform());
        // A package is up to date with its own version.
        fuzz::Require(package.IsUpToDate(package.version));
        for (const UpdatePackage& other : script.packages)
        {
            const int order = CompareVersions(package.version, other.version);
            const int reverse = CompareVersions(other.version, package.version);
            fuzz::Require((order < 0) == (reverse > 0) && (order == 0) == (reverse == 0));
        }
        ExtractVersion(package.name);
    }
    return 0;
}
