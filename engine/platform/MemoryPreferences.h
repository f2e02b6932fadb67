#pragma once

#include "engine/platform/Preferences.h"

namespace engine {

/// Preferences that live in memory only, for tests and for runs that must leave no trace.
/// flush() always succeeds and keeps nothing; flushCount() tells how often it was asked.
class MemoryPreferences : public Preferences {
public:
    /// Marks the values as kept; nothing is written anywhere.
    bool flush() override {
        ++flushes_;
        markClean();
        return true;
    }
    /// How many times flush() ran.
    int flushCount() const { return flushes_; }

private:
    int flushes_ = 0;
};

}  // namespace engine
