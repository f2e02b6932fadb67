#pragma once

#include <vector>

namespace Halvo {

/// A curve from 0..1 to a factor, made of keys with tangents and evaluated as a cubic Hermite
/// spline between them (flat outside the first and last key). The default curve of the tempo
/// raises has the keys (0, 1) and (1, 0.2) with flat tangents: 1 − 0.8 × (3t² − 2t³).
class TempoCurve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };

    TempoCurve();
    explicit TempoCurve(std::vector<Key> keys);

    float Evaluate(float t) const;
    const std::vector<Key>& keys() const { return keys_; }

private:
    std::vector<Key> keys_;  // sorted by time
};

}  // namespace Halvo
