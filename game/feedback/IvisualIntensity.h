#pragma once

namespace Halvo {

/// Anything that takes an intensity between 0 and 1 (the managers and their controllers).
class IvisualIntensity {
public:
    virtual ~IvisualIntensity() = default;
    virtual void visualIntensity(float intensityFactor) = 0;
};

}  // namespace Halvo
