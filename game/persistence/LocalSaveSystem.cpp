#include "game/persistence/LocalSaveSystem.h"

#include "engine/core/Log.h"

namespace Halvo {

LocalSaveSystem& LocalSaveSystem::Instance() {
    static LocalSaveSystem instance;
    return instance;
}

engine::Preferences& LocalSaveSystem::preferences() {
    if (preferences_)
        return *preferences_;
    if (!warned_) {
        warned_ = true;
        engine::Log::warning(
            "LocalSaveSystem: no device preferences installed; keeping saves in memory only");
    }
    return standIn_;
}

void LocalSaveSystem::Save(const std::string& data, const std::string& dataname) {
    engine::Preferences& prefs = preferences();
    if (!prefs.setString(dataname, data))
        return;
    prefs.flush();
}

void LocalSaveSystem::Load(const std::string& hashedKey, LoadCallback callback) {
    if (!callback)
        return;
    callback(preferences().getString(hashedKey));
}

}  // namespace Halvo
