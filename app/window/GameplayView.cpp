#include "app/window/GameplayView.h"

#include "app/runner/ModeChoice.h"
#include "app/window/LookView.h"
#include "app/window/TextFieldView.h"
#include "engine/render/Camera.h"
#include "engine/render/Palette.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Engine.h"
#include "game/common/TextField.h"
#include "game/feedback/CameraShake.h"
#include "game/match/GGmessage.h"
#include "game/match/GameplayManager.h"
#include "game/match/ScoreFloating.h"
#include "game/modes/Gamemode.h"

namespace halvo::window {
namespace {

using engine::GameObject;
using engine::Palette;
using Halvo::GameplayManager;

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

// The chain message is a world text, so its bounce and turn show.
void drawChainMessage(GameplayManager& gm) {
    if (!gm.ggMessage || !gm.ggMessage->text)
        return;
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

void attachGameplayView(engine::Engine& engine) {
    engine.sceneLoaded.add([&engine](const std::string& scene) {
        if (scene == "gameplay")
            decorate(engine);
    });
}

}  // namespace halvo::window
