#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Template.h"
#include "engine/sched/Routine.h"
#include "game/match/GameplayManagerBase.h"
#include "game/match/MatchPartners.h"
#include "game/match/RemovalScore.h"
#include "game/match/enemy.h"

namespace Halvo {

class bubble;

/// The element game on top of the match frame: the starting board, spawning on the tempo,
/// groups, removals and their scoring, lives lost to danger, and the ending.
class GameplayManager : public GameplayManagerBase {
public:
    /// The running match; elements and controls reach it through this.
    static inline GameplayManager* instance = nullptr;

    MatchPartners partners;
    engine::Template attackerTemplate;
    engine::Handle<engine::GameObject> attackerTarget, attacker;
    engine::Handle<engine::GameObject> Rotator, Dock, OutOfPlayZone, elapsedTimeObject;
    int NbAttackerCurrent = 0;
    AttackerTree attackerTree;
    std::map<int, engine::Handle<bubble>> failingBubbles;  // by element id
    float scorePitchModifier = 1;
    float scorePitchAdd = 0.05f;
    int landingPhase = 0;
    ChainCounter chain;  // lastScoringPhase and chainLevel
    int lastColorMatched = -100;
    int currentSameColorConsecutiveMatch = 0;
    std::optional<std::vector<int>> popPointSlots;
    int elementsNbForInitialRing = 8;
    engine::RandomSource randomBubbleGenerator;

    // Landing, groups and removal.
    void NewLandingPhase();
    void registerGroup(bubble& founder);
    void mergeEnnemyGroups(int colorClass, int fromGroupId, int toGroupId, int newInnerValue);
    void removeEnnemyFromGroup(int colorClass, int groupId, int ennemyId);
    /// Removes and scores group `toGroupId`: the first step now, the floating scores over the
    /// next frames.
    void removeEnemies(int colorClass, int toGroupId, int bonusScore);
    /// Removes every element in danger with its shrink; one life has gone for all of them.
    void DestroyAllFailingBubbles();

    // Spawning.
    void SpwanAttacker();
    engine::GameObject* SpwanAttackerAt(engine::Vec3 position);
    void populateDock(int quantity = 8);
    void refreshBubblesPreview();
    /// Spawn slots for `count` points spread over `wideness`; none for counts outside 1..5.
    static std::optional<std::vector<int>> buildPopPointSlots(int count, int wideness);
    /// Elements per ring for an element size factor.
    static int elementsPerRing(float sizeFactor);

    // Slow motion (the powers call these too).
    void StartSlowMotion();
    void StopSlowMotion();

    /// The tempo now (the start tempo while no tempo generator is wired).
    int currentBpm() const;
    /// Whether element draws come from the match's seeded source.
    bool usesSeededDraws() const;

    void EndingGame(bool success) override;
    using GameplayManagerBase::EndingGame;
    void OnLifeChange(bool lifeLost = true) override;
    void OnScoreChange() override;
    void OnAwake() override;
    void OnStart() override;
    void OnPause() override;
    void SetXpOnGameOver() override;
    void OnGameOver() override;
    void onDestroy() override;

private:
    struct RemovalDisplay;

    void frameStep();
    void onBpmChanged();
    void applySceneSettings();
    void applyHeadStart();
    void activateDockShape();
    void startTempo();
    void setUpSlowMotion();
    void startBenchmarkSpin();
    void clearBoardForEnding(bool success);
    void reportEnding(bool success);
    engine::Routine removalDisplay(std::shared_ptr<RemovalDisplay> d);
    void publish(MatchIntensity which, float value);

    engine::SubscriptionId frameSubscription_ = 0;
    engine::SubscriptionId scoreSubscription_ = 0;
    engine::SubscriptionId bpmSubscription_ = 0;
    engine::SubscriptionId slowMotionExpiry_ = 0;
};

}  // namespace Halvo
