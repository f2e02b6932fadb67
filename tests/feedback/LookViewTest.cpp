#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Engine.h"
#include "game/common/Looks.h"
#include "game/common/TextField.h"
#include "game/scenes/LookView.h"
#include "game/scenes/TextFieldView.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class LookViewTest : public ::testing::Test {
protected:
    void ticks(int n) {
        for (int i = 0; i < n; ++i)
            e.tick(kFrame);
    }
    engine::Engine e;
};

}  // namespace

TEST_F(LookViewTest, AStillLookIsWrittenOnceAndThenCostsNoFrame) {
    engine::GameObject* o = e.createObject("Element");
    auto* look = o->addComponent<Halvo::SpriteLook>();
    look->setSprite("disc");
    look->setColor({1, 0, 0, 1});
    Halvo::addLookViews(e, *o);
    auto* renderer = o->getComponent<engine::SpriteRenderer>();
    ASSERT_NE(renderer, nullptr);
    ticks(2);
    EXPECT_EQ(renderer->color, (engine::Color{1, 0, 0, 1}));
    const auto before = Halvo::LookView::FrameCalls();
    ticks(30);
    EXPECT_EQ(Halvo::LookView::FrameCalls(), before);
    // A change reaches the renderer as it is made, still without a frame's call.
    look->setColor({0, 0, 1, 1});
    EXPECT_EQ(renderer->color, (engine::Color{0, 0, 1, 1}));
    look->setSprite("symbol_star");
    EXPECT_EQ(renderer->sprite, "symbol_star");
    ticks(5);
    EXPECT_EQ(Halvo::LookView::FrameCalls(), before);
}

TEST_F(LookViewTest, ABlinkingLookIsWrittenAfterEveryUpdate) {
    engine::GameObject* o = e.createObject("DangerRing");
    o->addComponent<Halvo::SpriteLook>()->setSprite("ring_danger");
    auto* pulse = o->addComponent<Halvo::PulseLook>();
    pulse->baseColor = {0, 1, 0, 1};
    Halvo::addLookViews(e, *o);
    ticks(2);
    const auto before = Halvo::LookView::FrameCalls();
    const engine::Color first = o->getComponent<engine::SpriteRenderer>()->color;
    ticks(10);
    EXPECT_EQ(Halvo::LookView::FrameCalls(), before + 10);
    EXPECT_NE(o->getComponent<engine::SpriteRenderer>()->color, first);
}

TEST_F(LookViewTest, AHiddenLookIsShownAsItWasLastSetWhenItComesBack) {
    engine::GameObject* o = e.createObject("Element");
    auto* look = o->addComponent<Halvo::SpriteLook>();
    look->setSprite("disc");
    Halvo::addLookViews(e, *o);
    ticks(2);
    o->setActive(false);
    look->setColor({0.2f, 0.4f, 0.6f, 1});
    ticks(3);
    o->setActive(true);
    ticks(1);
    EXPECT_EQ(o->getComponent<engine::SpriteRenderer>()->color,
              (engine::Color{0.2f, 0.4f, 0.6f, 1}));
}

TEST_F(LookViewTest, AStillTextIsCopiedOnceAndAChangedOneAtOnce) {
    engine::GameObject* o = e.createObject("Score");
    auto* field = o->addComponent<Halvo::TextField>();
    field->setText("12");
    Halvo::addLookViews(e, *o);
    auto* mesh = o->getComponent<engine::TextMesh>();
    ASSERT_NE(mesh, nullptr);
    ticks(2);
    EXPECT_EQ(mesh->text, "12");
    const auto before = Halvo::TextFieldView::FrameCalls();
    ticks(30);
    EXPECT_EQ(Halvo::TextFieldView::FrameCalls(), before);
    field->setText("13");
    field->setColor({1, 1, 0, 0.5f});
    EXPECT_EQ(mesh->text, "13");
    EXPECT_EQ(mesh->color, (engine::Color{1, 1, 0, 0.5f}));
}
