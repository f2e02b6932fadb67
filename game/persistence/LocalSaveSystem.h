#pragma once

#include "engine/platform/MemoryPreferences.h"
#include "engine/platform/Preferences.h"
#include "game/persistence/ISaveSystem.h"

namespace Halvo {

/// The storage backend over the device's key/value preferences: those registered in the
/// running engine (Engine::setService<engine::Preferences>; the application registers the
/// device's at start-up). One instance, created on first use of Instance(). Without registered
/// preferences a memory-only store stands in (and a warning says so), so that nothing is lost
/// silently to a missing set-up.
class LocalSaveSystem : public ISaveSystem {
public:
    static LocalSaveSystem& Instance();

    /// Sets the string under `dataname` and flushes the preferences to disk at once. A failed
    /// flush is logged by the preferences, which keep the value pending for the next flush.
    void Save(const std::string& data, const std::string& dataname = "data") override;

    /// Calls `callback` at once with the stored string, or the empty text when absent.
    void Load(const std::string& hashedKey, LoadCallback callback) override;

    /// The device preferences in use: the registered ones, else the memory-only stand-in.
    engine::Preferences& preferences();

private:
    LocalSaveSystem() = default;

    engine::MemoryPreferences standIn_;
    bool warned_ = false;
};

}  // namespace Halvo
