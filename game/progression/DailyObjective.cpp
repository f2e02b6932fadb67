/*
 * Draws the day's objectives from per-type pools, pays for their completion and adds a bonus when
 * the whole set is done. Objectives join their pool when constructed but stay inactive until a
 * draw puts them in the active list. Complete, called back by the objective, then pays, counts and
 * alerts. The pools and active lists are shared by the static methods and hold plain pointers,
 * which the destructor removes. Pools should be filled before a day is drawn or a save is loaded,
 * since both address objectives by pool position.
 */
#include "game/progression/DailyObjective.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "game/currency/IapMoney.h"
#include "game/modes/Gamemode.h"
#include "game/progression/DaySource.h"
#include "game/persistence/SaveManager.h"
#include "game/progression/TrackableFloat.h"
#include "game/ui/MessageAlert.h"
#include "game/ui/Terms.h"

namespace Halvo {

namespace {

constexpr int kDailyObjectiveCompletedStatId = 6;

std::size_t slot(DailyObjectiveType type) {
    return type == DailyObjectiveType::Cumulative ? 0 : 1;
}

std::array<std::vector<DailyObjective*>, 2>& pools() {
    static std::array<std::vector<DailyObjective*>, 2> all;
    return all;
}

std::array<std::vector<DailyObjective*>, 2>& actives() {
    static std::array<std::vector<DailyObjective*>, 2> all;
    return all;
}

}  // namespace

std::string DailyObjectiveTypeName(DailyObjectiveType type) {
    return type == DailyObjectiveType::Cumulative ? "Cumulative" : "Challenge";
}

// One cumulative goal and two challenges. With the values below and the bonus, a full day pays 3 +
// 1 + 1 + 5 = 10.
int DailyObjective::maxObjectiveActiveAtOnce(DailyObjectiveType type) {
    return type == DailyObjectiveType::Cumulative ? 1 : 2;
}

int DailyObjective::IapMoneyValue(DailyObjectiveType type) {
    return type == DailyObjectiveType::Cumulative ? 3 : 1;
}

std::vector<DailyObjective*>& DailyObjective::PoolList(DailyObjectiveType type) {
    return pools()[slot(type)];
}

std::vector<DailyObjective*>& DailyObjective::ActiveList(DailyObjectiveType type) {
    return actives()[slot(type)];
}

DailyObjective::DailyObjective(DailyObjectiveType type, std::unique_ptr<Objective> objective)
    : type(type), objective(objective ? std::move(objective) : Objective::Create()) {
    // The parameter of the same name has been moved from by now, so the member must be reached
    // through this.
    this->objective->AddCallback([this] { Complete(); });
    PoolList(type).push_back(this);
}

DailyObjective::~DailyObjective() {
    std::erase(PoolList(type), this);
    std::erase(ActiveList(type), this);
}

std::unique_ptr<DailyObjective> DailyObjective::CumulativeCreate(
    std::unique_ptr<Objective> objective) {
    return std::make_unique<DailyObjective>(DailyObjectiveType::Cumulative, std::move(objective));
}

std::unique_ptr<DailyObjective> DailyObjective::ChallengeCreate(
    std::unique_ptr<Objective> objective, std::optional<std::vector<GameModesEnum>> filter,
    bool gameModeListIsBlacklist) {
    auto d = std::make_unique<DailyObjective>(DailyObjectiveType::Challenge, std::move(objective));
    // A plain list is copied as given, so it may name hidden modes. The other branch starts from
    // the modes that are not hidden and leaves out the listed ones, if there is a list.
    if (filter && !gameModeListIsBlacklist) {
        d->activeInGamemodes = *filter;
    } else {
        for (GameModesEnum mode : Gamemode::GameModesEnumWithoutHidden()) {
            if (!filter || std::find(filter->begin(), filter->end(), mode) == filter->end())
                d->activeInGamemodes.push_back(mode);
        }
    }
    d->haveGamemodeFilter = filter.has_value();
    return d;
}

bool DailyObjective::CountsIn(GameModesEnum mode) const {
    return std::find(activeInGamemodes.begin(), activeInGamemodes.end(), mode) !=
           activeInGamemodes.end();
}

void DailyObjective::Complete() {
    if (completed)
        return;
    if (type == DailyObjectiveType::Challenge &&
        (!Gamemode::currentMode || !CountsIn(Gamemode::currentMode->gameMode))) {
        // Met in a mode where it does not count: it starts over instead of staying off all day.
        objective->setActive(true);
        return;
    }
    // Set before the global check below, which would otherwise still find this objective open and
    // withhold the bonus.
    completed = true;
    objective->setActive(false);
    IapMoney::Instance().Win(IapMoneyValue(type), "dailyObjective");
    if (TrackableFloat* done = TrackableFloat::getById(kDailyObjectiveCompletedStatId))
        done->LastValue(done->LastValue() + 1);
    MessageAlert::Add(objective->description, MessageAlert::AlertType::DailyObjective);
    // The bonus is paid once a day, even if a completion comes after it was paid.
    if (!globalCompleted && checkForGlobalCompletion()) {
        IapMoney::Instance().Win(GlobalCompletionIapBonus, "dailyObjective");
        globalCompleted = true;
        MessageAlert::Add(Terms::Text("general_ui/DailyChallengesCompletion"),
                          MessageAlert::AlertType::DailyObjective);
    }
    RequestSave("data");
}

// Returns false when nothing is drawn, so an empty day earns no bonus.
bool DailyObjective::checkForGlobalCompletion() {
    bool any = false;
    for (DailyObjectiveType t : typeList) {
        for (const DailyObjective* d : ActiveList(t)) {
            if (!d->completed)
                return false;
            any = true;
        }
    }
    return any;
}

int DailyObjective::Today() {
    return dayNumberSource ? dayNumberSource() : DaySource().getNowDayNumber();
}

// Moves through the pool in consecutive blocks. With 5 challenges and 2 a day, day 7 starts at 14
// % 5 = 4 and gives 4 and 0; day 8 gives 1 and 2. Day -1 gives -2 and -1, which the added size
// turns into 3 and 4. Picks within a day differ as long as the pool holds at least as many entries
// as are drawn.
std::vector<int> DailyObjective::DrawnIndexes(DailyObjectiveType type, int dayNumber) {
    std::vector<int> drawn;
    const long long size = static_cast<long long>(PoolList(type).size());
    if (size == 0)
        return drawn;
    // The wide type keeps the product with the day number from overflowing an int.
    const long long m = maxObjectiveActiveAtOnce(type);
    for (long long n = 0; n < m; ++n) {
        // Days before the epoch still land inside the pool.
        const long long i = ((n + m * dayNumber) % size + size) % size;
        drawn.push_back(static_cast<int>(i));
    }
    return drawn;
}

void DailyObjective::draw(int poolIndex, bool isCompleted) {
    index = poolIndex;
    completed = isCompleted;
    ActiveList(type).push_back(this);
    // An objective restored as completed is listed for the global check but not switched on again.
    if (!isCompleted)
        objective->setActive(true);
}

void DailyObjective::FillActiveList(int offset, bool flushBeforeFill) {
    for (DailyObjectiveType t : typeList) {
        auto& pool = PoolList(t);
        if (pool.empty())
            continue;
        auto& active = ActiveList(t);
        if (flushBeforeFill) {
            // Switched off before the new draw, because the same objective may be drawn again and
            // must end up active.
            for (DailyObjective* d : active)
                d->objective->setActive(false);
            active.clear();
        }
        const std::vector<int> drawn = DrawnIndexes(t, offset);
        // Each draw adds to the list that active refers to, so its size grows as the loop runs.
        // Without a flush, entries already there count towards the limit.
        for (std::size_t n = 0; n < drawn.size() && active.size() < drawn.size(); ++n)
            pool[static_cast<std::size_t>(drawn[n])]->draw(drawn[n], false);
    }
}

void DailyObjective::DailyReset(int dayNumber) {
    FillActiveList(dayNumber, true);
    // Without this, a bonus paid yesterday would block today's.
    globalCompleted = false;
    MessageAlert::Add(Terms::Text("general_ui/DailyChallengesNew"),
                      MessageAlert::AlertType::Information);
    RequestSave("data");
}

std::string DailyObjective::LogLine() {
    return fmt::format("<color=orange>[Daily Ob. {}]</color> <i>{}</i> | Progress: <b>{}%</b>",
                       DailyObjectiveTypeName(type), objective->description,
                       objective->getOverallCompletion() * 100);
}

void DailyObjective::LogAll() {
    if (!engine::Log::enabled())
        return;
    for (DailyObjectiveType t : typeList) {
        for (DailyObjective* d : ActiveList(t))
            engine::Log::message("{}", d->LogLine());
    }
}

}  // namespace Halvo
