#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Event.h"
#include "engine/platform/HttpClient.h"
#include "engine/scene/Component.h"
#include "game/common/SafeInt.h"
#include "game/progression/DaySource.h"
#include "game/shell/DayServerAnswer.h"

namespace Halvo {

/// Keeps the number of the last day the game accepted (whole days since 2016-01-01 UTC) and
/// the count of consecutive days played, and accepts a new day only when the game server
/// confirms the device's day number. A check runs over several frames through the engine's
/// HTTP client while the game goes on; several may be in flight, and only the first accepted
/// one for a day changes anything. Added to the root's object on first use of Instance().
class DayManager : public engine::Component {
public:
    /// The UTC clock of the device; tests put it ahead or back.
    using UtcClock = std::function<std::chrono::system_clock::time_point()>;

    /// The save record.
    struct Save {
        int CurrentDay = 1;
        int CurrentConsecutiveDayCount = 1;
        bool operator==(const Save&) const = default;
    };

    /// The live day manager; made on the root's object when there is none yet (null without
    /// a root and without one made by hand).
    static DayManager* Instance();

    int CurrentDay() const { return currentDay; }
    int CurrentConsecutiveDayCount() const { return currentConsecutiveDayCount; }

    /// The day check with server validation: nothing while locked or before the first load
    /// of the save, nothing while the device's day is not after the last accepted one.
    void DayChangedCheckAsynchronous();

    /// Today's day number by the device clock.
    static int getNowDayNumber();
    /// The time left until the next UTC midnight, by the device clock.
    static std::chrono::seconds getRemainingTimeUntilReset();
    /// Replaces the device clock; an empty function goes back to the system's.
    static void SetUtcClock(UtcClock clock);
    static std::chrono::system_clock::time_point Now();

    /// The save record; throws std::logic_error before the save manager's first load.
    static Save getSave();
    /// Takes both values of the record.
    static void Load(const Save& save);

    /// Today and the consecutive count as the progression reads them.
    static DaySource& Days();

    /// Raised with the new day number once a day is accepted, after the values changed.
    engine::Event<int> OnDayChanged;
    /// The last answer that could be read.
    serverAnswer answer;
    /// When set, no day change is ever accepted and no check is sent.
    bool dayLocked = false;

    /// Day checks sent and not yet ended.
    std::size_t pending() const;
    /// The last day check ended without a readable answer: no server answered, or it answered
    /// with an error. False before the first check ends and after a readable answer.
    bool serverUnreachable() const { return unreachable_; }
    /// Raised whenever a day check ends, answered or not.
    engine::Event<> OnCheckEnded;

    void awake() override;
    void onDestroy() override;
    ~DayManager() override;

private:
    void startServerCheck(int newDay);
    void onAnswer(const engine::HttpResponse& response, int offset, int newDay);
    void accept(const serverAnswer& a, int newDay);
    void readAnswer(const engine::HttpResponse& response, int offset, int newDay);
    bool unreachable_ = false;

    SafeInt currentDay = 1;
    int currentConsecutiveDayCount = 1;
    std::vector<engine::HttpRequestHandle> requests_;

    static inline DayManager* instance_ = nullptr;
};

void to_json(nlohmann::json& j, const DayManager::Save& s);
void from_json(const nlohmann::json& j, DayManager::Save& s);

}  // namespace Halvo
