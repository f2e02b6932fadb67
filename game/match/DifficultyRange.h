#pragma once

#include <vector>

namespace Halvo {

/// A value placed between an easiest and a hardest end by one application-wide difficulty
/// factor. A range whose hardest end lies below its easiest is "reverted" and always clamped.
class DifficultyRange {
public:
    DifficultyRange(float easiest, float hardest, bool clampAboveMax = true);
    DifficultyRange(int easiest, int hardest, bool clampAboveMax = true)
        : DifficultyRange(static_cast<float>(easiest), static_cast<float>(hardest), clampAboveMax) {
    }
    ~DifficultyRange();
    DifficultyRange(const DifficultyRange&) = delete;
    DifficultyRange& operator=(const DifficultyRange&) = delete;

    float floatValue = 0;
    float easiest = 0;
    float hardest = 0;
    bool clamp = true;
    bool revert = false;

    float Value() const { return floatValue; }
    /// Stores `v`, kept at or above the lower end and, when clamped, at or below the upper end.
    void Value(float v);
    int ValueAsInt() const { return static_cast<int>(floatValue); }
    void ValueAsInt(float v) { Value(v); }

    /// floatValue = easiest + (hardest - easiest) * factor; the factor is limited to 0..1 when
    /// the range is clamped.
    void setByFactor(float factor);
    void setByGlobalFactor() { setByFactor(currentGlobalFactor); }

    static float CurrentGlobalFactor() { return currentGlobalFactor; }
    /// Stores max(0, value) without touching any range.
    static void CurrentGlobalFactor(float value) { currentGlobalFactor = value < 0 ? 0 : value; }
    /// Sets the global factor (unlimited) and re-sets every range from it, in creation order.
    static void setAllInstancesByFactor(float factor);
    static void setAllInstancesByFactor() { setAllInstancesByFactor(currentGlobalFactor); }

    static inline float currentGlobalFactor = 0.2f;
    /// Every range alive, in creation order.
    static inline std::vector<DifficultyRange*> instancesList;

private:
    float lowerEnd() const { return revert ? hardest : easiest; }
    float upperEnd() const { return revert ? easiest : hardest; }
};

}  // namespace Halvo
