/*
 * Carries out the commands of a hidden test panel, mostly by handing them to the managers that own
 * progress, currency, saves, sound and difficulty. Enough quick taps activate the panel's object;
 * enabling it shows the current values on the sliders and switches the application state, and
 * disabling it switches the state back. The audio, XP and day managers can be absent, in which
 * case their commands do nothing.
 */
#include "game/diagnostics/DebugMenu.h"

#include <optional>

#include "engine/core/DecimalNumber.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Slider.h"
#include "game/currency/IapMoney.h"
#include "game/feedback/AudioManager.h"
#include "game/match/DifficultyRange.h"
#include "game/modes/Gamemode.h"
#include "game/persistence/GPG_CloudSaveSystem.h"
#include "game/persistence/SaveManager.h"
#include "game/progression/DailyObjective.h"
#include "game/progression/XpManager.h"
#include "game/services/Services.h"
#include "game/shell/DayManager.h"
#include "game/shell/GameManager.h"

namespace Halvo {
namespace {

constexpr const char* kDebugSource = "debug";
constexpr float kFullXp = 50.1f;
constexpr int kFullIapMoney = 2000;

// Changes the application state only if it is `from` at the moment; NullState as `from` accepts
// whatever state is current.
void setState(GameStates from, GameStates to) {
    GameManager* root = GameManager::instance;
    if (!root || !root->State)
        return;
    // Leaving the panel by a scene load into a match must not pull the state back to the menu.
    if (from != GameStates::NullState && !root->State->IsCurrentState(from))
        return;
    root->State->SetState(to);
}

// An empty result means an unknown mode, which is different from mode 0, whose result is an XP of
// 0.
std::optional<float> xpAfter(int mode, float xp) {
    switch (mode) {
        case 0:
            return 0.0f;
        case 2:
            return xp - 1;
        case 4:
            return xp - 0.2f;
        case 6:
            return xp + 0.2f;
        case 8:
            return xp + 1.1f;
        case 9:
            return kFullXp;
        default:
            return std::nullopt;
    }
}

}  // namespace

void DebugMenu::MenuOpenQuery() {
    const double now = engine().clock().fixedTime();
    // The window runs from the first tap and does not slide: with the defaults, taps at 0, 0.4 and
    // 0.9 s open the panel, but with taps at 0, 0.6 and 1.2 s the third comes too late and counts
    // as the first of a new series.
    if (openQueryStep == 0 || now - openQueryTimeStart > openQueryTimeframe) {
        openQueryStep = 1;
        openQueryTimeStart = now;
    } else {
        ++openQueryStep;
    }
    // Tested after both branches, so a required count of 1 opens the panel on the first tap.
    if (openQueryStep >= openQueryRequired) {
        gameObject().setActive(true);
        // Back to 0, so the next tap starts a new series even within the old time frame.
        openQueryStep = 0;
    }
}

void DebugMenu::MusicToggle() {
    if (AudioManager* audio = AudioManager::Instance())
        audio->MusicMuteToggle();
}

void DebugMenu::ResetScore() {
    matchServiceRefs().dialogs->Confirm(
        kResetQuestion, [] { SaveManager::DeleteAllSaves(); }, [] {});
}

void DebugMenu::AlterXp(int mode) {
    XpManager* xp = XpManager::Instance();
    if (!xp)
        return;
    if (auto value = xpAfter(mode, xp->Xp()))
        xp->Xp(*value);
}

void DebugMenu::AlterIapMoney(int q) {
    if (q > 0)
        IapMoney::Instance().Win(q, kDebugSource);
    else if (q < 0)
        IapMoney::Instance().Spend(-q, kDebugSource);
}

void DebugMenu::FullXpAndIapMoney() {
    AlterXp(9);
    IapMoney::Instance().Win(kFullIapMoney, kDebugSource);
}

void DebugMenu::SetGraphicQuality(float setting) {
    engine::Log::message("Quality {}->{}", qualityLevel, setting);
    // The cast cuts off the fraction, so 2.9 becomes level 2, and negative settings become 0.
    qualityLevel = setting < 0 ? 0 : static_cast<int>(setting);
}

void DebugMenu::backupSave(const std::string& name) {
    SaveManager::Save(name);
}

void DebugMenu::backupLoad(const std::string& name) {
    SaveManager::Load(name);
    // Loading the scene comes after Load, so its objects start with the loaded values in place.
    engine().loadScene(engine().currentScene());
}

void DebugMenu::SetStage(float setting) {
    engine::Log::message("Stage set to{}", setting);
    const int stage = setting < 0 ? 0 : static_cast<int>(setting);
    for (Gamemode* mode : Gamemode::thisSet()) {
        // Modes with stage progress in their score keep the stage in the hundreds: stage 3 is
        // stored as 300, in other modes as 3.
        if (mode->hasStages)
            mode->currentUserHiScore = mode->includeStageProgressInScore ? stage * 100 : stage;
    }
    // The best results are progress: without a save they would be gone at the next start.
    RequestSave("data");
}

void DebugMenu::SetDifficulty(float factor) {
    engine::Log::message("Difficulty {}->{}", DifficultyRange::CurrentGlobalFactor(), factor);
    DifficultyRange::setAllInstancesByFactor(factor);
}

void DebugMenu::SetDailyObjectivesDay(const std::string& day) {
    const auto number = engine::DecimalNumber::parseWhole(day, 10000000);
    if (!number) {
        engine::Log::warning("Not a day number: {}", day);
        return;
    }
    DailyObjective::DailyReset(static_cast<int>(*number));
}

void DebugMenu::LockDay(int) {
    if (DayManager* days = DayManager::Instance())
        days->dayLocked = true;
}

void DebugMenu::ShowCloudSaveUi() {
    GPG_CloudSaveSystem::Instance().showUI();
}

void DebugMenu::showCurrentValues() {
    if (GraphicQualitySlider)
        GraphicQualitySlider->setValue(static_cast<float>(qualityLevel), false);
    if (DifficultySlider)
        DifficultySlider->setValue(DifficultyRange::CurrentGlobalFactor(), false);
}

void DebugMenu::onEnable() {
    showCurrentValues();
    setState(GameStates::NullState, GameStates::DebugMenu);
}

void DebugMenu::onDisable() {
    setState(GameStates::DebugMenu, GameStates::MainMenu);
}

}  // namespace Halvo
