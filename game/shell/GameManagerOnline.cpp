#include "game/shell/GameManagerOnline.h"

#include <sys/utsname.h>

#include "engine/platform/HttpClient.h"
#include "engine/scene/Engine.h"
#include "game/online/ServerAPI.h"
#include "game/persistence/GameConfig.h"
#include "game/progression/TrackableFloat.h"
#include "game/shell/DayManager.h"
#include "game/shell/GameManager.h"

namespace Halvo {
namespace {

std::string deviceModel() {
    utsname u{};
    if (uname(&u) != 0)
        return "desktop";
    return std::string(u.machine);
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
            ServerAPI::FromConfig(GameConfig::Current(), "Linux", deviceModel(), "English"));
        engine.setService<ServerAPI>(serverApi.get());
    }
}

RootOnline::~RootOnline() {
    unregisterIfOurs(engine, serverApi);
    serverApi.reset();
    if (http) {
        unregisterIfOurs(engine, http);
        engine.removeSystem(http.get());
    }
}

// Creation: the online services, and the day manager before the save that fills it is read.
void GameManager::createOnline() {
    online_ = std::make_unique<RootOnline>(engine());
    DayManager::Instance();
    daySource = &DayManager::Days();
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
    days->OnDayChanged.add([this](int day) {
        if (onDayChangedDailyObjectives)
            onDayChangedDailyObjectives(day);
    });
    days->OnDayChanged.add([](int day) { TrackableFloat::ResetDay(day); });
    days->OnDayChanged.add([this](int day) { RefreshConsecutiveDayMax(day); });
    days->OnDayChanged.add([this](int day) { GameLaunchCountAdd(day); });
}

void GameManager::destroyOnline() {
    online_.reset();
}

}  // namespace Halvo
