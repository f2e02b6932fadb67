#include "app/runner/GamePlatform.h"

#include "engine/platform/AssetsFolder.h"
#include "engine/platform/DataFolder.h"
#include "game/persistence/LocalSaveSystem.h"
#include "game/services/ResourceLoader.h"
#include "game/ui/Terms.h"

namespace halvo::app {
namespace {

engine::Config loadConfig(const std::filesystem::path& assets, const Options& options) {
    std::optional<std::filesystem::path> overridePath;
    if (options.configFile)
        overridePath = *options.configFile;
    return engine::Config::load(assets / engine::AssetsFolder::kMarker, overridePath);
}

}  // namespace

GamePlatform::GamePlatform(const Options& options, const std::optional<std::string>& assetsOverride,
                           std::ostream* noticeEcho)
    : notices_(noticeEcho),
      assets_(engine::AssetsFolder::resolveFromEnvironment(assetsOverride)),
      config_(loadConfig(assets_, options)),
      dataFolder_(engine::DataFolder::resolveFromEnvironment(options.dataDir)),
      localization_(engine::Localization::loadFolder(assets_ / "lang")),
      resources_(assets_) {
    Halvo::GameConfig values = Halvo::GameConfig::From(config_);
    engine::DataFolder::ensureExists(dataFolder_);
    preferences_ = std::make_unique<engine::FilePreferences>(
        dataFolder_ / engine::FilePreferences::kFileName, &notices_);
    localization_.chooseStartLanguageFromEnvironment(*preferences_);
    Halvo::GameConfig::Install(std::move(values));
    Halvo::LocalSaveSystem::Instance().setPreferences(preferences_.get());
    Halvo::Terms::Install(&localization_);
    Halvo::ResourceLoader::Install(&resources_);
}

GamePlatform::~GamePlatform() {
    Halvo::ResourceLoader::Install(nullptr);
    Halvo::Terms::Install(nullptr);
    Halvo::LocalSaveSystem::Instance().setPreferences(nullptr);
    Halvo::GameConfig::Install({});
    if (preferences_)
        preferences_->flush();
}

}  // namespace halvo::app
