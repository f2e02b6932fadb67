#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/runner/ModeChoice.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/ui/UiText.h"
#include "game/common/TextField.h"
#include "game/feedback/Camera2dAdjust.h"
#include "game/feedback/ExpandAndFade.h"
#include "game/feedback/LastLifeWarning.h"
#include "game/feedback/VisualIntensityControllers.h"
#include "game/feedback/cameraBgColorCycling.h"
#include "game/feedback/spriteColorPulse.h"
#include "game/match/ClickTriggerPower.h"
#include "game/match/ComboManager.h"
#include "game/match/GameplayManager.h"
#include "game/match/Parameters.h"
#include "game/match/PreviewNextBubble.h"
#include "game/match/Rotator2d.h"
#include "game/match/TouchOnScreenSprite.h"
#include "game/shell/GameManager.h"
#include "game/ui/MatchHudNames.h"
#include "tests/menus/MenuGame.h"

namespace {

using engine::GameObject;
using Halvo::GameplayManager;
namespace N = Halvo::MatchHudNames;

// The match scene as a player reaches it: a mode chosen and played from the menu.
class MatchSceneComponents : public menu_test::MenuGame {
protected:
    GameplayManager& startMatch(const std::string& mode) {
        halvo::app::chooseMode(mode, std::nullopt).Play();
        run(0.3f);
        EXPECT_EQ(e.currentScene(), "gameplay");
        return *GameplayManager::instance;
    }
};

struct Row {
    const char* object;
    const char* what;
    std::function<bool(GameObject&, GameplayManager&)> placed;
};

template <typename T>
bool has(GameObject& o) {
    return o.getComponent<T>() != nullptr;
}

// A controller that follows one of the match's four intensities.
template <typename Controller>
std::function<bool(GameObject&, GameplayManager&)> listensTo(
    engine::Handle<Halvo::VisualIntensityManager> GameplayManager::*manager) {
    return [manager](GameObject& o, GameplayManager& gm) {
        auto* c = o.getComponent<Controller>();
        return c && (gm.*manager) && c->thisManager.get() == (gm.*manager).get();
    };
}

bool ignoredByTheDock(GameplayManager& gm, const char* name) {
    for (const auto& o : gm.rotator2d->IgnoreTouchOn) {
        if (o && o->name() == name)
            return true;
    }
    return false;
}

}  // namespace

