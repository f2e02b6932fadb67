#include "game/shell/GameManagerOnline.h"

#include <sys/utsname.h>

#include "engine/platform/HttpClient.h"
#include "engine/platform/Localization.h"
#include "engine/platform/RewardedAds.h"
#include "engine/platform/UrlOpener.h"
#include "engine/scene/Engine.h"
#include "game/currency/AdForIapMoney.h"
#include "game/online/RateApp.h"
#include "game/online/ServerAPI.h"
#include "game/persistence/GameConfig.h"
#include "game/progression/TrackableFloat.h"
#include "game/shell/DayManager.h"
#include "game/shell/GameManager.h"
#include "game/ui/Terms.h"

namespace Halvo {
namespace {

std::string deviceModel() {
    utsname u{};
    if (uname(&u) != 0)
        return "desktop";
    return std::string(u.machine);
}

engine::LocalAdsBehaviour adsBehaviour(const GameConfig& config) {
    engine::LocalAdsBehaviour b;
    b.fill = config.adsFill;
    // Any text other than "failed" or "skipped", a misspelling included, gives Finished.
    b.result = config.adsResult == "failed"    ? engine::AdShowResult::Failed
               : config.adsResult == "skipped" ? engine::AdShowResult::Skipped
                                               : engine::AdShowResult::Finished;
    b.placement = AdForIapMoney::Placement();
    return b;
}

template <typename T>
void unregisterIfOurs(engine::Engine& engine, const std::unique_ptr<T>& owned) {
    if (owned && engine.service<T>() == owned.get())
        engine.setService<T>(nullptr);
}

}  // namespace

RootOnline::RootOnline(engine::Engine& e) : engine(e) {
    if (!engine.service<engine::HttpClient>()) {
        http = std::make_unique<engine::HttpClient>();
        engine.addSystem(http.get());
        engine.setService<engine::HttpClient>(http.get());
    }
    if (!engine.service<ServerAPI>()) {
        serverApi = std::make_unique<ServerAPI>(
            *engine.service<engine::HttpClient>(),
            ServerAPI::FromConfig(GameConfig::Of(engine), ServerAPI::RuntimePlatform(),
                                  deviceModel(), "English"));
        serverApi->currentLanguage = [] {
            engine::Localization* lang = Terms::Installed();
            return lang ? lang->currentLanguage() : std::string();
        };
        engine.setService<ServerAPI>(serverApi.get());
    }
    if (!engine.service<engine::RewardedAds>()) {
        ads = std::make_unique<engine::LocalRewardedAds>(adsBehaviour(GameConfig::Of(engine)));
        engine.setService<engine::RewardedAds>(ads.get());
    }
    if (!engine.service<engine::UrlOpener>()) {
        urlOpener = std::make_unique<engine::SystemUrlOpener>();
        engine.setService<engine::UrlOpener>(urlOpener.get());
    }
}

RootOnline::~RootOnline() = default;

void RootOnline::detach() {
    // The check is written out for these two because they are registered under their interface;
    // unregisterIfOurs would look for the owned type and miss the slot. Comparing pointers leaves
    // a service that someone else put there in place.
    if (ads && engine.service<engine::RewardedAds>() == ads.get())
        engine.setService<engine::RewardedAds>(nullptr);
    if (urlOpener && engine.service<engine::UrlOpener>() == urlOpener.get())
        engine.setService<engine::UrlOpener>(nullptr);
    unregisterIfOurs(engine, serverApi);
    // The endpoint's client was built on the HTTP client, so it is freed while that one still
    // exists.
    serverApi.reset();
    if (http) {
        unregisterIfOurs(engine, http);
        engine.removeSystem(http.get());
    }
}

// Creation: the online services, and the day manager before the save that fills it is read.
void GameManager::createOnline() {
    AdForIapMoney::ResetForNewRun();
    online_ = std::make_unique<RootOnline>(engine());
    // An action that was set earlier is kept.
    if (!openRateDialog)
        openRateDialog = [] { RateApp::OpenDialog(); };
    DayManager::Instance();
    daySource = &DayManager::Days();
    // The day manager is asked for at each call and not captured, so the check does nothing when
    // there is none.
    onMainMenuDayCheck = [] {
        if (DayManager* days = DayManager::Instance())
            days->DayChangedCheckAsynchronous();
    };
}

// First frame: what a new day resets, in this order.
void GameManager::wireDayChanged() {
    DayManager* days = DayManager::Instance();
    if (!days)
        return;
    // The callback is looked up when the day changes, so it may be filled in after this wiring.
    days->OnDayChanged.add([this](int day) {
        if (onDayChangedDailyObjectives)
            onDayChangedDailyObjectives(day);
    });
    days->OnDayChanged.add([](int day) { TrackableFloat::ResetDay(day); });
    days->OnDayChanged.add([this](int day) { RefreshConsecutiveDayMax(day); });
    days->OnDayChanged.add([this](int day) { GameLaunchCountAdd(day); });
    // Sets the acquired amount straight to the target, so a new day needs none of the finished
    // games that otherwise raise it.
    days->OnDayChanged.add([](int) {
        AdForIapMoney::IapMoneyToRewardAcquired(AdForIapMoney::IapMoneyToRewardTarget());
    });
}

// First frame, after entering the main menu: the advertisement service gets its identifier.
void GameManager::initializeAds() {
    engine::RewardedAds* ads = engine().service<engine::RewardedAds>();
    if (ads && !ads->isInitialized())
        ads->initialize(GameConfig::Of(engine()).adsGameId);
}

void GameManager::destroyOnline() {
    // Detaching comes first, since the destructor alone would leave the engine with pointers to
    // freed services.
    if (online_)
        online_->detach();
    online_.reset();
}

}  // namespace Halvo
