#include "game/match/GameplayManager.h"

#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Engine.h"
#include "game/feedback/VisualIntensityManager.h"
#include "game/match/ComboManager.h"
#include "game/match/ConstantSpin.h"
#include "game/match/CurrentModeView.h"
#include "game/match/FrequencyManager.h"
#include "game/match/MatchPowers.h"
#include "game/match/Parameters.h"
#include "game/match/PreviewNextBubble.h"
#include "game/match/Rotator2d.h"
#include "game/match/SoundBpm.h"
#include "game/match/SpawnLayout.h"
#include "game/match/bubble.h"
#include "game/shell/MatchRoot.h"

namespace Halvo {

GameplayManager::GameplayManager() = default;
GameplayManager::~GameplayManager() = default;

void GameplayManager::OnAwake() {
    instance = this;
    randomBubbleGenerator.reseed(
        static_cast<std::uint32_t>(CurrentModeView::read().lastBeatenStage));
    bubble::ResetStatics();
    elementsNbForInitialRing = SpawnLayout::elementsPerRing(Parameters::I().bubbleBaseSizeFactor);
}

void GameplayManager::onDestroy() {
    if (instance == this)
        instance = nullptr;
    updateDelegate.clear();
    onScoreChangeDelegate.clear();
    if (bpmSubscription_ != 0 && frequencyManager)
        frequencyManager->onBpmChangeDelegate.remove(bpmSubscription_);
    powers.reset();
}

bool GameplayManager::usesSeededDraws() const {
    const CurrentModeView mode = CurrentModeView::read();
    return mode.isBenchmark || (mode.hasStages && Parameters::I().keepRandomSeedOnGivenStage);
}

int GameplayManager::currentBpm() const {
    return frequencyManager ? frequencyManager->CurrentBpm() : Parameters::I().initialSpeedAsBpm;
}

void GameplayManager::publish(const engine::Handle<VisualIntensityManager>& to, float value) {
    if (to)
        to->visualIntensity(value);
}

void GameplayManager::OnStart() {
    gameManager = engine().service<MatchRoot>();
    if (gameManager && gameManager->State)
        gameManager->State->SetState(GameStates::Playing);
    frameSubscription_ = updateDelegate.add([this] { frameStep(); });
    scoreSubscription_ = onScoreChangeDelegate.add([this] { OnScoreChange(); });
    if (frequencyManager)
        bpmSubscription_ = frequencyManager->onBpmChangeDelegate.add([this] { onBpmChanged(); });
    powers = std::make_unique<MatchPowers>(*this, frequencyManager.get(), this);
    applySceneSettings();
    GameplayManagerBase::OnStart();
    bubble::bubbleIdAutoIncrement = 1;
    if (auto* world = engine().service<engine::PhysicsWorld>())
        world->setLayerCollision(bubble::kLayer, 11, false);
    // There is no 3D physics here, so the rule for layer 5 has nothing to act on.
    activateDockShape();
    if (CurrentModeView::read().isBenchmark)
        startBenchmarkSpin();
    const auto& p = Parameters::I();
    populateDock(elementsNbForInitialRing * p.initialBubblesLayers);
    if (p.PreviewBubblesQuantity != 0) {
        if (nextBubble) {
            nextBubble->bubbleQuantity = p.PreviewBubblesQuantity;
            nextBubble->Populate();
        }
    } else if (nextBubble) {
        nextBubble->gameObject().setActive(false);
    }
    startTempo();
    if (p.isSlowMotionOnMatchActive)
        setUpSlowMotion();
}

void GameplayManager::applySceneSettings() {
    const auto& p = Parameters::I();
    if (OutOfPlayZone) {
        auto& t = OutOfPlayZone->transform();
        t.setLocalScale(t.localScale() * p.playZoneAreaSize);
    }
    livesAtStart = Parameters::Common().livesAtStart;
    if (frequencyManager)
        frequencyManager->CurrentBpm(p.initialSpeedAsBpm);
    applyHeadStart();
    popPointSlots = SpawnLayout::popPointSlots(p.numberOfPopPoint, p.popZoneWideness);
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
    if (Rotator && !Rotator->getComponent<ConstantSpin>())
        Rotator->addComponent<ConstantSpin>()->degreesPerSecond = 60;
    if (rotator2d)
        rotator2d->setEnabled(false);
}

void GameplayManager::startTempo() {
    const auto& common = Parameters::Common();
    FrequencyManager* tempo = frequencyManager.get();
    if (!tempo)
        return;
    tempo->randomFrequency = true;
    tempo->TickStart();
    tempo->alterFrequencyPeriod = common.difficultyRaisePeriod;
    tempo->alterFrequencyFactor = common.difficultyRaiseFactor;
}

void GameplayManager::setUpSlowMotion() {
    if (powers)
        powers->setUpSlowMotion();
}

void GameplayManager::frameStep() {
    if (frequencyManager && frequencyManager->IsItTickFrame())
        SpwanAttacker();
    const auto& p = Parameters::I();
    const auto& common = Parameters::Common();
    if (p.autoRaiseSpeedOnFewElements && engine().clock().timeSinceSceneLoad() > 5 &&
        frequencyManager) {
        const int living = static_cast<int>(bubble::livingBubbles.size());
        frequencyManager->checkTemporaryBoostCondition(living < elementsNbForInitialRing + 1,
                                                       elementsNbForInitialRing + 2 < living);
    }
    if (elapsedTimeObject)
        elapsedTimeObject->setActive(!common.isFailTimer);
    if (common.isFailNoLives && lifeCount <= 0)
        EndingGame(false);
    publish(comboVisualIntensityManager, comboManager ? comboManager->internalLevel / 5 : 0.0f);
}

void GameplayManager::onBpmChanged() {
    const int bpm = currentBpm();
    if (gameManager && gameManager->Stat_Bpm)
        gameManager->Stat_Bpm->Input(static_cast<float>(bpm));
    if (bpmText)
        bpmText->setText(std::to_string(bpm) + " BPM");
    if (beatSound) {
        beatSound->Bpm(bpm);
        beatSound->Play(true);
    }
}

void GameplayManager::OnPause() {
    if (rotator2d && !CurrentModeView::read().isBenchmark)
        rotator2d->setEnabled(engine().clock().timeScale() == 1);
}

void GameplayManager::OnScoreChange() {
    const auto& common = Parameters::Common();
    if (common.isGoalScore && common.goalScore != 0)
        publish(completionVisualIntensity,
                static_cast<float>(score) / static_cast<float>(common.goalScore));
    GameplayManagerBase::OnScoreChange();
}

}  // namespace Halvo
