#pragma once

#include <functional>

#include <string>

#include "engine/platform/SocialTypes.h"
#include "game/persistence/ICloudSaveSystem.h"

namespace engine {
class SocialService;
}

namespace Halvo {

/// The cloud storage backend over the social games service's saved games: one slot, named by
/// the hashed slot name, holding the encrypted save. Version conflicts are settled by the save
/// comparison (the stored version stays unless the incoming one is strictly better). The
/// service is the engine's registered engine::SocialService.
class GPG_CloudSaveSystem : public ICloudSaveSystem {
public:
    static GPG_CloudSaveSystem& Instance();

    bool Authenticated() const override;
    std::string UserId() const override;
    std::string UserName() const override;
    std::string TypeName() const override { return "GPG_CloudSaveSystem"; }

    /// Writes `data` to the saved game `dataname` (refused while signed out).
    void Save(const std::string& data, const std::string& dataname = "data") override;
    /// Reads the saved game `hashedKey`; `callback` gets its text (empty when none) later.
    void Load(const std::string& hashedKey, LoadCallback callback) override;

    /// The saved-game picker: the interface's saved-games screen (`picker`), or, without one,
    /// a logged error.
    void showUI();
    /// Opens the interface's saved-games screen; set by the menu that builds it.
    std::function<void()> picker;

    static engine::SocialBytes ToBytes(const std::string& text);
    static std::string FromBytes(const engine::SocialBytes& bytes);

    /// The conflict rule: the stored version unless the incoming one is strictly better.
    static engine::ConflictChoice Resolve(const engine::SavedGameVersion& stored,
                                          const engine::SavedGameVersion& incoming);

private:
    GPG_CloudSaveSystem() = default;
    void open(const std::string& name);
    void opened(engine::SocialStatus status, const engine::SavedGame& game);
    void read(const engine::SavedGame& game);
    void commit(const engine::SavedGame& game);

    bool m_saving = false;
    bool opening_ = false;  // an open was started since the last read completed
    engine::SocialBytes dataToSave;
    LoadCallback ProcessLoadedData;
};

}  // namespace Halvo
