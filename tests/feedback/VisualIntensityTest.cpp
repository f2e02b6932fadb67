/*
 * Checks how one intensity value travels from a VisualIntensityManager to the controllers that
 * turn it into rotation, image fill, colour, scale, particle settings or a material tint. SetUp
 * makes a fresh manager; tests then add controllers wired to it, tick one frame so that they
 * subscribe, and publish a value. Results are read from the driven component or material, or from
 * the calls kept by a recording controller.
 */
#include "engine/render/Material.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiImage.h"
#include "game/feedback/VisualIntensityControllers.h"
#include "game/shell/GameManager.h"
#include "game/ui/Rotation.h"
#include "tests/feedback/FeedbackFixture.h"

using namespace Halvo;
using feedback_test::FeedbackFixture;
using feedback_test::kFrame;

namespace {

// Keeps the value and duration handed to it, so a test can compare what the base class passes on
// after clamping and smoothing with what was published.
class Recording : public VisualIntensityControllerBase {
public:
    std::vector<std::pair<float, float>> calls;
    void setIntensity(float v, float d) override { calls.emplace_back(v, d); }
};

class VisualIntensity : public FeedbackFixture {
protected:
    void SetUp() override { manager = make("combo")->addComponent<VisualIntensityManager>(); }

    // The manager is set only after addComponent has returned, which is early enough because
    // subscribing waits for the controller's first frame. A test must therefore tick before it
    // publishes.
    template <typename T>
    T* controller() {
        auto* c = make("controller")->addComponent<T>();
        c->thisManager = manager;
        return c;
    }

    VisualIntensityManager* manager = nullptr;
};

}  // namespace

TEST_F(VisualIntensity, TheSameValueTwiceReachesTheListenersOnce) {
    int calls = 0;
    manager->VisualIntensityChange.add([&](float) { ++calls; });
    manager->visualIntensity(0.5f);
    // Both calls write the same stored value, so this one finds 0.5 already there and must stay
    // silent.
    manager->CurrentValue(0.5f);
    EXPECT_EQ(calls, 1);
    manager->CurrentValue(0.6f);
    EXPECT_EQ(calls, 2);
}

TEST_F(VisualIntensity, TheFirstValueAlwaysGoesOutEvenZero) {
    int calls = 0;
    manager->VisualIntensityChange.add([&](float) { ++calls; });
    // A manager that compared with a stored 0 from the start would drop this call as a repeat.
    manager->visualIntensity(0);
    EXPECT_EQ(calls, 1);
}

TEST_F(VisualIntensity, ControllersClampAndOnlyHearChangesAfterTheirFirstFrame) {
    auto* c = controller<Recording>();
    manager->visualIntensity(0.3f);  // before its first frame: not subscribed yet
    EXPECT_TRUE(c->calls.empty());
    e.tick(kFrame);
    manager->visualIntensity(1.7f);
    manager->visualIntensity(-0.2f);
    // With smoothing on, the two calls above arrive as 1 and 0 with a duration of 1; from here on
    // the duration is 0 and 0.4 passes unchanged.
    c->smoothOverTime = false;
    manager->visualIntensity(0.4f);
    using P = std::pair<float, float>;
    EXPECT_EQ(c->calls, (std::vector<P>{{1, 1}, {0, 1}, {0.4f, 0}}));
}

TEST_F(VisualIntensity, ADestroyedControllerNoLongerListens) {
    auto* c = controller<Recording>();
    e.tick(kFrame);
    // Proves the subscription first; otherwise the 0 below could also mean that the controller
    // never listened.
    EXPECT_EQ(manager->VisualIntensityChange.size(), 1u);
    e.destroy(&c->gameObject());
    EXPECT_EQ(manager->VisualIntensityChange.size(), 0u);
    manager->visualIntensity(0.9f);  // would crash if the listener stayed
}

