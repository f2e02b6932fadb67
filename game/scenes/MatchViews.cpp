#include "game/scenes/MatchViews.h"

#include "engine/render/Camera.h"
#include "engine/render/Palette.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Engine.h"
#include "game/common/TextField.h"
#include "game/feedback/CameraShake.h"
#include "game/match/GGmessage.h"
#include "game/match/GameplayManager.h"
#include "game/match/ScoreFloating.h"
#include "game/scenes/LookView.h"
#include "game/scenes/TextFieldView.h"

namespace Halvo {
namespace {

using engine::GameObject;
using engine::Palette;

void buildCamera(engine::Engine& e) {
    GameObject* cam = e.createObject("Main Camera");
    cam->transform().setPosition({0, 0, -10});
    auto* c = cam->addComponent<engine::Camera>();
    c->orthographicSize = 5.4f;
    c->minVisibleWidth = 9.2f;  // the whole play zone across, on any window shape
    c->backgroundColor = Palette::background();
    cam->addComponent<CameraShake>();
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
                                    if (auto* s = root.getComponent<ScoreFloating>()) {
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

// Every element the match makes from its template carries the views of its looks.
void drawElements(GameplayManager& gm) {
    engine::Template original = gm.attackerTemplate;
    gm.attackerTemplate = {original.name, [original](GameObject& root) {
                               original.build(root);
                               addLookViews(root.engine(), root);
                           }};
}

}  // namespace

void buildMatchViews(engine::Engine& e, GameplayManager& gm) {
    buildCamera(e);
    if (gm.Rotator)
        addLookViews(e, *gm.Rotator);
    drawElements(gm);
    drawFloatingScores(gm);
    drawChainMessage(gm);
}

}  // namespace Halvo
