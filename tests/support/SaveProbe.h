#pragma once

#include <cstdint>

#include "game/persistence/SaveManager.h"

/// Puts the save manager in a fresh state for a test and lets it pretend that a load happened
/// (`loaded = true`); the save requests made meanwhile are counted.
struct SaveProbe {
    SaveProbe() { Halvo::SaveManager::ResetForNewRun(); }
    ~SaveProbe() { Halvo::SaveManager::ResetForNewRun(); }
    SaveProbe(const SaveProbe&) = delete;
    SaveProbe& operator=(const SaveProbe&) = delete;

    bool& loaded = Halvo::SaveManager::hasLoadedOnce;
    /// Save requests since the probe was made or last cleared.
    std::uint64_t requests() const { return Halvo::SaveManager::saveRequests - base_; }
    void clear() { base_ = Halvo::SaveManager::saveRequests; }

private:
    std::uint64_t base_ = 0;
};
