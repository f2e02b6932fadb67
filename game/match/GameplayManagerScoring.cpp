// Removal of matched groups and their score; lives lost to danger; slow motion.
#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/scene/Engine.h"
#include "game/common/Looks.h"
#include "game/match/ComboManager.h"
#include "game/match/GGmessage.h"
#include "game/match/GameplayManager.h"
#include "game/match/MatchPowers.h"
#include "game/match/MatchTrace.h"
#include "game/match/Parameters.h"
#include "game/match/ScoreFloating.h"
#include "game/match/bubble.h"
#include "game/shell/MatchRoot.h"
#include "game/ui/Terms.h"

namespace Halvo {

// Everything the delayed display needs, copied out of the elements because they are destroyed
// while the routine is still running.
struct GameplayManager::RemovalDisplay {
    int N = 0;
    int combo = 0;
    engine::Color color;
    std::vector<std::pair<engine::Vec3, int>> pairs;
};

// removeEnemies passes the phase number to the chain, so removals within one phase share it. The
// pitch that removalDisplay raises step by step starts again from 1.
void GameplayManager::NewLandingPhase() {
    ++landingPhase;
    scorePitchModifier = 1;
}

namespace {

// Parallel lists: index i means the same element in all three.
struct RemovedGroup {
    std::vector<bubble*> members;
    std::vector<RemovedMember> values;
    std::vector<engine::Vec3> positions;
};

// Entries whose element no longer exists are dropped, so the size of the result, not that of the
// list, is the number removed.
RemovedGroup collect(const std::vector<enemy>& list) {
    RemovedGroup g;
    for (const enemy& e : list) {
        bubble* b = e.bubbleScript.get();
        if (!b)
            continue;
        g.members.push_back(b);
        g.values.push_back({b->innerValueOriginal, b->isOutOfPlayZone});
        g.positions.push_back(b->transform().position());
    }
    return g;
}

// Reads ids through the member pointers, so it has to run before the elements are destroyed.
nlohmann::ordered_json traceMembers(const RemovedGroup& g) {
    auto list = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < g.members.size(); ++i)
        list.push_back({{"id", g.members[i]->id},
                        {"value", g.values[i].ownValue},
                        {"out", g.values[i].outOfPlayZone}});
    return list;
}

}  // namespace

void GameplayManager::removeEnemies(int colorClass, int toGroupId, int bonusScore) {
    const auto& p = Parameters::I();
    auto& list = attackerTree[colorClass][toGroupId];
    const RemovedGroup g = collect(list);
    const int N = static_cast<int>(g.members.size());
    MatchRoot* gm = gameManager;
    if (gm) {
        gm->Stat_BubblesMatchedAtOnce->Input(static_cast<float>(N));
        gm->Stat_BubbleMatchedAnyColor->Add(N);
        gm->Stat_MatchingCount->Add(1);
    }
    auto d = std::make_shared<RemovalDisplay>();
    d->N = N;
    d->color = g.members.empty() ? engine::Color{} : g.members.front()->Color();
    const RemovalPoints points =
        scoreRemovedGroup(g.values, p.bubblesMatchAtValue, p.BubbleInDangerScoreBonus);
    const auto members = matchTraceEnabled() ? traceMembers(g) : nlohmann::ordered_json();
    for (int i = 0; i < N; ++i) {
        bubble* b = g.members[static_cast<std::size_t>(i)];
        d->pairs.emplace_back(g.positions[static_cast<std::size_t>(i)],
                              points.memberPoints[static_cast<std::size_t>(i)]);
        if (!b->alive())
            continue;
        b->unlinkAllFromThis();
        failingBubbles.erase(b->id);
        // A removed element must never run out its danger countdown this frame.
        b->stopTimer();
        b->markRemoved();
        engine().destroy(&b->gameObject());
    }
    list.clear();
    const int raw = points.raw;
    int combo = comboManager ? comboManager->getScore(raw) : raw;

    currentSameColorConsecutiveMatch =
        colorClass == lastColorMatched ? currentSameColorConsecutiveMatch + 1 : 1;
    if (gm)
        gm->Stat_SameColorConsecutiveMatches->Input(
            static_cast<float>(currentSameColorConsecutiveMatch));
    if (p.colorConsecutiveMatchMultiplier > 1) {
        if (colorClass == lastColorMatched)
            combo = static_cast<int>(std::floor(p.colorConsecutiveMatchMultiplier * combo));
        if (RotateRingPulseScript)
            RotateRingPulseScript->baseColor = d->color;
        if (RingHaloSprite) {
            engine::Color c = d->color;
            c.a = RingHaloSprite->color().a;
            RingHaloSprite->setColor(c);
        }
    }
    lastColorMatched = colorClass;
    const int beforeChain = combo;

    const int level = chain.onRemoval(landingPhase);
    if (level == 0) {
        if (ggMessage)
            ggMessage->HideText();
    } else {
        combo += 4 * level;
        if (ggMessage)
            ggMessage->SetRank(d->color, level,
                               Terms::Format("match/Chain", {std::to_string(5 * level)}));
        if (gm) {
            gm->Stat_Chains->Add(1);
            gm->Stat_ChainLevel->Input(static_cast<float>(chain.chainLevel));
        }
    }
    d->combo = combo;
    if (matchTraceEnabled()) {
        nlohmann::ordered_json f;
        f["color"] = colorClass;
        f["group"] = toGroupId;
        f["members"] = members;
        f["raw"] = raw;
        f["bonus"] = bonusScore;
        f["combo"] = beforeChain;
        f["chain"] = combo - beforeChain;
        f["total"] = combo;
        traceMatchEvent("remove", f);
    }
    scoreAdd(combo);
    // The score may just have ended the match, and the ending has already stopped slow motion.
    if (p.isSlowMotionOnMatchActive && !endingRequested() &&
        colorClass == p.SlowMotionOnColorClassMatch &&
        engine().random().range(0.0f, 1.0f) <= p.SlowMotionTriggerProbability)
        StartSlowMotion();
    if (gm) {
        gm->Stat_MatchingScoreCount->Add(combo);
        gm->Stat_MatchingScoreMax->Input(static_cast<float>(combo));
    }
    if (comboManager)
        comboManager->increaseByLevelFraction(0.1f * static_cast<float>(raw) +
                                              0.1f * static_cast<float>(bonusScore));
    if (Parameters::Common().isFailTimer && gameTimer)
        gameTimer->TimerAdd(static_cast<float>(p.baseTimeToAddOnBubbleMatch * (raw - 3)));
    startRoutine(removalDisplay(std::move(d)));
}

