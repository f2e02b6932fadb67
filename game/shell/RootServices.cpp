#include "game/shell/RootServices.h"

#include "engine/audio/AudioSystem.h"
#include "engine/platform/FilePreferences.h"
#include "engine/platform/SocialService.h"
#include "engine/scene/Engine.h"
#include "game/feedback/AudioManager.h"
#include "game/feedback/FeedbackServices.h"
#include "game/match/MatchHandOff.h"
#include "game/online/LocalAnalytics.h"
#include "game/persistence/LocalSaveSystem.h"
#include "game/persistence/SaveManager.h"
#include "game/progression/XpManager.h"
#include "game/services/FrameCounters.h"
#include "game/services/Services.h"
#include "game/shell/GameManager.h"
#include "game/ui/ConfirmBox.h"
#include "game/ui/ConfirmBoxDialogs.h"

namespace Halvo {
namespace {

class SaveManagerRequests : public ISaveRequests {
public:
    void Save(const std::string& slot) override { SaveManager::Save(slot); }
};

// Places the analytics file in the folder of the preferences file: preferences at data/prefs give
// data/ followed by kFileName. Preferences that are not file-based yield no path.
std::optional<std::filesystem::path> analyticsFile() {
    auto* prefs =
        dynamic_cast<engine::FilePreferences*>(&LocalSaveSystem::Instance().preferences());
    if (!prefs)
        return std::nullopt;
    return prefs->file().parent_path() / LocalAnalytics::kFileName;
}

// Empties only the caller's pointer; the service registered in the engine is not touched.
template <typename T>
void dropIfRegistered(const engine::Engine& engine, std::shared_ptr<T>& s) {
    if (engine.service<T>())
        s.reset();
}

class SocialAchievementReporter : public IAchievementReporter {
public:
    explicit SocialAchievementReporter(const engine::Engine& engine) : engine_(engine) {}
    bool canReport() const override {
        engine::SocialService* social = engine_.service<engine::SocialService>();
        return GameSettings::isSocialServiceAllowed && social && social->authenticated();
    }
    void report(const std::string& id, double percent, std::function<void(bool)> done) override {
        engine::SocialService* social = engine_.service<engine::SocialService>();
        if (!social) {
            if (done)
                done(false);
            return;
        }
        social->reportProgress(id, percent, [done](engine::SocialStatus status) {
            if (done)
                done(status == engine::SocialStatus::Success);
        });
    }

private:
    const engine::Engine& engine_;
};

}  // namespace

std::unique_ptr<IAchievementReporter> makeAchievementReporter(const engine::Engine& engine) {
    return std::make_unique<SocialAchievementReporter>(engine);
}

namespace {

// The current mode's hand-off, plus the player's settings.
class RootMatchHandOff : public MatchHandOff {
public:
    bool isVibrateAllowed() const override { return GameSettings::isVibrateAllowed.Value(); }
    void setHasUserFinishedTutorial(bool on) override {
        GameSettings::HasUserFinishedTutorial.Value(on);
    }
};

}  // namespace

std::unique_ptr<MatchHandOff> makeMatchHandOff() {
    return std::make_unique<RootMatchHandOff>();
}

GameServices makeRootServices(engine::Engine& engine, std::shared_ptr<XpManager> xp) {
    GameServices s;
    s.analytics = std::make_shared<LocalAnalytics>(analyticsFile());
    s.save = std::make_shared<SaveManagerRequests>();
    s.dialogs = std::make_shared<ConfirmBoxDialogs>();
    s.audio = std::make_shared<AudioManagerMatchAudio>(engine);
    s.effects = std::make_shared<SceneScreenEffects>();
    s.experience = std::move(xp);
    return s;
}

// Works kind by kind: a new member of GameServices needs its own line here to be covered.
void keepRegisteredServices(const engine::Engine& engine, GameServices& s) {
    dropIfRegistered(engine, s.analytics);
    dropIfRegistered(engine, s.save);
    dropIfRegistered(engine, s.dialogs);
    dropIfRegistered(engine, s.audio);
    dropIfRegistered(engine, s.effects);
    dropIfRegistered(engine, s.experience);
}

SettingsReactions rootSettingsReactions(GameManager& root) {
    SettingsReactions r;
    GameManager* g = &root;
    r.socialServiceAllowed = [g](bool on) { g->SocialServiceAllowedChanged(on); };
    r.musicActive = [](bool on) {
        if (AudioManager* audio = AudioManager::Instance())
            audio->MusicSetActive(on);
    };
    r.globalSoundActive = [g](bool on) {
        if (auto* audio = engine::AudioSystem::find(g->engine()))
            audio->setGlobalVolume(on ? 1.0f : 0.0f);
    };
    r.saveBattery = [g](bool on) { g->engine().setTargetFrameRate(on ? 30 : 60); };
    r.fpsDisplayed = [g](bool on) {
        if (IFrameCounters* counters = g->engine().service<IFrameCounters>())
            counters->ShowFrameRate(on);
    };
    r.simplifiedGameplay = [](bool on) {
        if (!on)
            ConfirmBox::Information("", "", "Sprites/Messages/PhoneHandlingPhoto");
    };
    return r;
}

}  // namespace Halvo
