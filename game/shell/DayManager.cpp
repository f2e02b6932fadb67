#include "game/shell/DayManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/platform/Localization.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/persistence/FrameStamp.h"
#include "game/persistence/GameConfig.h"
#include "game/persistence/SaveManager.h"
#include "game/services/GameServices.h"
#include "game/services/Services.h"
#include "game/shell/GameManager.h"
#include "game/ui/ConfirmBox.h"

namespace Halvo {
namespace {

// The server may send a term key of the tables ("day/Maintenance") so that each player reads
// it in their language; any other text is shown as the server wrote it.
std::string serverMessage(const std::string& m) {
    const auto* localization = Service<engine::Localization>();
    return localization && localization->has(m) ? localization->text(m) : m;
}

// An empty function here means that Now() uses the system clock.
DayManager::UtcClock& clockSlot() {
    static DayManager::UtcClock clock;
    return clock;
}

// The progression's view of the days: the device's today and the manager's count.
class DayManagerDays : public DaySource {
public:
    int getNowDayNumber() const override { return DayManager::getNowDayNumber(); }
    int CurrentConsecutiveDayCount() const override {
        DayManager* d = DayManager::Instance();
        return d ? d->CurrentConsecutiveDayCount() : consecutiveDayCount;
    }
};

// The root's dailyUrl wins over the configured one, so a change made on the root applies from the
// next check.
std::string dayEndpoint() {
    return GameManager::instance ? GameManager::instance->dailyUrl : GameConfig::Current().dailyUrl;
}

}  // namespace

// The pointer is filled by awake() of the added component and not here, which is why instance_ is
// read again after adding.
DayManager* DayManager::Instance() {
    if (!instance_ && GameManager::instance)
        GameManager::instance->gameObject().addComponent<DayManager>();
    return instance_;
}

// The first component to wake stays the instance; a later one does not replace it.
void DayManager::awake() {
    if (!instance_)
        instance_ = this;
}

void DayManager::onDestroy() {
    requests_.clear();
    if (instance_ == this)
        instance_ = nullptr;
}

DayManager::~DayManager() {
    if (instance_ == this)
        instance_ = nullptr;
}

void DayManager::SetUtcClock(UtcClock clock) {
    clockSlot() = std::move(clock);
}

std::chrono::system_clock::time_point DayManager::Now() {
    return clockSlot() ? clockSlot()() : std::chrono::system_clock::now();
}

int DayManager::getNowDayNumber() {
    return DaySource::dayNumberOf(Now());
}

// Counts down to 23:59:59 of the current UTC day: 22:15:30 gives 1 h 44 min 29 s, and the last
// second of the day gives 0.
std::chrono::seconds DayManager::getRemainingTimeUntilReset() {
    using namespace std::chrono;
    const auto now = floor<seconds>(Now());
    const hh_mm_ss clock{now - floor<days>(now)};
    return hours(23 - clock.hours().count()) + minutes(59 - clock.minutes().count()) +
           seconds(59 - clock.seconds().count());
}

DaySource& DayManager::Days() {
    static DayManagerDays days;
    return days;
}

std::size_t DayManager::pending() const {
    return static_cast<std::size_t>(std::count_if(requests_.begin(), requests_.end(),
                                                  [](const auto& r) { return r.pending(); }));
}

void DayManager::DayChangedCheckAsynchronous() {
    // Before the first load currentDay still has its default of 1, so nearly any date would look
    // like a new day.
    if (dayLocked || !SaveManager::hasLoadedOnce)
        return;
    const int today = getNowDayNumber();
    if (currentDay >= today)
        return;
    startServerCheck(today);
}

void DayManager::startServerCheck(int newDay) {
    auto* http = engine().service<engine::HttpClient>();
    if (!http) {
        engine::Log::warning("{} Day check: no HTTP client", FrameStamp::prefix());
        return;
    }
    std::erase_if(requests_, [](const engine::HttpRequestHandle& r) { return !r.pending(); });
    const GameConfig& config = GameConfig::Of(engine());
    const int offset = DayRequest::DrawOffset(config.dayOffsetMin, config.dayOffsetMax);
    const std::string url = dayEndpoint() + DayRequest::UniqueQuery(Now());
    engine::Log::message("{} Server Call to <i>{}</i>", FrameStamp::prefix(), url);
    requests_.push_back(http->postForm(
        url, DayRequest::Form(offset, config.applicationId, config.versionCode),
        [this, offset, newDay](const engine::HttpResponse& r) { onAnswer(r, offset, newDay); }));
}

void DayManager::onAnswer(const engine::HttpResponse& response, int offset, int newDay) {
    unreachable_ = true;
    readAnswer(response, offset, newDay);
    OnCheckEnded.invoke();
}

void DayManager::readAnswer(const engine::HttpResponse& response, int offset, int newDay) {
    if (!response.ok()) {
        engine::Log::warning("{} {}", FrameStamp::prefix(), response.error);
        return;
    }
    // An error page is no day answer, whatever its body looks like.
    if (response.status != 200) {
        engine::Log::warning("{} Day check: the server answered {}", FrameStamp::prefix(),
                             response.status);
        return;
    }
    std::optional<serverAnswer> read = serverAnswer::Read(response.body);
    if (!read) {
        engine::Log::warning("{} Failed to read server daily data", FrameStamp::prefix());
        return;
    }
    unreachable_ = false;
    answer = *read;
    if (read->d <= 0)
        return;
    engine::Log::message("{} TryParse Success: {}", FrameStamp::prefix(), read->d);
    // The answer must carry this request's offset on the device's day; an answer for a day
    // that another check already accepted changes nothing.
    if (static_cast<long long>(read->d) - offset != newDay || currentDay >= newDay)
        return;
    accept(*read, newDay);
}

void DayManager::accept(const serverAnswer& a, int newDay) {
    currentConsecutiveDayCount = newDay - currentDay == 1 ? currentConsecutiveDayCount + 1 : 1;
    engine::Log::message("{} Server Day: {} -> {} ({} consecutives)", FrameStamp::prefix(),
                         static_cast<int>(currentDay), newDay, currentConsecutiveDayCount);
    engine::Log::message("{} Server Message: {}. Server Version: {}. Server Update Mandatory: {}",
                         FrameStamp::prefix(), a.m, a.v, a.um);
    currentDay = newDay;
    OnDayChanged.invoke(newDay);
    if (!a.m.empty()) {
        const std::string message = serverMessage(a.m);
        if (auto* dialogs = engine().service<IDialogs>())
            dialogs->Information(message, "", "");
        else
            ConfirmBox::Information(message);
    }
    if (auto* save = engine().service<ISaveRequests>())
        save->Save("data");
    else
        RequestSave("data");
}

DayManager::Save DayManager::getSave() {
    // Throwing here keeps the default values from being written over a save that was not read yet.
    if (!SaveManager::hasLoadedOnce)
        throw std::logic_error("Trying to save a persistent object not loaded");
    DayManager* d = Instance();
    return d ? Save{d->currentDay, d->currentConsecutiveDayCount} : Save{};
}

// Restoring raises no OnDayChanged, since no new day was accepted; without a manager the record is
// dropped.
void DayManager::Load(const Save& save) {
    if (DayManager* d = Instance()) {
        d->currentDay = save.CurrentDay;
        d->currentConsecutiveDayCount = save.CurrentConsecutiveDayCount;
    }
}

}  // namespace Halvo
