#include "app/runner/GamePlatform.h"

#include "app/runner/SaveStress.h"

#include <iostream>

#include "engine/core/Log.h"
#include "engine/platform/AssetsFolder.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/DataFolder.h"
#include "engine/scene/Engine.h"
#include "game/persistence/SaveManager.h"

namespace halvo::app {
namespace {

engine::Config loadConfig(const std::filesystem::path& assets, const Options& options) {
    std::optional<std::filesystem::path> overridePath;
    if (options.configFile)
        overridePath = *options.configFile;
    return engine::Config::load(assets / engine::AssetsFolder::kMarker, overridePath);
}

void reportWrite(const engine::BackgroundWriter::Outcome& outcome) {
    if (outcome.ok)
        return;
    // The player must learn that progress is not being kept, in every build.
    std::cerr << "halvo: could not write " << outcome.file.string() << ": " << outcome.error
              << "; the previous content is kept\n";
}

}  // namespace

// Hands the writer's results to the main thread once a frame.
class GamePlatform::WriterPoll : public engine::EngineSystem {
public:
    explicit WriterPoll(engine::BackgroundWriter& writer) : writer_(writer) {}
    void frameEnd(engine::Engine&) override { writer_.poll(); }

private:
    // writer_ is declared before writerPoll_ in GamePlatform, so it is destroyed after it and this
    // reference stays valid.
    engine::BackgroundWriter& writer_;
};

GamePlatform::GamePlatform(const Options& options, const std::optional<std::string>& assetsOverride,
                           std::ostream* noticeEcho)
    : notices_(noticeEcho),
      assets_(engine::AssetsFolder::resolveFromEnvironment(assetsOverride)),
      config_(loadConfig(assets_, options)),
      dataFolder_(engine::DataFolder::resolveFromEnvironment(options.dataDir)),
      localization_(engine::Localization::loadFolder(assets_ / "lang")),
      resources_(assets_) {
    engine::crypto::prepare();  // the save, the day's request and the social ids draw from it
    values_ = Halvo::GameConfig::From(config_);
    engine::DataFolder::ensureExists(dataFolder_);
    lock_ = std::make_unique<engine::DataFolderLock>(dataFolder_);
    preferences_ = std::make_unique<engine::FilePreferences>(
        dataFolder_ / engine::FilePreferences::kFileName, &notices_);
    writer_.setCompletion([this](const engine::BackgroundWriter::Outcome& outcome) {
        if (outcome.file == preferences_->file())
            preferences_->writeFinished(outcome.ok, outcome.error, outcome.ticket);
        else
            reportWrite(outcome);
    });
    preferences_->setBackgroundWriter(&writer_);
    writerPoll_ = std::make_unique<WriterPoll>(writer_);
    engine::LocalSocialService::Options social;
    social.dataDir = dataFolder_;
    social.notices = &notices_;
    if (options.cloudDir)
        social.cloudDir = *options.cloudDir;
    social_ = std::make_unique<engine::LocalSocialService>(std::move(social));
    if (SaveStress::requested())
        stress_ = std::make_unique<SaveStress>(writer_, *preferences_);
    localization_.chooseStartLanguageFromEnvironment(*preferences_);
}

void GamePlatform::attach(engine::Engine& engine) {
    engine.setService<Halvo::GameConfig>(&values_);
    engine.setService<engine::Localization>(&localization_);
    engine.setService<engine::Resources>(&resources_);
    engine.setService<engine::Preferences>(preferences_.get());
    engine.setService<engine::PlayerNotices>(&notices_);
    engine.setService<engine::SocialService>(social_.get());
    engine.addSystem(social_.get());
    engine.addSystem(writerPoll_.get());
    if (stress_)
        engine.addSystem(stress_.get());
}

void GamePlatform::detach(engine::Engine& engine) {
    Halvo::SaveManager::AfterUpdate();  // a save asked for after the last frame's step
    engine.removeSystem(writerPoll_.get());
    engine.removeSystem(social_.get());
    engine.setService<engine::SocialService>(nullptr);
    if (stress_)
        engine.removeSystem(stress_.get());
    engine.setService<engine::Preferences>(nullptr);
    engine.setService<engine::PlayerNotices>(nullptr);
    engine.setService<engine::Resources>(nullptr);
    engine.setService<engine::Localization>(nullptr);
    engine.setService<Halvo::GameConfig>(nullptr);
    // Comes last, so whatever the steps above left pending is written as well.
    writeEverythingPending();
}

void GamePlatform::writeEverythingPending() {
    // Flush before drain: the preferences must hand over their content first, or the wait would
    // not cover it.
    if (preferences_)
        preferences_->flush();
    writer_.drain();
}

// Covers changes made after detach, or on a platform that was never attached. The members are
// still alive while this body runs.
GamePlatform::~GamePlatform() {
    writeEverythingPending();
}

}  // namespace halvo::app
