#pragma once

#include <cstdint>
#include <map>
#include <mutex>

#include "engine/core/Event.h"
#include "engine/scene/EngineSystem.h"

namespace engine {
class BackgroundWriter;
class FilePreferences;
}  // namespace engine

namespace halvo::app {

/// The crash test's switch (HALVO_SAVE_STRESS=1): every frame changes the progress (one star
/// more) and asks for a save, and every write that reached the disk is reported on standard
/// output as "written VERSION", so a test that kills the process knows what must survive.
class SaveStress : public engine::EngineSystem {
public:
    /// True when the environment asks for it.
    static bool requested();

    SaveStress(engine::BackgroundWriter& writer, engine::FilePreferences& preferences);
    ~SaveStress() override;
    SaveStress(const SaveStress&) = delete;
    SaveStress& operator=(const SaveStress&) = delete;

    void frameEnd(engine::Engine&) override;

private:
    engine::FilePreferences& preferences_;
    std::mutex mutex_;
    std::map<std::uint64_t, int> versionByTicket_;
    engine::SubscriptionId stored_ = 0;
};

}  // namespace halvo::app
