#include "game/shell/GameManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/currency/IapMoney.h"
#include "game/currency/UiIapMoneyText.h"
#include "game/match/MatchHandOff.h"
#include "game/modes/Gamemode.h"
#include "game/persistence/GameConfig.h"
#include "game/persistence/GameSettings.h"
#include "game/persistence/SaveManager.h"
#include "game/persistence/SavedSettings.h"
#include "game/progression/DailyObjective.h"
#include "game/progression/ObjectiveCatalogue.h"
#include "game/progression/Reward.h"
#include "game/progression/RewardCatalogue.h"
#include "game/progression/XpJauge.h"
#include "game/progression/XpManager.h"
#include "game/services/FrameCounters.h"
#include "game/services/Services.h"
#include "game/shell/ClassWideState.h"
#include "game/shell/GameManagerOnline.h"
#include "game/shell/GameOverManager.h"
#include "game/shell/RootServices.h"
#include "game/shell/SaveContainer.h"
#include "game/shell/SaveFrame.h"
#include "game/ui/DialogsBuilder.h"
#include "game/ui/Terms.h"

namespace Halvo {
namespace {

#ifdef HALVO_DEV_BUILD
constexpr bool kDevelopmentBuild = true;
#else
constexpr bool kDevelopmentBuild = false;
#endif

}  // namespace

void GameManager::awake() {
    if (instance && instance != this) {
        // A scene that carries a copy of the root was loaded again: the copy removes itself.
        engine().destroy(&gameObject());
        return;
    }
    instance = this;
    isPrimary_ = true;
    engine().dontDestroyOnLoad(&gameObject());
    engine::Log::setEnabled(kDevelopmentBuild);
    // Class-wide state belongs to one run; a process that runs the game again (the tests, the
    // headless runner) starts each root from a clean slate.
    ForgetEarlierRun();
    dailyUrl = GameConfig::Of(engine()).dailyUrl;
    // The save says which build wrote it.
    SaveManager::buildVersion = GameConfig::Of(engine()).versionName;
    createServices();
    createOnline();
    GameSettings::Init(rootSettingsReactions(*this));
    buildCatalogues();
    sceneLoadedHandler_ = engine().sceneLoaded.add([this](const std::string& scene) {
        engine().clock().setTimeScale(1);
        // A stage chosen on the command line lasts for its match and its retries.
        if (scene == mainmenuSceneName)
            Gamemode::ForgetChosenStages();
    });
    State = std::make_unique<GameState>();
    IapMoney::Instance().SetDefaultValue(15);
    IapMoney::Instance().SetName(Terms::Text("keyword/Star_One"), Terms::Text("keyword/Star_Many"));
    engine().clock().setTimeScale(1);
    loadSave();
    applyFrameRate();
}

void GameManager::createServices() {
    xp_ = std::make_shared<XpManager>();
    currentLevel = [xp = xp_] { return xp->Level(); };
    services = makeRootServices(engine(), xp_);
    // A service a test registered before the root stays; the root's fills the gaps.
    keepRegisteredServices(engine(), services);
    services.registerIn(engine());
    // The progress widgets read the experience and its displayed values.
    engine().setService<XpManager>(xp_.get());
    engine().setService<IAppRoot>(this);
    engine().setService<MatchRoot>(this);
    if (!engine().service<IAchievementReporter>()) {
        achievementReporter_ = makeAchievementReporter(engine());
        engine().setService<IAchievementReporter>(achievementReporter_.get());
    }
    if (!engine().service<MatchHandOff>()) {
        matchHandOff_ = makeMatchHandOff();
        engine().setService<MatchHandOff>(matchHandOff_.get());
    }
    gameObject().addComponent<SaveFrame>();
    // The dialog and the alert banner live as long as the root, over every scene.
    buildDialogs(engine());
}

void GameManager::buildCatalogues() {
    InitTrackables(Terms::Lookup());
    InitGamemodes(gameplaySceneName);
    InitRewards(Terms::Lookup());
    InitObjectives(*this, Terms::Lookup());
    // Subscribed before any screen: the catalogues take the new language before the menu
    // that lists them is rebuilt.
    Terms::LanguageChanged().remove(languageHandler_);
    languageHandler_ =
        Terms::LanguageChanged().add([](const std::string&) { relabelCatalogues(); });
    // A day accepted by the day check draws that day's objectives.
    onDayChangedDailyObjectives = [](int day) { DailyObjective::DailyReset(day); };
}

void GameManager::relabelCatalogues() {
    const TermLookup term = Terms::Lookup();
    IapMoney::Instance().SetName(Terms::Text("keyword/Star_One"), Terms::Text("keyword/Star_Many"));
    Gamemode::RelabelAll();
    Trackables::RelabelTrackables(term);
    RelabelRewards(term);
    RelabelObjectives(term);
}

void GameManager::loadSave() {
    saveContainer_ = std::make_unique<SaveContainer>(*this);
    // SaveManager gets a bare pointer to a container this root owns, so it must be set before
    // Load() and cleared before the container goes.
    SaveManager::content = saveContainer_.get();
    SaveManager::goToMainMenu = [] { GoToMainMenu(); };
    SaveManager::Load("data", true);
    engine().clock().setTimeScale(1);
}

void GameManager::applyFrameRate() {
    engine().setTargetFrameRate(GameSettings::saveBattery ? 30 : 60);
}

GameManager::GameManager() = default;

GameManager::~GameManager() {
    // An engine torn down without its destroy hooks must not leave this root listening to
    // the class-wide purchase event.
    Reward::OnRewardBought.remove(rewardBoughtHandler_);
    Terms::LanguageChanged().remove(languageHandler_);
    if (instance == this)
        instance = nullptr;
}

void GameManager::onDestroy() {
    if (!isPrimary_)
        return;
    engine().sceneLoaded.remove(sceneLoadedHandler_);
    Reward::OnRewardBought.remove(rewardBoughtHandler_);
    // The rewards and objectives refer to this root's modes and statistics.
    ClearRewards();
    ClearObjectives();
    services.unregisterFrom(engine());
    if (engine().service<XpManager>() == xp_.get())
        engine().setService<XpManager>(nullptr);
    if (engine().service<IAppRoot>() == this)
        engine().setService<IAppRoot>(nullptr);
    if (engine().service<MatchRoot>() == this)
        engine().setService<MatchRoot>(nullptr);
    if (achievementReporter_ &&
        engine().service<IAchievementReporter>() == achievementReporter_.get())
        engine().setService<IAchievementReporter>(nullptr);
    if (matchHandOff_ && engine().service<MatchHandOff>() == matchHandOff_.get())
        engine().setService<MatchHandOff>(nullptr);
    destroyOnline();
    if (SaveManager::content == saveContainer_.get())
        SaveManager::content = nullptr;
    SaveManager::goToMainMenu = nullptr;
    if (instance == this)
        instance = nullptr;
}

void GameManager::GoToMainMenu() {
    if (!instance) {
        engine::Log::error("GoToMainMenu: there is no root object");
        return;
    }
    // The state changes before the scene load is requested, so the menu state is already set when
    // the scene arrives.
    instance->State->SetState(GameStates::MainMenu);
    instance->engine().loadScene(instance->mainmenuSceneName);
}

void GameManager::HandGameOver(bool isSessionSuccess, int score,
                               const std::string& completionInfo) {
    GameOverManager::isSessionSuccess = isSessionSuccess;
    GameOverManager::score = score;
    GameOverManager::completionInfo = completionInfo;
}

// The lambda captures the engine and not this root, so a late "yes" does not depend on the root
// still existing. matchServiceRefs() supplies a dialog that does nothing when none is registered,
// so the pointer needs no check.
void GameManager::Quit() {
    engine::Engine* e = &engine();
    matchServiceRefs().dialogs->Confirm(
        Terms::Text("Common/quit confirm"), [e] { e->requestQuit(0); }, nullptr);
}

bool GameManager::HasTutorialPanel() const {
    // A panel that is active itself but sits under an inactive parent does not count.
    return HowToPlayPanel && HowToPlayPanel->activeInHierarchy();
}

engine::Event<>& GameManager::GameOverEntered() {
    // Before the state machine exists there is no game over to hear of.
    static engine::Event<> beforeTheStates;
    return State ? State->getRunningState(GameStates::GameOver).OnEnter : beforeTheStates;
}

void GameManager::PlayBenchmark() {
    Gamemode* mode = Gamemode::getByGameModeAndDifficulty(GameModesEnum::Benchmark, 0);
    if (!mode)
        return;
    // Chosen before Play() so that code started by it finds the benchmark as the current mode.
    Gamemode::currentMode = mode;
    mode->Play();
}

void GameManager::BenchmarkMode(bool on) {
    RunningState& menu = State->getRunningState(GameStates::MainMenu);
    if (on) {
        TrackableFloat::ignoreMode = true;
        if (IFrameCounters* counters = engine().service<IFrameCounters>())
            counters->RestartCounting();
    } else {
        CheckIfTrackableFloatShouldBeActive();
    }
    if (on && !benchmarkExitHandler_) {
        benchmarkExitHandler_ = menu.OnEnter.add([this] { BenchmarkMode(false); });
    } else if (!on && benchmarkExitHandler_) {
        menu.OnEnter.remove(benchmarkExitHandler_);
        benchmarkExitHandler_ = 0;
    }
    if (!on)
        applyFrameRate();
    benchmarkMode = on;
    onBenchmarkModeChanged.invoke(on);
}

// Prompts when the overall gameplay time is above 300, so exactly 300 is still too early; a
// missing statistic counts as not due.
void GameManager::ShouldOpenRateDialog() {
    if (GameSettings::HasUserRatedTheGame || !Stat_GameplayTime ||
        Stat_GameplayTime->Overall() <= 300)
        return;
    if (openRateDialog)
        openRateDialog();
    // Set whatever the player answers, so later calls return at the first test.
    GameSettings::HasUserRatedTheGame.Value(true);
}

}  // namespace Halvo
