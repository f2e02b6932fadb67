// The tempo, combo, feedback and control components of the match scene, joined to the match.
#include "engine/physics/CircleCollider2D.h"
#include "engine/scene/Engine.h"
#include "game/common/TextField.h"
#include "game/match/ClickTriggerPower.h"
#include "game/match/ComboManager.h"
#include "game/match/FrequencyManager.h"
#include "game/match/GGmessage.h"
#include "game/match/GameplayManager.h"
#include "game/match/Looks.h"
#include "game/match/Rotator2d.h"
#include "game/match/ScoreFloating.h"
#include "game/match/SoundBpm.h"
#include "game/scenes/GameplayScene.h"

namespace Halvo {

namespace {

TextField* textObject(engine::Engine& e, const char* name, engine::GameObject* parent = nullptr) {
    return e.createObject(name, parent)->addComponent<TextField>();
}

void buildScoreFloating(engine::GameObject& root) {
    auto* s = root.addComponent<ScoreFloating>();
    s->mainText = textObject(root.engine(), "Text", &root);
    s->shadowText = textObject(root.engine(), "Shadow", &root);
}

void buildCombo(engine::Engine& e, GameplayManager& gm) {
    engine::GameObject* visuals = e.createObject("ComboVisuals");
    engine::GameObject* holder = e.createObject("ComboManager");
    auto* combo = holder->addComponent<ComboManager>();
    combo->comboVisuals = visuals;
    combo->comboText = textObject(e, "ComboText", visuals);
    gm.comboManager = combo;
}

}  // namespace

engine::Template makeScoreFloatingTemplate() {
    return {"ScoreFloating", buildScoreFloating};
}

void buildMatchComponents(engine::Engine& e, GameplayManager& gm) {
    gm.frequencyManager = e.createObject("FrequencyManager")->addComponent<FrequencyManager>();
    buildCombo(e, gm);
    engine::GameObject* chain = e.createObject("ChainMessage");
    auto* message = chain->addComponent<GGmessage>();
    message->text = chain->addComponent<TextField>();
    gm.ggMessage = message;
    gm.beatSound = e.createObject("Beat")->addComponent<SoundBpm>();
    gm.bpmText = textObject(e, "bpmText");
    gm.scoreFloatingTemplate = makeScoreFloatingTemplate();
    engine::GameObject* halo = e.createObject("RingHalo", gm.Rotator.get());
    gm.RingHaloSprite = halo->addComponent<SpriteLook>();
    gm.RotateRingPulseScript = halo->addComponent<PulseLook>();
    if (gm.Rotator)
        gm.rotator2d = gm.Rotator->addComponent<Rotator2d>();
    // The power control sits below the board on layer 11, which elements never collide with.
    engine::GameObject* control = e.createObject("PowerControl");
    control->setLayer(11);
    control->transform().setPosition({0, -6, 0});
    auto* area = control->addComponent<engine::CircleCollider2D>();
    area->setRadius(0.8f);
    area->setTrigger(true);
    auto* power = control->addComponent<ClickTriggerPower>();
    power->receiver = &gm;
}

}  // namespace Halvo
