#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Template.h"
#include "engine/sched/Routine.h"
#include "game/match/AttackerQueue.h"
#include "game/match/FloatingScoreRequest.h"
#include "game/match/GameplayManagerBase.h"
#include "game/match/PowerReceiver.h"
#include "game/match/RemovalScore.h"
#include "game/match/enemy.h"

namespace Halvo {

class bubble;
class ComboManager;
class FrequencyManager;
class GGmessage;
class MatchPowers;
class PreviewNextBubble;
class VisualIntensityManager;
class PulseLook;
class Rotator2d;
class SoundBpm;
class SpriteLook;
class TextField;

/// The element game on top of the match frame: the starting board, spawning on the tempo,
/// groups, removals and their scoring, lives lost to danger, and the ending.
class GameplayManager : public GameplayManagerBase, public AttackerQueue, public PowerReceiver {
public:
    /// The running match; elements and controls reach it through this.
    static inline GameplayManager* instance = nullptr;

    engine::Handle<VisualIntensityManager> comboVisualIntensityManager, lifeVisualIntensityManager,
        completionVisualIntensity, touchVisualIntensity;
    engine::Handle<PreviewNextBubble> nextBubble;
    // Scene components the match drives; any of them may be absent.
    engine::Handle<FrequencyManager> frequencyManager;
    engine::Handle<ComboManager> comboManager;
    engine::Handle<GGmessage> ggMessage;
    engine::Handle<SoundBpm> beatSound;
    engine::Handle<TextField> bpmText;
    engine::Handle<Rotator2d> rotator2d;
    engine::Handle<PulseLook> RotateRingPulseScript;
    engine::Handle<SpriteLook> RingHaloSprite;
    engine::Template scoreFloatingTemplate;
    std::unique_ptr<MatchPowers> powers;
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

    // Powers; without the tempo components they do nothing.
    void PowerTrigger() override;
    void PowerHold(bool setOn) override;
    void StartSlowMotion();
    void StopSlowMotion();

    // The elements in flight, for the tap powers.
    bool hasAttacker() const override;
    void accelerateOldest(float speed) override;
    void removeOldest() override;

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
    GameplayManager();
    ~GameplayManager() override;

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
    void showFloatingScore(const FloatingScoreRequest& r);
    static void publish(const engine::Handle<VisualIntensityManager>& to, float value);

    engine::SubscriptionId frameSubscription_ = 0;
    engine::SubscriptionId scoreSubscription_ = 0;
    engine::SubscriptionId bpmSubscription_ = 0;
};

}  // namespace Halvo