TEST_F(MatchSceneComponents, EveryComponentOfTheMatchIsInTheSceneThePlayerReaches) {
    using GM = GameplayManager;
    const Row rows[] = {
        {"Rotator", "Rotator2d reading SimplifiedGameplay",
         [](GameObject& o, GM&) {
             auto* r = o.getComponent<Halvo::Rotator2d>();
             return r && r->SimplifiedGameplay;
         }},
        {"Rotator", "IgnoreTouchOn holding Pause and Power",
         [](GameObject&, GM& gm) {
             return gm.rotator2d->interfaceObjectAt && ignoredByTheDock(gm, N::Pause) &&
                    ignoredByTheDock(gm, N::Power);
         }},
        {"Rotator", "the three control hints",
         [](GameObject& o, GM&) {
             auto* r = o.getComponent<Halvo::Rotator2d>();
             return r && r->PlayTipRotate && r->PlayTipHold && r->PlayTipHoldTwoWays;
         }},
        {N::TipRotate, "hint text", [](GameObject& o, GM&) { return !o.children().empty(); }},
        {N::TipHold, "hint text", [](GameObject& o, GM&) { return !o.children().empty(); }},
        {N::TipHoldTwoWays, "hint text", [](GameObject& o, GM&) { return !o.children().empty(); }},
        {"TouchMark", "ExpandAndFade, the dock's touchMark",
         [](GameObject& o, GM& gm) {
             return has<Halvo::ExpandAndFade>(o) && gm.rotator2d->touchMark.get() == &o &&
                    gm.rotator2d->touchMarkExpandAndFadeScript;
         }},
        {"TouchOnScreenSprite", "TouchOnScreenSprite",
         [](GameObject& o, GM&) { return has<Halvo::TouchOnScreenSprite>(o); }},
        {N::Preview, "PreviewNextBubble, the match's nextBubble",
         [](GameObject& o, GM& gm) {
             return has<Halvo::PreviewNextBubble>(o) &&
                    gm.nextBubble.get() == o.getComponent<Halvo::PreviewNextBubble>();
         }},
        {N::Combo, "the combo meter's comboVisuals",
         [](GameObject& o, GM& gm) { return gm.comboManager->comboVisuals.get() == &o; }},
        {N::ComboText, "the combo meter's ComboText",
         [](GameObject& o, GM& gm) {
             return gm.comboManager->comboText.get() == o.getComponent<Halvo::TextField>() &&
                    has<engine::UiText>(o);
         }},
        {"Hud/ComboLevel", "ImageFillVisualIntensity on the combo intensity",
         listensTo<Halvo::ImageFillVisualIntensity>(&GM::comboVisualIntensityManager)},
        {"ComboStarfield", "StarfieldVisualIntensity on the combo intensity",
         listensTo<Halvo::StarfieldVisualIntensity>(&GM::comboVisualIntensityManager)},
        {"LifeGlow", "SpriteColorVisualIntensity on the life intensity",
         listensTo<Halvo::SpriteColorVisualIntensity>(&GM::lifeVisualIntensityManager)},
        {"CompletionGlow", "SpriteColorVisualIntensity on the completion intensity",
         listensTo<Halvo::SpriteColorVisualIntensity>(&GM::completionVisualIntensity)},
        {"TouchGlow", "SpriteColorVisualIntensity on the touch intensity",
         listensTo<Halvo::SpriteColorVisualIntensity>(&GM::touchVisualIntensity)},
        {"LastLifeWarning", "LastLifeWarning on the life intensity",
         listensTo<Halvo::LastLifeWarning>(&GM::lifeVisualIntensityManager)},
        {"LastLifeRing", "spriteColorPulse",
         [](GameObject& o, GM&) { return has<Halvo::spriteColorPulse>(o); }},
        {N::Power, "ClickTriggerPower on the interface's button",
         [](GameObject& o, GM&) {
             auto* p = o.getComponent<Halvo::ClickTriggerPower>();
             return p && p->control && p->receiver;
         }},
        {"Main Camera", "Camera2dAdjust fitting the match's camera",
         [](GameObject& o, GM&) {
             auto* a = o.getComponent<Halvo::Camera2dAdjust>();
             return a && a->mainCamera == o.getComponent<engine::Camera>();
         }},
        {"Main Camera", "cameraBgColorCycling on the match's camera",
         [](GameObject& o, GM&) {
             auto* c = o.getComponent<Halvo::cameraBgColorCycling>();
             return c && c->thisCamera == o.getComponent<engine::Camera>();
         }},
        {N::HPtext, "the lives left as text",
         [](GameObject& o, GM&) { return has<engine::UiText>(o); }},
    };
    GameplayManager& gm = startMatch("BasicStage");
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.object) + ": " + row.what);
        GameObject* o = e.findIncludingInactive(row.object);
        ASSERT_NE(o, nullptr) << "no object in the scene";
        EXPECT_TRUE(row.placed(*o, gm));
    }
}

TEST_F(MatchSceneComponents, AHeartForEveryLifeTheMatchStartsWith) {
    struct Case {
        const char* mode;
        int lives;
    } cases[] = {{"BasicStage", 2}, {"HoldStage", 4}, {"Tutorial", 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        startMatch(c.mode);
        ASSERT_EQ(Halvo::Parameters::Common().livesAtStart.value(), c.lives);
        int hearts = 0;
        for (GameObject* o : e.find(N::Root)->children())
            hearts += o->name() == N::Heart && o->activeInHierarchy();
        EXPECT_EQ(hearts, c.lives);
        EXPECT_EQ(textOf(N::HPtext), "Lives " + std::to_string(c.lives));
        Halvo::GameManager::GoToMainMenu();
        run(0.2f);
    }
}
