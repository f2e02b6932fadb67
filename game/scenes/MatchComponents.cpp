// The tempo, combo, feedback and control components of the match scene, joined to the match.
#include "engine/physics/CircleCollider2D.h"
#include "engine/scene/Engine.h"
#include "game/common/Looks.h"
#include "game/common/TextField.h"
#include "game/feedback/VisualIntensityManager.h"
#include "game/match/ClickTriggerPower.h"
#include "game/match/ComboManager.h"
#include "game/match/FrequencyManager.h"
#include "game/match/GGmessage.h"
#include "game/match/GameplayManager.h"
#include "game/match/Rotator2d.h"
#include "game/match/ScoreFloating.h"
#include "game/match/SoundBpm.h"
#include "game/persistence/SavedSettings.h"
#include "game/persistence/SettingsBoolEnum.h"
#include "game/scenes/GameplayScene.h"
#include "game/shell/DisableObjectInTutorial.h"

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

// The combo display is the match interface's (buildMatchCombo).
void buildCombo(engine::Engine& e, GameplayManager& gm) {
    gm.comboManager = e.createObject("ComboManager")->addComponent<ComboManager>();
}

VisualIntensityManager* intensity(engine::Engine& e, const char* name) {
    return e.createObject(name)->addComponent<VisualIntensityManager>();
}

void buildIntensities(engine::Engine& e, GameplayManager& gm) {
    gm.comboVisualIntensityManager = intensity(e, "comboVisualIntensityManager");
    gm.lifeVisualIntensityManager = intensity(e, "lifeVisualIntensityManager");
    gm.completionVisualIntensity = intensity(e, "completionVisualIntensity");
    gm.touchVisualIntensity = intensity(e, "touchVisualIntensity");
}

}  // namespace

engine::Template makeScoreFloatingTemplate() {
    return {"ScoreFloating", buildScoreFloating};
}

void buildMatchComponents(engine::Engine& e, GameplayManager& gm) {
    gm.frequencyManager = e.createObject("FrequencyManager")->addComponent<FrequencyManager>();
    buildCombo(e, gm);
    // The chain message shows above the dock, clear of the elements around it.
    engine::GameObject* chain = e.createObject("ChainMessage");
    chain->transform().setPosition({0, 3.2f, 0});
    auto* message = chain->addComponent<GGmessage>();
    message->text = chain->addComponent<TextField>();
    gm.ggMessage = message;
    gm.beatSound = e.createObject("beatSound")->addComponent<SoundBpm>();
    // A gentler slope than the component's own keeps the beat's pitch above 0 at every tempo
    // (0.11 at one beat a minute, 1 at 90): a sound source refuses a pitch of 0 or less.
    gm.beatSound->pitchAlterationPerBpm = 0.01f;
    gm.bpmText = textObject(e, "bpmText");
    gm.scoreFloatingTemplate = makeScoreFloatingTemplate();
    engine::GameObject* halo = e.createObject("RingHalo", gm.Rotator.get());
    gm.RingHaloSprite = halo->addComponent<SpriteLook>();
    gm.RotateRingPulseScript = halo->addComponent<PulseLook>();
    buildIntensities(e, gm);
    if (gm.Rotator) {
        auto* control = gm.Rotator->addComponent<Rotator2d>();
        control->touchVisualIntensity = [h = gm.touchVisualIntensity](float v) {
            if (h)
                h->visualIntensity(v);
        };
        control->RingHaloSprite = [h = gm.RingHaloSprite](float alpha) {
            if (h) {
                engine::Color c = h->color();
                c.a = alpha;
                h->setColor(c);
            }
        };
        // Read at every activation, so a change made while paused applies on resume.
        control->SimplifiedGameplay = [] {
            const SavedSettings& s = SavedSettings::Instance();
            const std::string name = settingName(SettingsBoolEnum::SimplifiedGameplay);
            return s.IsRegistered(name) && s.Get(name);
        };
        gm.rotator2d = control;
    }
    // The power control sits below the board, inside the screen, on layer 11, which elements
    // never collide with.
    engine::GameObject* control = e.createObject("PowerControl");
    control->setLayer(11);
    control->transform().setPosition({0, -4.2f, 0});
    auto* area = control->addComponent<engine::CircleCollider2D>();
    area->setRadius(0.8f);
    area->setTrigger(true);
    auto* power = control->addComponent<ClickTriggerPower>();
    power->receiver = &gm;
    // The tutorial gives no power, so its first match has no control for one.
    control->addComponent<DisableObjectInTutorial>();
    buildMatchFeel(e, gm);
}

}  // namespace Halvo
