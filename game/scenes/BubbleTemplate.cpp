#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Engine.h"
#include "game/common/Looks.h"
#include "game/common/TextField.h"
#include "game/feedback/ColourSymbol.h"
#include "game/match/BubbleRendererOnVisible.h"
#include "game/match/Parameters.h"
#include "game/match/bubble.h"
#include "game/scenes/GameplayScene.h"

namespace Halvo {

const std::vector<engine::Color>& bubblePalette() {
    static const std::vector<engine::Color> palette{{0.95f, 0.26f, 0.21f}, {0.13f, 0.59f, 0.95f},
                                                    {1.0f, 0.76f, 0.03f},  {0.30f, 0.69f, 0.31f},
                                                    {0.61f, 0.15f, 0.69f}, {1.0f, 0.44f, 0.26f}};
    return palette;
}

namespace {

engine::Color symbolTint(int colourClass) {
    const auto& palette = bubblePalette();
    if (colourClass < 0 || colourClass >= static_cast<int>(palette.size()))
        return ColourSymbol::ContrastingTint(engine::Color::white());
    return ColourSymbol::ContrastingTint(palette[static_cast<std::size_t>(colourClass)]);
}

engine::GameObject* look(engine::GameObject& root, const char* name, const char* sprite,
                         bool active) {
    auto& e = root.engine();
    engine::GameObject* o = e.createObject(name, &root);
    o->addComponent<SpriteLook>()->setSprite(sprite);
    o->setActive(active);
    return o;
}

void buildBubble(engine::GameObject& root) {
    root.setLayer(bubble::kLayer);
    auto* body = root.addComponent<engine::Rigidbody2D>();
    body->setGravityScale(0);
    body->setMass(0.2f);
    body->setLinearDamping(0.5f);
    root.addComponent<engine::CircleCollider2D>()->setRadius(0.5f);
    auto* b = root.addComponent<bubble>();
    b->colorChoice = bubblePalette();
    engine::GameObject* main = look(root, "MainSprite", "disc", true);
    main->addComponent<BubbleRendererOnVisible>();
    b->mainSprite = main;
    look(root, "StickRing", "ring_stick", false);
    look(root, "MatchRing", "ring_match", false);
    look(root, "DangerRing", "ring_danger", false)->addComponent<PulseLook>();
    engine::GameObject* symbol = look(root, "ColourSymbol", "symbol_circle", true);
    symbol->transform().setLocalScale({0.9f, 0.9f, 1});
    engine::Handle<bubble> owner(b);
    auto* aid = symbol->addComponent<ColourSymbol>();
    aid->source = [owner] { return owner ? owner->colorClass : -1; };
    aid->tintFor = symbolTint;
    engine::GameObject* text = root.engine().createObject("Text", &root);
    b->bubbleText = text->addComponent<TextField>();
    // With the aid on, an element that shows its number carries the symbol small under it:
    // the number never covers the symbol, however the element turns.
    if (Parameters::I().IsBubbleValueDisplayed)
        aid->sideBySide = {text, {0, -0.27f, 0}, {0.4f, 0.4f, 1}, {0, 0.12f, 0}, {0.78f, 0.78f, 1}};
    b->beaconSignal = look(root, "Beacon", "beacon", false);
    b->particleTrail = look(root, "Trail", "trail", true);
}

}  // namespace

engine::Template makeBubbleTemplate() {
    return {"bubble", buildBubble};
}

}  // namespace Halvo
