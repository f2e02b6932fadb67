/*
 * Passes stored texts to and from the store chosen by preferences(), with no hashing or encryption
 * of its own.
 */
#include "game/persistence/LocalSaveSystem.h"

#include "engine/core/Log.h"
#include "game/services/Services.h"

namespace Halvo {

LocalSaveSystem& LocalSaveSystem::Instance() {
    static LocalSaveSystem instance;
    return instance;
}

engine::Preferences& LocalSaveSystem::preferences() {
    if (engine::Preferences* registered = Service<engine::Preferences>())
        return *registered;
    // The flag limits the warning to one for the life of the instance.
    if (!warned_) {
        warned_ = true;
        engine::Log::warning(
            "LocalSaveSystem: no device preferences registered; keeping saves in memory only");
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
