#include "game/scenes/GameplayScene.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/scene/Engine.h"
#include "game/common/Looks.h"
#include "game/common/TextField.h"
#include "game/match/GameplayManager.h"
#include "game/match/Timer.h"
#include "game/scenes/MatchHudScene.h"
#include "game/scenes/MatchViews.h"

namespace Halvo {

namespace {

// The object is switched before the field is added, so a display that starts hidden is never
// active with its text.
TextField* text(engine::Engine& e, const char* name, bool active = true) {
    engine::GameObject* o = e.createObject(name);
    o->setActive(active);
    return o->addComponent<TextField>();
}

engine::GameObject* dockShape(engine::Engine& e, engine::GameObject* dock, const char* name) {
    engine::GameObject* shape = e.createObject(name, dock);
    shape->setTag("Dock");
    shape->addComponent<SpriteLook>()->setSprite(name);
    shape->setActive(false);
    return shape;
}

void buildDockShapes(engine::Engine& e, engine::GameObject* dock) {
    dockShape(e, dock, "CircleDock")->addComponent<engine::CircleCollider2D>()->setRadius(1.0f);
    dockShape(e, dock, "SquareDock")->addComponent<engine::BoxCollider2D>()->setSize({1.8f, 1.8f});
    dockShape(e, dock, "Longdock")->addComponent<engine::BoxCollider2D>()->setSize({3.0f, 0.9f});
    // The corners average to (0, 0), as 1.3 - 0.65 - 0.65 = 0, so the triangle turns about its
    // middle.
    dockShape(e, dock, "TriangleDock")
        ->addComponent<engine::PolygonCollider2D>()
        ->setPoints({{0, 1.3f}, {-1.15f, -0.65f}, {1.15f, -0.65f}});
}

void buildBoard(engine::Engine& e, GameplayManager& gm) {
    engine::GameObject* rotator = e.createObject("Rotator");
    // The physics follows the board's turn: the docked elements, static under the rotator, then
    // cost the simulation nothing however fast the player turns it.
    if (auto* physics = e.service<engine::PhysicsWorld>())
        physics->setFrame(rotator);
    engine::GameObject* dock = e.createObject("Dock", rotator);
    dock->setTag("Dock");
    buildDockShapes(e, dock);
    // Created outside the rotator, unlike the dock, so the zone does not turn with the board.
    engine::GameObject* zone = e.createObject("OutOfPlayZone");
    auto* area = zone->addComponent<engine::CircleCollider2D>();
    area->setRadius(4.0f);
    area->setTrigger(true);
    gm.Rotator = rotator;
    gm.Dock = dock;
    gm.OutOfPlayZone = zone;
    gm.attackerTarget = e.createObject("attackerTarget");
    gm.attackerTemplate = makeBubbleTemplate();
}

void buildDisplays(engine::Engine& e, GameplayManager& gm) {
    gm.scoreBox = text(e, "scoreBox");
    gm.scoreBoxDetails = text(e, "scoreBoxDetails", false);
    gm.scoreLocalBest = text(e, "scoreLocalBest", false);
    engine::GameObject* record = e.createObject("newRecordBox");
    record->setActive(false);
    gm.newRecordBox = record;
    gm.HPtext = text(e, "HPtext");
    gm.elapsedTimeObject = e.createObject("elapsedTime");
    // Created after the controller, so the controller's start sets the length before the
    // countdown's own start resets it.
    engine::GameObject* timerObject = e.createObject("timerObject");
    gm.timerObject = timerObject;
    auto* countdown = timerObject->addComponent<Timer>();
    // The timer writes its text through this function and knows no text field; the handle turns
    // the call into nothing once the field is gone.
    countdown->textUi = [t = engine::Handle<TextField>(timerObject->addComponent<TextField>())](
                            const std::string& s) {
        if (t)
            t->setText(s);
    };
    gm.gameTimer = countdown;
    auto* slow = e.createObject("SlowMotionTimer")->addComponent<Timer>();
    // Waits for an explicit start, unlike the match countdown above, and gets no text output.
    slow->startOnAwake = false;
    gm.SlowMotionTimer = slow;
}

}  // namespace

void buildGameplayScene(engine::Engine& e) {
    e.beginConstruction();
    auto* gm = e.createObject("GameplayManager")->addComponent<GameplayManager>();
    buildBoard(e, *gm);
    buildDisplays(e, *gm);
    buildMatchComponents(e, *gm);
    buildMatchHud(e, *gm);
    e.endConstruction();
    buildMatchViews(e, *gm);
}

// Only stores the builder under its name; the scene's objects are made when the engine runs it.
void registerGameplayScene(engine::Engine& e) {
    e.registerScene("gameplay", [](engine::Engine& en) { buildGameplayScene(en); });
}

}  // namespace Halvo