TEST_F(VisualIntensity, WithoutTheUpperClampRotationExtrapolates) {
    auto* c = controller<RotationVisualIntensity>();
    auto* rot = c->gameObject().addComponent<Rotation>();
    c->RotationScript = rot;
    // With this clamp on, 1.5 would arrive as 1 and the rotation could not pass its end value.
    c->clampOver1 = false;
    c->smoothOverTime = false;
    e.tick(kFrame);
    manager->visualIntensity(1.5f);
    e.tick(kFrame);
    EXPECT_FLOAT_EQ(rot->degreePerSecond.z, 14.5f);
}

TEST_F(VisualIntensity, TweenedMappingsArriveAfterTheSmoothDuration) {
    auto* fill = controller<ImageFillVisualIntensity>();
    auto* img = fill->gameObject().addComponent<engine::UiImage>();
    fill->uiImage = img;
    img->fillAmount = 0;
    auto* colour = controller<SpriteColorVisualIntensity>();
    auto* sprite = colour->gameObject().addComponent<engine::SpriteRenderer>("disc");
    colour->spriteRenderer = sprite;
    // Black to white makes the red channel equal to the intensity, so 0.5 must give 0.5.
    colour->colorAt0 = {0, 0, 0, 1};
    colour->colorAt1 = {1, 1, 1, 1};
    auto* size = controller<SizeVisualIntensity>();
    size->SizeAt1 = {2, 2, 2};
    e.tick(kFrame);
    manager->visualIntensity(0.5f);
    // Half of the one-second tween: the fill has to lie strictly between 0 and its target. The 0.6
    // s further down brings the total to 1.1 s, safely past the end.
    run(0.5f);
    EXPECT_GT(img->fillAmount, 0);
    EXPECT_LT(img->fillAmount, 0.5f);
    run(0.6f);
    EXPECT_FLOAT_EQ(img->fillAmount, 0.5f);
    EXPECT_FLOAT_EQ(sprite->color.r, 0.5f);
    EXPECT_EQ(size->transform().localScale(), (engine::Vec3{1, 1, 1}));
}

TEST_F(VisualIntensity, ParticleControllersSetTheirValuesAtOnce) {
    auto* emitter = make("stars")->addComponent<engine::ParticleEmitter>();
    auto* stars = controller<StarfieldVisualIntensity>();
    stars->thisParticleSystem = emitter;
    auto* size = controller<ParticuleSizeVisualIntensity>();
    size->thisParticleSystem = emitter;
    e.tick(kFrame);
    manager->visualIntensity(0.5f);
    // No frame runs between publishing and reading, so a controller that tweened these values
    // would fail here.
    EXPECT_FLOAT_EQ(emitter->emissionRate, 60);
    EXPECT_FLOAT_EQ(emitter->startSpeed, 3);
    EXPECT_FLOAT_EQ(emitter->startLifetime, 6);
    EXPECT_FLOAT_EQ(emitter->startSize, 0.5f);
}

TEST_F(VisualIntensity, MaterialTintComesBackAtGameOverAndWhenDestroyed) {
    make("GameManager")->addComponent<GameManager>();
    auto material = std::make_shared<engine::Material>();
    material->setColor("_Tint", {0.2f, 0.2f, 0.2f, 1});
    e.beginConstruction();
    // Wired inside the construction block, so the material, the reset flag and the manager are all
    // set before endConstruction.
    auto* tint = make("tint")->addComponent<MaterialTintVisualIntensity>();
    tint->material = material;
    tint->resetOnGameOver = true;
    tint->colorAt1 = {1, 0, 0, 1};
    tint->thisManager = manager;
    e.endConstruction();
    e.tick(kFrame);
    manager->visualIntensity(1);
    EXPECT_EQ(material->getColor("_Tint"), (engine::Color{1, 0, 0, 1}));
    GameManager::instance->State->SetState(GameStates::GameOver);
    EXPECT_EQ(material->getColor("_Tint"), (engine::Color{0.2f, 0.2f, 0.2f, 1}));
    // Gives the controller a new value after the reset, so the check below covers the restore on
    // destruction and not just what game over left behind.
    manager->visualIntensity(0);
    e.destroy(&tint->gameObject());
    EXPECT_EQ(material->getColor("_Tint"), (engine::Color{0.2f, 0.2f, 0.2f, 1}));
    GameManager::instance->State->SetState(GameStates::GameOver);  // no stale handler left
}
