/*
 * Builds the demo scene in code and wires its parts together. Two intensity managers link the
 * match to its effects: DemoMatch feeds them the combo level and whether the dock is held, and the
 * combo bar and the halo follow them. The order matters, because the dock needs the touch manager,
 * and the chain message and combo bar are attached to objects that MatchHud::build creates. The
 * match holds plain pointers to the components made here.
 */
#include "app/window/DemoScene.h"

#include "app/window/DemoBoard.h"
#include "app/window/DemoMatch.h"
#include "app/window/TextFieldView.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Palette.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Engine.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/common/TextField.h"
#include "game/feedback/Camera2dAdjust.h"
#include "game/feedback/CameraShake.h"
#include "game/feedback/VisualIntensityControllers.h"
#include "game/match/GGmessage.h"
#include "game/match/ScoreFloating.h"
#include "game/match/SoundBpm.h"

namespace halvo::window {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Palette;

void buildCamera(engine::Engine& e) {
    GameObject* camObj = e.createObject("Main Camera");
    camObj->transform().setPosition({0, 0, -10});
    auto* cam = camObj->addComponent<engine::Camera>();
    cam->orthographicSize = 4.26f;
    cam->minVisibleWidth = 5.6f;  // the board fits across even a wide, low window
    cam->backgroundColor = Palette::background();
    camObj->addComponent<Halvo::Camera2dAdjust>();
    camObj->addComponent<Halvo::CameraShake>();
}

// The floating score: a world text that mirrors the score's text field.
engine::Template floatingScoreTemplate() {
    // Runs for each score made from the template, so the text field, its mesh and the view between
    // them are new each time.
    return {"ScoreFloating", [](GameObject& root) {
                auto* s = root.addComponent<Halvo::ScoreFloating>();
                GameObject* text = root.engine().createObject("text", &root);
                auto* field = text->addComponent<Halvo::TextField>();
                field->setColor(Palette::text());
                auto* mesh = text->addComponent<engine::TextMesh>("", 0.4f);
                mesh->bold = true;
                mesh->outlineWidth = 0.035f;
                mesh->outlineColor = Palette::textOutline();
                mesh->sortingOrder = 10;
                text->addComponent<TextFieldView>();
                s->mainText = field;
            }};
}

GameObject* buildDock(engine::Engine& e, Halvo::VisualIntensityManager* touch) {
    // The halo is an object of its own, not a child of the dock, so it does not turn with it.
    GameObject* halo = e.createObject("halo");
    auto* glow = halo->addComponent<engine::SpriteRenderer>("halo", Color{0.4f, 0.55f, 1, 0.22f});
    glow->size = {4.8f, 4.8f};
    e.beginConstruction();
    auto* lit = halo->addComponent<Halvo::SpriteColorVisualIntensity>();
    lit->thisManager = touch;
    // Equal to the sprite's own starting colour, so the halo does not jump when the effect takes
    // over at rest.
    lit->colorAt0 = Color{0.4f, 0.55f, 1, 0.22f};
    lit->colorAt1 = Color{0.55f, 0.7f, 1, 0.45f};
    lit->smoothDuration = 0.25f;
    e.endConstruction();

    GameObject* dock = e.createObject("Rotator");
    float d = 2 * DemoBoard::kDockRadius;
    dock->addComponent<engine::SpriteRenderer>("dock_circle", Palette::dock(), 2)->size = {d, d};
    dock->addComponent<DemoDock>();
    GameObject* beacon = e.createObject("beacon", dock);
    // Set off centre, 0.33 up from the middle of a dock of radius 0.6, so the dock's turning can
    // be seen.
    beacon->transform().setLocalPosition({0, DemoBoard::kDockRadius * 0.55f, 0});
    beacon->addComponent<engine::SpriteRenderer>("beacon", Palette::accent(), 3)->size = {0.35f,
                                                                                          0.35f};
    return dock;
}

void buildDemo(engine::Engine& e) {
    buildCamera(e);
    GameObject* managers = e.createObject("Intensity");
    // Both managers have the same type and sit on one object, so a lookup by type could not tell
    // them apart; the pointers returned here are what keeps them distinct.
    auto* combo = managers->addComponent<Halvo::VisualIntensityManager>();
    auto* touch = managers->addComponent<Halvo::VisualIntensityManager>();
    GameObject* dock = buildDock(e, touch);

    GameObject* matchObj = e.createObject("GameplayManager");
    auto* match = matchObj->addComponent<DemoMatch>();
    match->dock = dock;
    match->floatingScore = floatingScoreTemplate();
    match->comboIntensity = combo;
    match->touchIntensity = touch;
    // The actions go by position: pause, resume, restart the scene, use the power. They capture
    // the match as a plain pointer, so they must not be called after it is gone.
    match->hud = MatchHud::build(
        e, {[match] { match->pause(true); }, [match] { match->pause(false); },
            [&e] { e.loadScene(e.currentScene()); }, [match] { match->usePower(); }});
    match->beat = matchObj->addComponent<Halvo::SoundBpm>();

    GameObject* chainText = &match->hud.chainMessage->gameObject();
    auto* field = chainText->addComponent<Halvo::TextField>();
    field->setColor(Palette::accent());
    chainText->addComponent<TextFieldView>();
    // The message component goes on the text's parent, while the field it writes to sits on the
    // text itself, so the chain text must have a parent.
    auto* gg = chainText->parent()->addComponent<Halvo::GGmessage>();
    gg->text = field;
    match->chain = gg;

    e.beginConstruction();
    // DemoMatch keeps the combo between 0 and 1 and passes it to the manager this fill is tied to;
    // the bar is not set directly.
    auto* fill = match->hud.comboFill->gameObject().addComponent<Halvo::ImageFillVisualIntensity>();
    fill->uiImage = match->hud.comboFill;
    fill->thisManager = combo;
    fill->smoothDuration = 0.2f;
    e.endConstruction();
}

}  // namespace

void registerDemoScene(engine::Engine& engine) {
    // Registering the builder by name lets a reload of the current scene run it again, which gives
    // DemoMatch fresh lives, score and time.
    engine.registerScene("demo", buildDemo);
}

}  // namespace halvo::window
