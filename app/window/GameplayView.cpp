#include "app/window/GameplayView.h"
#include "game/services/GameServices.h"
#include "game/ui/Terms.h"

#include "app/runner/ModeChoice.h"
#include "app/window/LookView.h"
#include "app/window/MatchHud.h"
#include "app/window/TextFieldView.h"
#include "engine/render/Camera.h"
#include "engine/render/Palette.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Engine.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/common/TextField.h"
#include "game/feedback/CameraShake.h"
#include "game/match/ComboManager.h"
#include "game/match/GGmessage.h"
#include "game/match/GameplayManager.h"
#include "game/match/Parameters.h"
#include "game/match/ScoreFloating.h"
#include "game/match/Timer.h"
#include "game/match/bubble.h"
#include "game/shell/GameManager.h"

namespace halvo::window {
namespace {

using engine::GameObject;
using engine::Palette;
using Halvo::GameplayManager;

bool isPaused() {
    const Halvo::GameManager* root = Halvo::GameManager::instance;
    return root && root->State && root->State->IsCurrentState(Halvo::GameStates::Pause);
}

// Copies the match's own texts into its interface after every update.
class MatchHudBinder : public engine::Component {
public:
    MatchHud hud;
    engine::Handle<GameplayManager> match;

    void lateUpdate() override {
        GameplayManager* gm = match.get();
        if (!gm)
            return;
        if (gm->scoreBox)
            hud.score->text = gm->scoreBox->text();
        // Matches without lives show no hearts; the others as many as they start with.
        const bool lives = gm->HPtext && gm->HPtext->gameObject().activeSelf();
        hud.showLives(gm->LifeCount(),
                      lives ? Halvo::Parameters::Common().livesAtStart.value() : 0);
        showCountdown(*gm);
        showPause();
        if (gm->comboManager)
            hud.comboFill->fillAmount = gm->comboManager->InternalLevel();
        if (gm->bpmText)
            hud.tempo->text = gm->bpmText->text();
        showNextElement();
    }

private:
    // The panel follows the match's pause, whether the pause control or the back key paused it.
    void showPause() {
        const bool paused = isPaused();
        if (hud.pausePanel->activeSelf() == paused)
            return;
        hud.pausePanel->setActive(paused);
        if (!paused)
            hud.quitDialog->setActive(false);
    }

    // The countdown and its ring show only in matches that have one.
    void showCountdown(const GameplayManager& gm) {
        const Halvo::Timer* timer = gm.gameTimer.get();
        const bool shown = timer && gm.timerObject && gm.timerObject->activeSelf();
        hud.countdown->gameObject().setActive(shown);
        hud.countdownRing->gameObject().parent()->setActive(shown);
        if (shown)
            hud.showCountdown(timer->timeRemaining, timer->timerDuration);
    }

    // The front of the queue the next element is drawn from.
    void showNextElement() {
        const auto& queue = Halvo::bubble::draws.nextBubbles;
        if (queue.empty())
            return;
        hud.previewDisc->color = queue.front().color;
        const int value = queue.front().innerValue;
        hud.previewNumber->text =
            Halvo::Parameters::I().IsBubbleValueDisplayed ? std::to_string(value) : "";
    }
};

void buildCamera(engine::Engine& e) {
    GameObject* cam = e.createObject("Main Camera");
    cam->transform().setPosition({0, 0, -10});
    auto* c = cam->addComponent<engine::Camera>();
    c->orthographicSize = 5.4f;
    c->minVisibleWidth = 9.2f;  // the whole play zone across, on any window shape
    c->backgroundColor = Palette::background();
    cam->addComponent<Halvo::CameraShake>();
}

// Gives a text of the match a world text that draws it.
void drawAsWorldText(GameObject& text, float size, engine::Color outline, int order) {
    auto* mesh = text.addComponent<engine::TextMesh>("", size);
    mesh->bold = true;
    mesh->outlineWidth = 0.05f;
    mesh->outlineColor = outline;
    mesh->sortingOrder = order;
    text.addComponent<TextFieldView>();
}

// The floating scores draw their main text; the shadow stays a plain text.
void drawFloatingScores(GameplayManager& gm) {
    engine::Template original = gm.scoreFloatingTemplate;
    gm.scoreFloatingTemplate = {original.name, [original](GameObject& root) {
                                    original.build(root);
                                    if (auto* s = root.getComponent<Halvo::ScoreFloating>()) {
                                        if (s->mainText)
                                            drawAsWorldText(s->mainText->gameObject(), 0.6f,
                                                            Palette::textOutline(), 10);
                                    }
                                }};
}

// The chain message is a world text above the dock, so its bounce and turn show.
void drawChainMessage(GameplayManager& gm) {
    if (!gm.ggMessage || !gm.ggMessage->text)
        return;
    GameObject& message = gm.ggMessage->gameObject();
    message.transform().setPosition({0, 3.2f, 0});
    drawAsWorldText(gm.ggMessage->text->gameObject(), 1.0f, Palette::textOutline(), 20);
}

void decorate(engine::Engine& e) {
    GameplayManager* gm = GameplayManager::instance;
    if (!gm)
        return;
    buildCamera(e);
    if (gm->Rotator)
        addLookViews(e, *gm->Rotator);
    engine::Template original = gm->attackerTemplate;
    gm->attackerTemplate = {original.name, [original](GameObject& root) {
                                original.build(root);
                                addLookViews(root.engine(), root);
                            }};
    engine::Handle<GameplayManager> match(gm);
    auto* binder = e.createObject("MatchView")->addComponent<MatchHudBinder>();
    // The panel itself follows the match's pause (see MatchHudBinder).
    auto setPaused = [match](bool on) {
        if (match && isPaused() != on)
            match->pauseGame();
    };
    auto power = [match] {
        if (match)
            match->PowerTrigger();
    };
    MatchHudActions actions{[setPaused] { setPaused(true); }, [setPaused] { setPaused(false); },
                            [] { Halvo::GameManager::GoToMainMenu(); }, power};
    binder->hud = MatchHud::build(e, actions);
    binder->match = match;
    binder->hud.chainMessage->gameObject().setActive(false);  // drawn in the world instead
    // The interface's power button stands in for the board's bare touch area.
    if (GameObject* area = e.find("PowerControl"))
        area->setActive(false);
    drawFloatingScores(*gm);
    drawChainMessage(*gm);
}

}  // namespace

void startMatch(const std::string& modeName, std::optional<int> stage) {
    halvo::app::chooseMode(modeName, stage).Play();
}

void attachMatchView(engine::Engine& engine) {
    engine.sceneLoaded.add([&engine](const std::string& scene) {
        if (scene == "gameplay")
            decorate(engine);
    });
}

void attachGameplayView(engine::Engine& engine, const std::string& modeName) {
    attachMatchView(engine);
    engine.sceneLoaded.add([&engine, modeName](const std::string& scene) {
        if (scene == "gameplay")
            return;
        if (scene == "startmenu" && Halvo::GameManager::instance) {
            // The window has no menu screens: leaving a match asks whether to leave the game;
            // no plays on.
            engine::Engine* e = &engine;
            Halvo::matchServiceRefs().dialogs->Confirm(
                Halvo::Terms::Text("Common/quit confirm"), [e] { e->requestQuit(0); },
                [modeName] { startMatch(modeName); });
            return;
        }
        // The game-over scene draws itself; its Retry starts the next match.
    });
}

}  // namespace halvo::window
