/*
 * Lists achievements, rewards, game modes and daily objectives as JSON, each with the player's
 * state. The public functions walk the class-wide lists in their stored order and build one object
 * per entry; modesJson returns the bare array, while the others wrap theirs in an object with
 * totals or settings. Achievements and daily objectives describe their goals through the shared
 * triggersJson. The ordered JSON type keeps keys in the order they are written here. modesJson
 * also searches the reward registry, so rewards have to be built first for mode unlocks to appear.
 */
#include "game/progression/ProgressionJson.h"

#include <algorithm>

#include "game/modes/Gamemode.h"
#include "game/progression/Achievement.h"
#include "game/progression/DailyObjective.h"
#include "game/progression/Reward.h"
#include "game/progression/TrackableFloat.h"

namespace Halvo {

namespace {

using J = nlohmann::ordered_json;

// These strings go into the output, so renaming one changes what its readers see. A value outside
// the enum gives "?".
const char* valueName(Objective::TriggerValue v) {
    switch (v) {
        case Objective::TriggerValue::currentGame:
            return "currentGame";
        case Objective::TriggerValue::today:
            return "today";
        case Objective::TriggerValue::overall:
            return "overall";
        case Objective::TriggerValue::timeFrame:
            return "timeFrame";
    }
    return "?";
}

const char* typeName(Objective::TriggerType t) {
    switch (t) {
        case Objective::TriggerType::ToDo:
            return "ToDo";
        case Objective::TriggerType::Reset:
            return "Reset";
        case Objective::TriggerType::ResetOnChange:
            return "ResetOnChange";
    }
    return "?";
}

J triggersJson(const Objective& o) {
    // Starting from an explicit array makes an objective without triggers print as [] and not as
    // null.
    J list = J::array();
    for (const Objective::Trigger& t : o.triggerList) {
        const TrackableFloat* stat = t.Statistic();
        // A trigger whose statistic is gone is still listed, with 0 as the statistic's id.
        J entry{{"type", typeName(t.triggerType)},
                {"statistic", stat ? stat->Id() : 0},
                {"value", valueName(t.triggerValue)},
                {"condition", TriggerConditionName(t.triggerCondition)},
                {"target", t.conditionValue}};
        // The key is present only for time-framed triggers, so readers must expect it to be
        // absent.
        if (t.triggerValue == Objective::TriggerValue::timeFrame)
            entry["timeFrame"] = t.timeFrame;
        list.push_back(std::move(entry));
    }
    return list;
}

J modeNames(const std::vector<GameModesEnum>& modes) {
    J list = J::array();
    for (GameModesEnum m : modes)
        list.push_back(GameModesEnumName(m));
    return list;
}

}  // namespace

J achievementsJson() {
    J list = J::array();
    for (const Achievement* a : Achievement::thisSet()) {
        // An unlocked achievement reports a progress of 1 whatever its triggers read now; only a
        // locked one asks its objective for the completion.
        list.push_back(
            {{"id", a->id},
             {"rank", a->rank},
             {"points", a->points},
             {"description", a->objective->description},
             {"triggers", triggersJson(*a->objective)},
             {"unlocked", a->IsUnlocked()},
             {"reported", a->isUnlockStateSyncWithGooglePlayGames},
             {"progress", a->IsUnlocked() ? 1.0f : a->objective->getOverallCompletion()}});
    }
    const Achievement::StatClass& s = Achievement::Stats();
    return J{{"pointsCurrent", s.pointsCurrent},
             {"pointsMax", s.pointsMax},
             {"quantityCurrent", s.quantityCurrent},
             {"quantityMax", s.quantityMax},
             {"achievements", std::move(list)}};
}

J rewardsJson() {
    J list = J::array();
    for (const Reward* r : Reward::thisSet()) {
        // "unlocked" means that the player's level has reached revealAtLevel, not that the reward
        // is owned; ownership is "bought". "active" comes from Active(), so an owned always-active
        // reward shows true even when its stored flag is false.
        list.push_back({{"id", r->id},
                        {"rank", r->rank},
                        {"type", RewardTypeName(r->rewardType)},
                        {"revealAtLevel", r->revealAtLevel},
                        {"title", r->textRevealed},
                        {"hiddenTitle", r->textHidden},
                        {"help", r->textHelp},
                        {"price", r->IapMoneyCost},
                        {"alwaysActive", r->isAlwaysActive},
                        {"unlocked", r->IsRevealed()},
                        {"bought", r->bought},
                        {"active", r->Active()}});
    }
    return J{{"level", Reward::PlayerLevel()}, {"rewards", std::move(list)}};
}

J modesJson() {
    J list = J::array();
    for (const Gamemode* m : Gamemode::thisSet()) {
        // The unlock reward's id is computed from the mode: difficulty 2 with a gameMode value of
        // 3 gives 10000 + 2000 + 3 = 12003. The reward must be registered under the same number at
        // rank 1, or the lookup finds nothing.
        const int unlockId = 10000 + 1000 * m->difficulty + static_cast<int>(m->gameMode);
        const Reward* unlock = Reward::getByIdAndRank(unlockId, 1);
        // A mode is open when it is enabled by itself or when its unlock has been bought. Without
        // an unlock reward only isEnabled counts.
        J entry{{"gameMode", GameModesEnumName(m->gameMode)},
                {"difficulty", m->difficulty},
                {"name", m->modeName},
                {"staged", m->hasStages},
                {"hidden", m->hideToPlayer},
                {"costToPlay", m->costToPlay},
                {"levelLock", m->levelLock},
                {"unlocked", m->isEnabled || (unlock && unlock->bought)},
                {"best", m->currentUserHiScore.value()},
                {"playCount", m->playCount}};
        if (m->hasStages)
            entry["nextStage"] = m->NextStage();
        // Left out when no reward has the computed id, which also keeps the null pointer from
        // being read.
        if (unlock)
            entry["unlockReward"] = {
                {"id", unlock->id}, {"price", unlock->IapMoneyCost}, {"bought", unlock->bought}};
        list.push_back(std::move(entry));
    }
    return list;
}

// The day may differ from that of the current draw, so each entry says whether it belongs to the
// active list.
J dailyJson(int day) {
    J list = J::array();
    for (DailyObjectiveType type : DailyObjective::typeList) {
        const auto& pool = DailyObjective::PoolList(type);
        const auto& active = DailyObjective::ActiveList(type);
        // Each index is a position in the pool of this same type, so it must not be used with
        // another type's pool.
        for (int index : DailyObjective::DrawnIndexes(type, day)) {
            DailyObjective* d = pool[static_cast<std::size_t>(index)];
            // Matching is by pointer, not by day: an objective drawn on another day that is also
            // active now counts as drawn and shows the player's state.
            const bool drawn = std::find(active.begin(), active.end(), d) != active.end();
            J entry{{"type", DailyObjectiveTypeName(type)},
                    {"index", index},
                    {"description", d->objective->description},
                    {"triggers", triggersJson(*d->objective)},
                    {"pays", DailyObjective::IapMoneyValue(type)}};
            // Without a filter the key is absent, which differs from an empty list of modes.
            if (d->haveGamemodeFilter)
                entry["modes"] = modeNames(d->activeInGamemodes);
            // The player's state belongs to the objectives of the current draw only.
            entry["inCurrentDraw"] = drawn;
            entry["completed"] = drawn && d->completed;
            entry["progress"] = drawn ? d->objective->getOverallCompletion() : 0.0f;
            list.push_back(std::move(entry));
        }
    }
    return J{{"day", day},
             {"bonus", DailyObjective::GlobalCompletionIapBonus},
             {"objectives", std::move(list)}};
}

}  // namespace Halvo
