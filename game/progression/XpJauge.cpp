/*
 * Draws the level and its progress from the displayed values kept in the experience manager, then
 * brings those values up to the real experience. Because they live in the manager and not in the
 * gauge, a gauge enabled later starts from where the last one finished. Level events go through a
 * one-frame wait to the two-argument CheckForXpChange, which either snaps to the new state or
 * starts the animation. The animation fills up, calls LevelUp when the level differs, and then
 * fills to the remaining fraction.
 */
#include "game/progression/XpJauge.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Engine.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/feedback/AudioManager.h"
#include "game/feedback/UiColorPulse.h"
#include "game/persistence/SaveManager.h"
#include "game/progression/XpManager.h"
#include "game/services/Services.h"
#include "game/ui/ExtensionMethods.h"

namespace Halvo {
namespace {

XpManager* experience() {
    return Service<XpManager>();
}

}  // namespace

void XpJauge::onEnable() {
    XpManager* xp = experience();
    if (!xp)
        return;
    // The old displayed state is drawn first, so that an animation started below has its proper
    // starting point.
    setText(valuePrefix + std::to_string(xp->levelDisplayed));
    setFill(xp->CompletionFactorToNextLevelDisplayed);
    levelListener_ = xp->OnLevelChanged.add([this](int level) { CheckForXpChange(level); });
    // Three cases: after the first boot the gauge animates; on the first boot with the save
    // already loaded it snaps; with the save still to come it waits for the load and then snaps.
    if (initalBootDone) {
        CheckForXpChange(0, true);
    } else if (SaveManager::hasLoadedOnce) {
        CheckForXpChange(0, false);
        initalBootDone = true;
    } else {
        loadListener_ = SaveManager::OnLoadHasFinished().add([this] { SetAfterLoading(); });
    }
}

XpJauge::~XpJauge() {
    if (loadListener_)
        SaveManager::OnLoadHasFinished().remove(loadListener_);
}

// The level listener is removed only if the manager still exists, and zeroing both ids makes a
// second call harmless.
void XpJauge::onDisable() {
    if (XpManager* xp = experience(); xp && levelListener_)
        xp->OnLevelChanged.remove(levelListener_);
    levelListener_ = 0;
    if (loadListener_)
        SaveManager::OnLoadHasFinished().remove(loadListener_);
    loadListener_ = 0;
}

void XpJauge::SetAfterLoading() {
    SaveManager::OnLoadHasFinished().remove(loadListener_);
    loadListener_ = 0;
    initalBootDone = true;
    CheckForXpChange(0, false);
}

// The level-changed event comes before the experience changes (its listeners still read the
// old level), so the gauge looks a frame later, when the new experience is there to show.
void XpJauge::CheckForXpChange(int newLevel) {
    startRoutine(checkNextFrame(newLevel));
}

engine::Routine XpJauge::checkNextFrame(int newLevel) {
    co_await engine::nextFrame();
    CheckForXpChange(newLevel, true);
}

void XpJauge::CheckForXpChange(int, bool playAnimation) {
    XpManager* xp = experience();
    if (!xp)
        return;
    const int level = xp->Level();
    const float fraction = xp->Xp() - static_cast<float>(level);
    // Exact float comparison works here because the stored fraction comes from the same
    // subtraction and matches bit for bit while the experience is unchanged.
    const bool differs =
        level != xp->levelDisplayed || fraction != xp->CompletionFactorToNextLevelDisplayed;
    if (playAnimation && differs) {
        // Two animations would both write the fill and the displayed values, so the running one is
        // stopped first.
        if (animation_)
            stopRoutine(animation_);
        animation_ = startRoutine(animate(level, fraction));
        return;
    }
    setText(valuePrefix + std::to_string(level));
    setFill(fraction);
    xp->levelDisplayed = level;
    xp->CompletionFactorToNextLevelDisplayed = fraction;
}

// With catchUpBy at 1, going from level 2 at 0.5 to level 3 at 0.25 takes half a second to fill
// up, then LevelUp empties the gauge, then a quarter second to reach 0.25.
engine::Routine XpJauge::animate(int level, float fraction) {
    co_await engine::waitRealSeconds(animationDelay);
    XpManager* xp = experience();
    if (!xp)
        co_return;
    if (level == xp->levelDisplayed)
        setText(valuePrefix + std::to_string(xp->Level()));
    // LevelUp copies the manager's current level in one go, so a gain of several levels still
    // takes a single sweep to full.
    while (level != xp->levelDisplayed) {
        fillTo(1);
        if (fill() >= 1)
            LevelUp();
        co_await engine::nextFrame();
    }
    // The loop can end on exact equality because fillTo clamps with min and so lands on the
    // fraction itself.
    while (fill() != fraction) {
        fillTo(fraction);
        co_await engine::nextFrame();
    }
    xp->CompletionFactorToNextLevelDisplayed = fraction;
    animation_ = 0;
}

void XpJauge::fillTo(float fraction) {
    setFill(std::min(fill() + catchUpBy * engine().clock().deltaTime(), fraction));
}

void XpJauge::LevelUp() {
    XpManager* xp = experience();
    setFill(0);
    if (UiImagePulse* pulse = LevelUpPulseScript.get())
        pulse->setEnabled(true);
    if (AudioManager* audio = AudioManager::Instance(); audio && audio->LevelUp)
        ExtensionMethods::PlayAsEffect(audio->LevelUp);
    if (!xp)
        return;
    setText(valuePrefix + std::to_string(xp->Level()));
    // This assignment is what ends the first loop of animate; the fraction is reset with it so
    // that the stored pair describes the emptied gauge.
    xp->levelDisplayed = xp->Level();
    xp->CompletionFactorToNextLevelDisplayed = 0;
}

void XpJauge::setText(const std::string& txt) {
    if (text)
        text->text = txt;
    if (textShadow)
        textShadow->text = txt;
}

float XpJauge::fill() const {
    return jauge ? jauge->fillAmount : 0;
}

void XpJauge::setFill(float value) {
    if (jauge)
        jauge->fillAmount = value;
}

}  // namespace Halvo
