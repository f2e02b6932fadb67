#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/modes/GamemodeCatalogue.h"
#include "game/services/AppRoot.h"
#include "game/services/GameServices.h"
#include "game/shell/MatchRoot.h"

namespace Halvo {

class IAchievementReporter;
class MatchHandOff;
struct RootOnline;
class SaveContainer;
class XpManager;

/// The application root: one object that survives every scene load for the whole run. Its
/// creation builds the catalogues, the state machine and the services and loads the save; its
/// first frame wires the reactions to states, days, levels and rewards and enters the main
/// menu. It also owns the scene names, the sign-in, the quit question, the bonus-on-start
/// offer and the rate prompt.
class GameManager : public engine::Component,
                    public MatchRoot,
                    public GamemodeCatalogue,
                    public IAppRoot {
public:
    /// The live root; null before the first creation and after it is gone.
    static inline GameManager* instance = nullptr;

    std::string gameplaySceneName = "gameplay";
    std::string mainmenuSceneName = "startmenu";
    /// The day endpoint (a configuration value).
    std::string dailyUrl;
    /// The tutorial panel of the menu scene, shown in the first frame until the tutorial is done.
    engine::Handle<engine::GameObject> HowToPlayPanel;

    bool isGooglePlayGamesActive = false;
    /// Raised after every sign-in success and every sign-out.
    engine::Event<> onGooglePlayGamesStateChanges;

    /// Sets the state to MainMenu, then loads the menu scene.
    static void GoToMainMenu();
    /// Asks whether to leave the game; yes ends the program.
    void Quit() override;
    void ReturnToMainMenu() override { GoToMainMenu(); }
    void HandGameOver(bool isSessionSuccess, int score, const std::string& completionInfo) override;
    void PlayBenchmark() override;
    /// The panel counts while it is shown: a player who left the tutorial match keeps the back
    /// key on the menu's panels.
    bool HasTutorialPanel() const override;
    bool IsGooglePlayGamesActive() const override { return isGooglePlayGamesActive; }
    engine::Event<>& GooglePlayGamesStateChanges() override {
        return onGooglePlayGamesStateChanges;
    }
    engine::Event<>& GameOverEntered() override;

    /// Signs in to the social games service on entering the main menu, when allowed.
    void SocialServiceActivate();
    /// Signs in (true) or out (false).
    void GooglePlayGamesActivate(bool on);
    /// The reaction of the setting that allows the social service.
    void SocialServiceAllowedChanged(bool on);

    /// Opens the rate dialog once, after more than 300 s of overall play.
    void ShouldOpenRateDialog();
    /// What opening the rate dialog does (the rating screen sets it).
    std::function<void()> openRateDialog;

    bool BenchmarkMode() const { return benchmarkMode; }
    /// On: leaves itself off again at the next entry into the main menu.
    void BenchmarkMode(bool on);
    /// Fired when BenchmarkMode changes (the frame-time display resets its counters on it).
    engine::Event<bool> onBenchmarkModeChanged;

    /// The first frame's main-menu day check (filled by the day tracker; empty is skipped).
    std::function<void()> onMainMenuDayCheck;
    /// The daily objectives' reset, run first when a new day is accepted (empty: skipped).
    std::function<void(int)> onDayChangedDailyObjectives;
    /// Raised after a level change so that level-bound objects refresh.
    engine::Event<> onLevelBoundRefresh;

    /// The real services, registered in the engine unless a test registered its own first.
    GameServices services;
    /// The experience manager (kept for the whole run with the root).
    XpManager& experience() { return *xp_; }

    GameManager();
    ~GameManager() override;

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void buildCatalogues();
    /// Writes every catalogue text (modes, rewards, statistics, objectives) in the language
    /// just chosen, before the screens that show them are rebuilt.
    static void relabelCatalogues();
    void createServices();
    void loadSave();
    void applyFrameRate();
    void wireMusic();
    void wireMainMenu();
    void wireMatchStart();
    void wireLevelAndRewards();
    void onAuthenticated(bool ok, const std::string& error);
    // The online services and their first-frame reactions (GameManagerOnline.cpp).
    void createOnline();
    void wireDayChanged();
    void initializeAds();
    void destroyOnline();

    bool benchmarkMode = false;
    bool isPrimary_ = false;
    engine::SubscriptionId benchmarkExitHandler_ = 0;
    engine::SubscriptionId sceneLoadedHandler_ = 0;
    engine::SubscriptionId rewardBoughtHandler_ = 0;
    engine::SubscriptionId languageHandler_ = 0;
    std::shared_ptr<XpManager> xp_;
    std::unique_ptr<SaveContainer> saveContainer_;
    std::unique_ptr<IAchievementReporter> achievementReporter_;
    std::unique_ptr<MatchHandOff> matchHandOff_;
    std::unique_ptr<RootOnline> online_;
};

}  // namespace Halvo
