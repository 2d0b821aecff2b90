// What rebuilding the instruments' reach table found that the observer should hear about.
#pragma once

enum class ReachWarning
{
    None,
    BadParameters,             // a telescope has no usable aperture; Autoscope is off
    BadParametersWithAutoScope // the same while Autoscope is on: offer to switch it off
};
