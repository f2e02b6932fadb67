/*
 * Sets up the element match and drives it frame by frame. OnAwake publishes the instance, seeds
 * the draws and picks the ring size; OnStart then subscribes to the frame, score and tempo events,
 * applies the parameters, fills the dock and starts the tempo. From then on frameStep runs through
 * updateDelegate, asking the tempo for ticks, spawning on them and checking the lives. Tempo,
 * preview and display are reached through optional callbacks in partners, which is why each is
 * tested before its call.
 */
#include "game/match/GameplayManager.h"

#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Engine.h"
#include "game/match/BubbleLink.h"
#include "game/match/ConstantSpin.h"
#include "game/match/CurrentModeView.h"
#include "game/match/Parameters.h"
#include "game/match/bubble.h"
#include "game/shell/GameManager.h"

namespace Halvo {

// Larger elements leave room for fewer per ring. The bounds are exclusive, so 0.6 already gives 11
// and 1.25 gives 6.
int GameplayManager::elementsPerRing(float f) {
    if (f < 0.6f)
        return 12;
    if (f < 0.67f)
        return 11;
    if (f < 0.75f)
        return 10;
    if (f < 0.87f)
        return 9;
    if (f < 1.05f)
        return 8;
    if (f < 1.25f)
        return 7;
    return 6;
}

void GameplayManager::OnAwake() {
    instance = this;
    // Seeding with the last beaten stage makes this source repeat the same sequence until that
    // stage changes.
    randomBubbleGenerator.reseed(
        static_cast<std::uint32_t>(CurrentModeView::read().lastBeatenStage));
    bubble::ResetStatics();
    elementsNbForInitialRing = elementsPerRing(Parameters::I().bubbleBaseSizeFactor);
}

void GameplayManager::onDestroy() {
    // Leaves the pointer alone if another match has registered itself since.
    if (instance == this)
        instance = nullptr;
    updateDelegate.clear();
    onScoreChangeDelegate.clear();
    // The tempo source holds a callback that captures this object, so it must be removed by its id
    // before the object goes. An id of 0 means nothing was subscribed.
    if (bpmSubscription_ != 0 && partners.offBpmChange)
        partners.offBpmChange(bpmSubscription_);
}

bool GameplayManager::usesSeededDraws() const {
    const CurrentModeView mode = CurrentModeView::read();
    return mode.isBenchmark || (mode.hasStages && Parameters::I().keepRandomSeedOnGivenStage);
}

int GameplayManager::currentBpm() const {
    return partners.currentBpm ? partners.currentBpm() : Parameters::I().initialSpeedAsBpm;
}

void GameplayManager::publish(MatchIntensity which, float value) {
    if (partners.publishIntensity)
        partners.publishIntensity(which, value);
}

void GameplayManager::OnStart() {
    gameManager = GameManager::instance;
    if (gameManager && gameManager->State)
        gameManager->State->SetState(GameStates::Playing);
    // The subscriptions come before applySceneSettings so that points from the head start already
    // reach OnScoreChange.
    frameSubscription_ = updateDelegate.add([this] { frameStep(); });
    scoreSubscription_ = onScoreChangeDelegate.add([this] { OnScoreChange(); });
    if (partners.onBpmChange)
        bpmSubscription_ = partners.onBpmChange([this] { onBpmChanged(); });
    // Precedes the base start, whose score display then includes the head start.
    applySceneSettings();
    GameplayManagerBase::OnStart();
    // Numbering restarts at 1 before the starting board is filled.
    bubble::bubbleIdAutoIncrement = 1;
    if (auto* world = engine().service<engine::PhysicsWorld>())
        world->setLayerCollision(bubble::kLayer, 11, false);
    // There is no 3D physics here, so the rule for layer 5 has nothing to act on.
    activateDockShape();
    if (CurrentModeView::read().isBenchmark)
        startBenchmarkSpin();
    const auto& p = Parameters::I();
    // The starting board is made of full rings: 8 per ring and 3 layers ask for 24 elements.
    populateDock(elementsNbForInitialRing * p.initialBubblesLayers);
    if (p.PreviewBubblesQuantity != 0) {
        if (partners.previewPopulate)
            partners.previewPopulate(p.PreviewBubblesQuantity);
    } else if (partners.previewHide) {
        partners.previewHide();
    }
    startTempo();
    if (p.isSlowMotionOnMatchActive)
        setUpSlowMotion();
}

void GameplayManager::applySceneSettings() {
    const auto& p = Parameters::I();
    if (OutOfPlayZone) {
        auto& t = OutOfPlayZone->transform();
        // Scales the size the zone has in the scene, so this must run once per match; a second run
        // would multiply the factor again.
        t.setLocalScale(t.localScale() * p.playZoneAreaSize);
    }
    livesAtStart = Parameters::Common().livesAtStart;
    if (partners.setCurrentBpm)
        partners.setCurrentBpm(p.initialSpeedAsBpm);
    applyHeadStart();
    popPointSlots = buildPopPointSlots(p.numberOfPopPoint, p.popZoneWideness);
}

void GameplayManager::applyHeadStart() {
    if (Parameters::I().highscoreStageFractionToKeepAtStart <= 0)
        return;
    // 0.2 of the goal, scaled by the progress in percent: goal × progress ÷ 500, kept exact.
    const double goal = Parameters::Common().goalScore;
    const double progress = CurrentModeView::read().lastStageProgress;
    // Fractions round up: a goal of 333 at 40 percent gives 333 × 40 ÷ 500 = 26.64, so 27 points.
    // With no progress the sum is 0 and scoreAdd does nothing.
    scoreAdd(static_cast<int>(std::ceil(goal * progress / 500.0)));
}

void GameplayManager::activateDockShape() {
    if (!Dock)
        return;
    const std::string_view wanted = toString(Parameters::I().dockShape);
    for (engine::GameObject* child : Dock->children()) {
        const std::string& n = child->name();
        // Only children with one of these four names are switched, so other objects under the dock
        // keep their state.
        if (n == "CircleDock" || n == "SquareDock" || n == "Longdock" || n == "TriangleDock")
            child->setActive(n == wanted);
    }
}

void GameplayManager::startBenchmarkSpin() {
    // The component test keeps a rotator that already spins from getting a second spin.
    if (Rotator && !Rotator->getComponent<ConstantSpin>())
        Rotator->addComponent<ConstantSpin>()->degreesPerSecond = 60;
    if (partners.setRotatorControl)
        partners.setRotatorControl(false);
}

void GameplayManager::startTempo() {
    const auto& common = Parameters::Common();
    if (partners.setRandomFrequency)
        partners.setRandomFrequency(true);
    if (partners.tickStart)
        partners.tickStart();
    if (partners.setRaise)
        partners.setRaise(common.difficultyRaisePeriod, common.difficultyRaiseFactor);
}

void GameplayManager::setUpSlowMotion() {
    if (!SlowMotionTimer)
        return;
    const auto& p = Parameters::I();
    slowMotionExpiry_ = SlowMotionTimer->onExpireAddCallback([this] { StopSlowMotion(); });
    SlowMotionTimer->timerDuration = p.SlowMotionDuration * p.SlowMotionFactor;
}

void GameplayManager::frameStep() {
    // Asking for the tick also schedules the next one, so it must be asked just once per frame.
    if (partners.isItTickFrame && partners.isItTickFrame())
        SpwanAttacker();
    const auto& p = Parameters::I();
    const auto& common = Parameters::Common();
    if (p.autoRaiseSpeedOnFewElements && engine().clock().timeSinceSceneLoad() > 5 &&
        partners.checkTemporaryBoostCondition) {
        const int living = static_cast<int>(bubble::livingBubbles.size());
        // The two limits leave a gap that stops the boost from flickering. With a ring of 8 it
        // starts at 8 living elements or fewer and stops at 11 or more; 9 and 10 change nothing.
        partners.checkTemporaryBoostCondition(living < elementsNbForInitialRing + 1,
                                              elementsNbForInitialRing + 2 < living);
    }
    if (elapsedTimeObject)
        elapsedTimeObject->setActive(!common.isFailTimer);
    if (common.isFailNoLives && lifeCount <= 0)
        EndingGame(false);
    publish(MatchIntensity::Combo, partners.comboLevel ? partners.comboLevel() / 5 : 0.0f);
}

void GameplayManager::onBpmChanged() {
    const int bpm = currentBpm();
    if (gameManager && gameManager->Stat_Bpm)
        gameManager->Stat_Bpm->Input(static_cast<float>(bpm));
    if (partners.setBpmText)
        partners.setBpmText(std::to_string(bpm) + " BPM");
    if (partners.beatFollow)
        partners.beatFollow(bpm);
}

void GameplayManager::OnPause() {
    if (partners.setRotatorControl && !CurrentModeView::read().isBenchmark)
        partners.setRotatorControl(engine().clock().timeScale() == 1);
}

void GameplayManager::OnScoreChange() {
    const auto& common = Parameters::Common();
    // The test for 0 guards the division below.
    if (common.isGoalScore && common.goalScore != 0)
        publish(MatchIntensity::Completion,
                static_cast<float>(score) / static_cast<float>(common.goalScore));
    // Comes last because the base can end the match when the goal is reached; the completion is
    // published by then.
    GameplayManagerBase::OnScoreChange();
}

}  // namespace Halvo
