#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/Engine.h"
#include "game/common/TextField.h"
#include "game/match/Parameters.h"
#include "game/match/PreviewNextBubble.h"
#include "tests/support/ForgottenRun.h"

using Halvo::PreviewNextBubble;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct PreviewFixture : ::testing::Test {
    ForgottenRun forgotten;  // class-wide state: forgotten before the test and after it
    engine::Engine e;
    PreviewNextBubble* preview = nullptr;
    engine::GameObject* container = nullptr;
    std::vector<int> queue{1, 2, 3, 4, 5};
    std::vector<std::pair<std::string, float>> tints;

    void SetUp() override { Halvo::Parameters::I().PreviewBubblesQuantity = 3; }

    // Kept out of SetUp so that a test can still change the parameters before the preview is
    // built. The container, template and callbacks are set inside the construction block, so they
    // are in place when it closes.
    void make() {
        auto* o = e.createObject("preview");
        container = e.createObject("container", o);
        e.beginConstruction();
        preview = o->addComponent<PreviewNextBubble>();
        preview->bubblesContainer = container;
        preview->bubblePreview = {
            "entry", [](engine::GameObject& root) {
                auto& en = root.engine();
                en.createObject("Text", &root)->addComponent<Halvo::TextField>();
                en.createObject("Image", &root);
            }};
        preview->nextSpecAt = [this](int i) -> std::optional<PreviewNextBubble::Spec> {
            if (i < 0 || i >= static_cast<int>(queue.size()))
                return std::nullopt;
            // The blue part is a tenth of the value, so a recorded tint tells which spec it came
            // from: value 3 gives 0.3.
            return PreviewNextBubble::Spec{{0, 0, static_cast<float>(queue[i]) / 10}, queue[i]};
        };
        preview->tintImage = [this](engine::GameObject& image, engine::Color c) {
            tints.push_back({image.name(), c.b});
        };
        e.endConstruction();
        preview->bubbleQuantity = 3;
    }
    // Reads the entries' texts in queue order, the next element first.
    std::vector<std::string> shown() const {
        std::vector<std::string> out;
        for (const auto& entry : preview->thisQueue)
            out.push_back(entry->findChild("Text")->getComponent<Halvo::TextField>()->text());
        return out;
    }
    void seconds(float s) {
        for (int i = 0; i < static_cast<int>(std::lround(s / kFrame)); ++i)
            e.tick(kFrame);
    }
};

}  // namespace

TEST_F(PreviewFixture, APreviewOfThreeShowsTheNextThreeSpecs) {
    make();
    preview->Populate();
    EXPECT_EQ(shown(), (std::vector<std::string>{"+1", "+2", "+3"}));
    // Three entries of 128 each make the height of 384.
    EXPECT_EQ(preview->containerSize, (engine::Vec2{128, 384}));
    ASSERT_EQ(tints.size(), 3u);
    EXPECT_EQ(tints[0].first, "Image");
    EXPECT_FLOAT_EQ(tints[2].second, 0.3f);
}

TEST_F(PreviewFixture, ARefreshSlidesUpOneEntryThenAddsTheFourthSpecs) {
    make();
    preview->Populate();
    // The handle turns false once its object is gone, so it can be tested after the slide without
    // touching a dead entry.
    engine::Handle<engine::GameObject> top = preview->thisQueue.front();
    // With the 1 removed, the third position now holds 4, which the refresh is to add.
    queue.erase(queue.begin());  // the element left the queue when it spawned
    preview->Refresh();
    // 0.15 s is half of the slide: 64 of one entry's 128. After 0.35 s the top entry is gone and
    // the container is back at 0, so the remaining entries do not jump.
    seconds(0.15f);
    EXPECT_NEAR(container->transform().localPosition().y, 64, 8);  // half-way up
    EXPECT_TRUE(top);
    seconds(0.2f);
    EXPECT_FALSE(top);
    EXPECT_FLOAT_EQ(container->transform().localPosition().y, 0);
    EXPECT_EQ(shown(), (std::vector<std::string>{"+2", "+3", "+4"}));
}

TEST_F(PreviewFixture, ARefreshOfAnEmptyPreviewDoesNothing) {
    make();
    preview->Refresh();
    // Longer than a whole slide, so a movement begun by mistake would have shown or added
    // something by now.
    seconds(0.5f);
    EXPECT_TRUE(preview->thisQueue.empty());
    EXPECT_FLOAT_EQ(container->transform().localPosition().y, 0);
}

TEST_F(PreviewFixture, APreviewOfNoneHidesItself) {
    // Has to come before make(), as the preview hides itself while it is being built.
    Halvo::Parameters::I().PreviewBubblesQuantity = 0;
    make();
    EXPECT_FALSE(preview->gameObject().activeSelf());
}