engine::Routine GameplayManager::removalDisplay(std::shared_ptr<RemovalDisplay> d) {
    float pitch = scorePitchModifier;
    bool isSigned = false;
    int shown = 1;
    // The shared pitch climbs across displays that overlap, the local one within this display. If
    // a new landing phase resets the shared pitch to 1 while the local one is 1.3, a step of 0.1
    // still gives 1.4, so the tones never fall midway.
    auto raisePitch = [&] {
        scorePitchModifier += scorePitchAdd;
        pitch = std::max(pitch + scorePitchAdd, scorePitchModifier);
    };
    for (const auto& [position, points] : d->pairs) {
        showFloatingScore({position, points, false, isSigned, {}, pitch, 1});
        raisePitch();
        ++shown;
        co_await engine::waitSeconds(0.1f);
        if (shown != d->N)
            continue;
        raisePitch();
        isSigned = true;
        {
            FloatingScoreRequest total{position, d->combo, true, true, d->color, pitch, 1};
            // The label grows with the points: 5 give factor 1, 15 give 2, and from 25 on it stays
            // at 3.
            total.initialSizeFactor = std::min(3.0f, 1 + (static_cast<float>(d->combo) - 5) * 0.1f);
            showFloatingScore(total);
        }
        NbAttackerCurrent -= d->N;
        if (gameManager && gameManager->Stat_ElementsOnBoardAtOnce)
            gameManager->Stat_ElementsOnBoardAtOnce->Input(static_cast<float>(NbAttackerCurrent));
    }
}

void GameplayManager::DestroyAllFailingBubbles() {
    const auto doomed = failingBubbles;  // removal takes elements out of the set as it goes
    for (const auto& [id, h] : doomed)
        if (bubble* b = h.get(); b && b->alive())
            b->safeRemove();
    // Also drops entries that the loop skipped because their element was gone or no longer alive.
    failingBubbles.clear();
}

// Without a valid template nothing is shown; the score itself is not touched here.
void GameplayManager::showFloatingScore(const FloatingScoreRequest& r) {
    if (!scoreFloatingTemplate.valid())
        return;
    ScoreFloating* f =
        ScoreFloating::createScore(engine(), scoreFloatingTemplate, r.position, r.score, r.crit,
                                   r.isSigned, r.critColor, r.pitchModifier, r.initialSizeFactor);
    if (f)
        f->runAnimation();
}

// Like the three forwarders below, does nothing when the match has no powers object.
void GameplayManager::StartSlowMotion() {
    if (powers)
        powers->StartSlowMotion();
}

void GameplayManager::StopSlowMotion() {
    if (powers)
        powers->StopSlowMotion();
}

void GameplayManager::PowerTrigger() {
    if (powers)
        powers->PowerTrigger();
}

void GameplayManager::PowerHold(bool setOn) {
    if (powers)
        powers->PowerHold(setOn);
}

bool GameplayManager::hasAttacker() const {
    return !bubble::attackingBubbles.empty();
}

// The front of attackingBubbles is taken as the oldest; it is sent at the dock again with the new
// speed. An empty list is left alone.
void GameplayManager::accelerateOldest(float speed) {
    if (!bubble::attackingBubbles.empty())
        bubble::attackingBubbles.front()->Attack(bubble::dock.get(), speed);
}

void GameplayManager::removeOldest() {
    if (!bubble::attackingBubbles.empty())
        bubble::attackingBubbles.front()->safeRemove();
}

}  // namespace Halvo
