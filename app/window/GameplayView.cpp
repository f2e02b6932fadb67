#include "app/window/GameplayView.h"

#include <fmt/format.h>

#include <memory>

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
#include "game/match/GGmessage.h"
#include "game/match/GameplayManager.h"
#include "game/match/ScoreFloating.h"
#include "game/match/SoundBpm.h"
#include "game/modes/GameModesEnum.h"
#include "game/modes/Gamemode.h"
#include "game/shell/GameManager.h"

namespace halvo::window {
namespace {

using engine::GameObject;
using engine::Palette;
using Halvo::GameplayManager;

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
        hud.showLives(gm->LifeCount());
        if (gm->timerObject) {
            if (auto* t = gm->timerObject->getComponent<Halvo::TextField>())
                hud.countdown->text = t->text();
        }
        if (gm->partners.comboLevel)
            hud.comboFill->fillAmount = gm->partners.comboLevel();
    }
};

bool isPaused(const GameplayManager& gm) {
    return gm.engine().clock().timeScale() == 0;
}

void buildCamera(engine::Engine& e) {
    GameObject* cam = e.createObject("Main Camera");
    cam->transform().setPosition({0, 0, -10});
    auto* c = cam->addComponent<engine::Camera>();
    c->orthographicSize = 5.4f;
    c->minVisibleWidth = 9.2f;  // the whole play zone across, on any window shape
    c->backgroundColor = Palette::background();
    cam->addComponent<Halvo::CameraShake>();
}

engine::Template floatingScoreTemplate() {
    return {"ScoreFloating", [](GameObject& root) {
                auto* s = root.addComponent<Halvo::ScoreFloating>();
                GameObject* text = root.engine().createObject("text", &root);
                auto* field = text->addComponent<Halvo::TextField>();
                field->setColor(Palette::text());
                auto* mesh = text->addComponent<engine::TextMesh>("", 0.6f);
                mesh->bold = true;
                mesh->outlineWidth = 0.05f;
                mesh->outlineColor = Palette::textOutline();
                mesh->sortingOrder = 10;
                text->addComponent<TextFieldView>();
                s->mainText = field;
            }};
}

Halvo::GGmessage* chainMessage(MatchHud& hud) {
    GameObject* text = &hud.chainMessage->gameObject();
    auto* field = text->addComponent<Halvo::TextField>();
    field->setColor(Palette::accent());
    text->addComponent<TextFieldView>();
    auto* gg = text->parent()->addComponent<Halvo::GGmessage>();
    gg->text = field;
    return gg;
}

// Fills the feedback the scene left empty.
void fillPartners(engine::Engine& e, GameplayManager& gm, MatchHud& hud, GameObject& holder) {
    auto& p = gm.partners;
    if (!p.showFloatingScore) {
        auto t = std::make_shared<engine::Template>(floatingScoreTemplate());
        p.showFloatingScore = [&e, t](const Halvo::FloatingScoreRequest& r) {
            if (auto* s = Halvo::ScoreFloating::createScore(e, *t, r.position, r.score, r.crit,
                                                            r.isSigned, r.critColor,
                                                            r.pitchModifier, r.initialSizeFactor))
                s->runAnimation();
        };
    }
    engine::Handle<Halvo::GGmessage> gg(chainMessage(hud));
    if (!p.showChainMessage) {
        p.showChainMessage = [gg](engine::Color c, int rank, const std::string& message) {
            if (gg)
                gg->SetRank(c, rank,
                            message.empty() ? std::nullopt : std::optional<std::string>(message));
        };
    }
    if (!p.hideChainMessage)
        p.hideChainMessage = [gg] {
            if (gg)
                gg->HideText();
        };
    if (!p.beatFollow) {
        engine::Handle<Halvo::SoundBpm> beat(holder.addComponent<Halvo::SoundBpm>());
        p.beatFollow = [beat](int bpm) {
            if (beat) {
                beat->Bpm(bpm);
                beat->Play(true);
            }
        };
    }
    if (!p.setBpmText) {
        engine::UiText* tempo = hud.tempo;
        p.setBpmText = [tempo](const std::string& text) { tempo->text = text; };
    }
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
    GameObject* holder = e.createObject("MatchView");
    auto* binder = holder->addComponent<MatchHudBinder>();
    engine::Handle<MatchHudBinder> view(binder);
    auto setPaused = [match, view](bool on) {
        if (!match || !view)
            return;
        bool paused = isPaused(*match);
        if (paused != on)
            match->pauseGame();
        view->hud.pausePanel->setActive(on);
        if (!on)
            view->hud.quitDialog->setActive(false);
    };
    MatchHudActions actions{[setPaused] { setPaused(true); }, [setPaused] { setPaused(false); },
                            [] { Halvo::GameManager::GoToMainMenu(); }, [] {}};
    binder->hud = MatchHud::build(e, actions);
    binder->match = match;
    fillPartners(e, *gm, binder->hud, *holder);
}

// Holds the delayed start of the next match.
class NextMatchTimer : public engine::Component {};

}  // namespace

bool startMatch(const std::string& modeName) {
    auto value = Halvo::GameModesEnumFromName(modeName);
    if (!value || *value == Halvo::GameModesEnum::Null)
        return false;
    auto found = Halvo::Gamemode::GamemodesFromGameModesEnum({*value});
    if (found.empty())
        return false;
    found.front()->Play();
    return true;
}

void attachGameplayView(engine::Engine& engine, const std::string& modeName) {
    engine.sceneLoaded.add([&engine, modeName](const std::string& scene) {
        if (scene == "gameplay") {
            decorate(engine);
            return;
        }
        // No menus or results screens yet: a short dark pause, then the next match.
        GameObject* next = engine.createObject("NextMatch");
        engine.destroy(next, 1.0f);
        auto* waiter = next->addComponent<NextMatchTimer>();
        waiter->invoke(
            0.5f, [modeName] { startMatch(modeName); }, true);
    });
}

}  // namespace halvo::window
