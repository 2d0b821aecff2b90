// Fuzz target: the rules of a typed magnitude and magnitude error. The input
// is "magnitude" or "magnitude\nerror".
#include "FuzzSupport.h"
#include "db/Observation.h"
#include "entry/MagnitudeRules.h"

#include <cmath>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const wxString input = fuzz::Text(data, size);
    const wxString typed = input.BeforeFirst('\n');
    const wxString typedError = input.AfterFirst('\n');
    MagnitudeTenths(typed);
    for (const ObservationType type : {OBS_VISUAL, OBS_CCD})
    {
        for (const bool allowMarks : {false, true})
        {
            wxString magnitude = typed;
            if (!NormalizeMagnitude(magnitude, allowMarks, type))
            {
                fuzz::Require(magnitude == typed);  // an invalid text is left as it is
                continue;
            }
            // A normalised magnitude is valid and stays as it is.
            wxString again = magnitude;
            fuzz::Require(NormalizeMagnitude(again, allowMarks, type) && again == magnitude);

            Observation observation;
            observation.SetMagnitudeText(magnitude);
            observation.FormatMagnitude();

            wxString error = typedError;
            if (CheckMagnitudeError(error, magnitude))
            {
                double value = 0;
                fuzz::Require(error.ToCDouble(&value) && value > 0 && value <= 1);
                FormatMagnitudeError(value);
            }
        }
    }
    return 0;
}
