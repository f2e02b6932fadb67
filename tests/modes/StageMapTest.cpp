/*
 * Checks the stage map strip and the layered images that it is made of. Most tests build a rig,
 * show a stage under a mode key, and then read the generated pieces, their colours and scales, or
 * the draw list of a frame. The look has to follow from the key and the stage alone, so several
 * tests compare two rigs, or the same rig before and after a rebuild. The last tests drive a
 * single layer and a layered image directly, without a map.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/ColorHsv.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/modes/ImageLayeredGenerator.h"
#include "game/modes/ModifierRange.h"
#include "game/modes/StageMapTemplates.h"
#include "tests/modes/StageMapFixture.h"
#include "tests/support/DrawListBytes.h"

using Halvo::StageMapTemplates;
using modes_test::StageMapRig;

namespace {

// Has to match the strip inside the 480-wide map that the rig builds, since every expected x and
// link width is derived from it.
constexpr float kStripWidth = 472;

// What the strip tests compare for one generated piece, in a form that can be written out as a
// table.
struct Piece {
    std::string name;
    std::string number;  // stages only
    float x = 0;
    float width = 0;
    // Floats are compared exactly. That holds because 472 / 8 is 59, so every expected position
    // and width is a whole number.
    bool operator==(const Piece&) const = default;
};

// Lets a failed comparison print the pieces readably instead of as raw bytes.
std::ostream& operator<<(std::ostream& os, const Piece& p) {
    return os << p.name << " '" << p.number << "' x=" << p.x << " w=" << p.width;
}

std::vector<Piece> pieces(const Halvo::StagesMapGenerator& map) {
    std::vector<Piece> out;
    for (const auto& h : map.entriesList) {
        auto* rt = h->getComponent<engine::RectTransform>();
        // Only links have a width worth checking. Other pieces report 0, so the tables do not
        // depend on the size of a stage.
        const bool link =
            h->name() == StageMapTemplates::Link || h->name() == StageMapTemplates::LinkAhead;
        out.push_back({h->name(), modes_test::numberOn(*h), rt->anchoredPosition.x,
                       link ? rt->sizeDelta.x : 0});
    }
    return out;
}

// x of a slot fraction f of the strip, from its centre.
float at(float f) {
    // The centre of the strip is 0: at(5/8) is 295 − 236 = 59, and at(0) is −236, the left edge.
    return f * kStripWidth - kStripWidth / 2;
}

struct StripCase {
    int nextStage;
    // The order counts, since the whole list is compared with the map's entries position by
    // position.
    std::vector<Piece> expected;  // links first, then stages, left to right
};

class StageMapStrip : public testing::TestWithParam<StripCase> {};

// A slot is 118 wide. Stages stand at slot centres (odd eighths) and links on slot borders (even
// eighths), so a link one slot wide reaches from one stage to the next: the one at 6/8 spans 5/8
// to 7/8.
constexpr float kSlot = kStripWidth / 4;
const char* kLink = StageMapTemplates::Link;
const char* kAhead = StageMapTemplates::LinkAhead;

INSTANTIATE_TEST_SUITE_P(Stages, StageMapStrip,
                         testing::Values(
                             // Stages −1 and 0 are not drawn, and no link leads into stage 1.
                             StripCase{1,
                                       {{kAhead, "", at(6 / 8.0f), kSlot},
                                        {kAhead, "", at(8 / 8.0f), kSlot},
                                        {StageMapTemplates::CurrentStage, "1", at(5 / 8.0f), 0},
                                        {StageMapTemplates::Stage, "2", at(7 / 8.0f), 0}}},
                             StripCase{2,
                                       {{kLink, "", at(4 / 8.0f), kSlot},
                                        {kAhead, "", at(6 / 8.0f), kSlot},
                                        {kAhead, "", at(8 / 8.0f), kSlot},
                                        {StageMapTemplates::BeatenStage, "1", at(3 / 8.0f), 0},
                                        {StageMapTemplates::CurrentStage, "2", at(5 / 8.0f), 0},
                                        {StageMapTemplates::Stage, "3", at(7 / 8.0f), 0}}},
                             StripCase{5,
                                       {{kLink, "", at(0), kSlot},
                                        {kLink, "", at(2 / 8.0f), kSlot},
                                        {kLink, "", at(4 / 8.0f), kSlot},
                                        {kAhead, "", at(6 / 8.0f), kSlot},
                                        {kAhead, "", at(8 / 8.0f), kSlot},
                                        {StageMapTemplates::BeatenStage, "3", at(1 / 8.0f), 0},
                                        {StageMapTemplates::BeatenStage, "4", at(3 / 8.0f), 0},
                                        {StageMapTemplates::CurrentStage, "5", at(5 / 8.0f), 0},
                                        {StageMapTemplates::Stage, "6", at(7 / 8.0f), 0}}}),
                         [](const auto& info) {
                             // Test names must be unique within the suite, which holds as long as
                             // no two cases share a next stage.
                             return "Next" + std::to_string(info.param.nextStage);
                         });

TEST_P(StageMapStrip, PlacesTheStagesAroundTheNextOneWithTheirLinks) {
    StageMapRig rig;
    rig.show(10, GetParam().nextStage);
    EXPECT_EQ(pieces(*rig.map), GetParam().expected);
    EXPECT_EQ(rig.map->requiredSlots, 4);
    // The next stage sits in the third of the four slots, with two stages before it and one after:
    // for stage 5 the slots hold 3, 4, 5 and 6.
    EXPECT_FLOAT_EQ(rig.map->slots[2].x, at(5 / 8.0f));
}

TEST(StageMap, RebuildingLeavesExactlyOneSetOfPieces) {
    StageMapRig rig;
    engine::GameObject* strip = rig.map->containerWithMask.get();
    rig.show(10, 5);
    rig.show(10, 5);
    rig.map->gameObject().setActive(false);
    rig.map->gameObject().setActive(true);
    rig.e.tick(modes_test::kFrame);
    // Stage 5 gives five links and four stages. The children are counted as well as the list,
    // because a piece dropped from the list but left under the strip would show only here.
    EXPECT_EQ(strip->children().size(), 9u);
    EXPECT_EQ(rig.map->entriesList.size(), 9u);
}

TEST(StageMap, ARebuildDuringAFrameDrawsOnlyTheNewPieces) {
    StageMapRig rig;
    rig.show(10, 5);
    rig.e.tick(modes_test::kFrame);
    const std::size_t drawnOnce = rig.render.drawList().size();
    // Rebuilds from inside the frame's update, so that old and new pieces meet within one frame.
    // Old pieces that were still drawn would make the list longer than the one from a plain frame.
    struct Rebuilder : engine::Component {
        Halvo::StagesMapGenerator* map = nullptr;
        void update() override { map->Rebuild(); }
    };
    rig.map->gameObject().addComponent<Rebuilder>()->map = rig.map;
    rig.e.tick(modes_test::kFrame);
    EXPECT_EQ(rig.render.drawList().size(), drawnOnce);
}

// The look of every sun layer and of the background, as numbers.
std::vector<float> look(const Halvo::StagesMapGenerator& map) {
    // The order is fixed: four background values first, then for each sun its scale followed by
    // six values per layer. The hue comparison further down relies on those first four.
    std::vector<float> out;
    auto colour = [&out](engine::Color c) { out.insert(out.end(), {c.r, c.g, c.b, c.a}); };
    colour(map.backgroundImage->color);
    for (const auto& piece : map.entriesList) {
        auto* sun = piece->getComponent<Halvo::SunGenerator>();
        if (!sun)
            continue;
        out.push_back(sun->transform().localScale().x);
        for (const Halvo::ModifierRange& m : sun->modifierList) {
            colour(m.graphic->color);
            out.push_back(m.graphic->transform().localScale().x);
            out.push_back(m.graphic->transform().localRotation());
        }
    }
    return out;
}

TEST(StageMap, SunsAndHueDependOnlyOnModeAndStage) {
    StageMapRig first, second;
    first.show(10, 7);
    // The second map shows another mode and stage first, so anything left over from an earlier
    // show would make the two looks differ.
    second.show(11, 3);
    second.show(10, 7);
    EXPECT_EQ(look(*first.map), look(*second.map));

    StageMapRig other;
    other.show(11, 7);
    const auto a = look(*first.map), b = look(*other.map);
    ASSERT_EQ(a.size(), b.size());
    EXPECT_NE(std::vector<float>(a.begin(), a.begin() + 4),
              std::vector<float>(b.begin(), b.begin() + 4))
        << "background hue";
    EXPECT_NE(a, b);
}

TEST(StageMap, TwoRunsDrawByteIdenticalStrips) {
    // Each rig is a whole engine of its own, as two runs of the game are.
    auto drawn = [](float key, int stage) {
        // The rig is gone when the lambda returns, so the runs share no engine and only the copied
        // bytes are compared.
        StageMapRig rig;
        rig.show(key, stage);
        rig.e.tick(modes_test::kFrame);
        return test_support::drawListBytes(rig.render.drawList());
    };
    const std::string run1 = drawn(13, 12);
    // Two empty draw lists would also be equal, so the strip must first be shown to have drawn
    // something.
    EXPECT_GT(run1.size(), 1000u);
    EXPECT_EQ(run1, drawn(13, 12));
    // Changing the key alone, and then the stage alone, must each be visible in the bytes.
    EXPECT_NE(run1, drawn(12, 12));
    EXPECT_NE(run1, drawn(13, 13));
}

TEST(StageMap, TheBackgroundHueFollowsTheSineOfKeyAndStage) {
    StageMapRig rig;
    // Taken before any stage is shown: only the hue may move, so saturation and value have to stay
    // as they were here.
    const engine::ColorHsv before = engine::ColorHsv::fromRgb(rig.map->backgroundImage->color);
    // (sin(x / 0.22) + 1) / 2 is 1 (red) at x = 0.11π and 0 at x = 0.33π: hue 0 either way.
    for (double x : {0.11 * M_PI, 0.33 * M_PI}) {
        // Key and stage add up to x, with the stage held at 4 and the key supplying the rest.
        rig.show(static_cast<float>(x - 4), 4);
        const engine::ColorHsv after = engine::ColorHsv::fromRgb(rig.map->backgroundImage->color);
        // Hue is a circle on which 0 and 1 are the same red, so the distance is measured to the
        // nearer end: 0.9995 counts as 0.0005 away.
        EXPECT_NEAR(std::min(after.h, 1 - after.h), 0, 1e-3) << x;
        EXPECT_NEAR(after.s, before.s, 1e-4);
        EXPECT_NEAR(after.v, before.v, 1e-4);
    }
}

TEST(StageMap, TheStageNumberKeepsItsSizeWhateverTheSunsScale) {
    StageMapRig rig;
    rig.show(2, 40);
    int suns = 0;
    for (const auto& piece : rig.map->entriesList) {
        auto* sun = piece->getComponent<Halvo::SunGenerator>();
        if (!sun)
            continue;
        ++suns;
        const float sunScale = sun->transform().localScale().y;
        const float holderScale = sun->stageText->gameObject().parent()->transform().localScale().y;
        EXPECT_LT(sunScale, 1.0f + 1e-6f);
        // The text's holder undoes the sun's scale: a sun at 0.8 needs a holder at 1.25 for the
        // product to be 1.
        EXPECT_NEAR(sunScale * holderScale, 1, 1e-5);
    }
    // Without this count, a strip with no suns would pass the loop unchecked.
    EXPECT_EQ(suns, 4);
}

// The ranges given to a layer, and whether its scale and rotation are then expected to move from
// their starting values.
struct LayerCase {
    float scaleMin, scaleMax;
    bool allowRotate;
    bool scaleChanges, rotationChanges;
};

class ModifierLayer : public testing::TestWithParam<LayerCase> {};

INSTANTIATE_TEST_SUITE_P(Ranges, ModifierLayer,
                         testing::Values(LayerCase{1, 1, false, false, false},
                                         LayerCase{1, 1, true, false, true},
                                         LayerCase{0.5f, 1, false, true, true}),
                         [](const auto& info) {
                             return std::string(info.index == 0   ? "FixedScaleNoTurn"
                                                : info.index == 1 ? "FixedScaleTurning"
                                                                  : "ScaleRange");
                         });

TEST_P(ModifierLayer, ChangesOnlyWhatItsRangesAllow) {
    const LayerCase& c = GetParam();
    engine::Engine e;
    engine::GameObject* o = e.createObject("Layer");
    auto* img = o->addComponent<engine::UiImage>("disc");
    // Scale 2 and rotation 33 are not the defaults, so a layer that is reset can be told from one
    // left alone.
    o->transform().setLocalScale({2, 2, 1});
    o->transform().setLocalRotation(33);
    Halvo::ModifierRange m;
    m.graphic = img;
    // Red to blue has no green anywhere along it, so whatever point is picked differs from the
    // starting white.
    m.gradient = engine::Gradient{{0, {1, 0, 0, 1}}, {1, {0, 0, 1, 1}}};
    m.alphaMin = 0.2f;
    m.alphaMax = 0.6f;
    m.scaleMin = c.scaleMin;
    m.scaleMax = c.scaleMax;
    m.allowRotate = c.allowRotate;
    const double seed = 10 * 10000.0 + 3;
    m.Alter(seed);

    EXPECT_NE(img->color, engine::Color::white());
    EXPECT_GE(img->color.a, 0.2f);
    EXPECT_LE(img->color.a, 0.6f);
    // The starting scale is kept apart from the current one. With a factor of 0.75, for example,
    // the layer goes from 2 to 1.5, and a second call working from the current scale would shrink
    // it to 1.125.
    EXPECT_EQ(m.scaleInitial, (engine::Vec3{2, 2, 1}));
    EXPECT_EQ(o->transform().localScale() != (engine::Vec3{2, 2, 1}), c.scaleChanges);
    EXPECT_EQ(o->transform().localRotation() != 33, c.rotationChanges);
    // The same seed again gives the same layer: nothing accumulates.
    const engine::Vec3 scale = o->transform().localScale();
    const float turn = o->transform().localRotation();
    m.Alter(seed);
    EXPECT_EQ(o->transform().localScale(), scale);
    EXPECT_FLOAT_EQ(o->transform().localRotation(), turn);
}

TEST(ImageLayeredGenerator, DrawsWholeSeedsOnAwakeAndGeneratesOnEnableFromItsOwnScale) {
    engine::Engine e;
    engine::UiImage* img = nullptr;
    Halvo::ImageLayeredGenerator* gen = nullptr;
    engine::GameObject* o = e.instantiate(
        {"Sun", [&](engine::GameObject& root) {
             // Switched off before the generator is added, so the enable step waits. That lets the
             // test see the starting scale and the seeds already set while the layer is still
             // white.
             root.setActive(false);
             root.transform().setLocalScale({2, 2, 1});
             img = e.createObject("Layer", &root)->addComponent<engine::UiImage>("disc");
             gen = root.addComponent<Halvo::ImageLayeredGenerator>();
             gen->randomizeOnAwake = true;
             gen->generateOnEnable = true;
             gen->modifierList[1].graphic = img;
             gen->modifierList[1].gradient = engine::Gradient{{0, {1, 0, 0, 1}}, {1, {0, 1, 0, 1}}};
         }});
    EXPECT_EQ(gen->scaleInitial, (engine::Vec3{2, 2, 1}));
    for (float seed : {gen->seed1, gen->seed2}) {
        EXPECT_EQ(seed, std::floor(seed));
        EXPECT_GE(seed, 0);
        EXPECT_LT(seed, 200);
    }
    EXPECT_EQ(img->color, engine::Color::white());
    o->setActive(true);
    EXPECT_NE(img->color, engine::Color::white());
    const float scale = o->transform().localScale().x;
    // The factor lies between 0.75 and 1 and applies to the object's own scale of 2, which gives
    // 1.5 to 2.
    EXPECT_GE(scale, 2 * 0.75f);
    EXPECT_LE(scale, 2.0f);
    // Generating again from the same seeds changes nothing.
    gen->Generate();
    EXPECT_FLOAT_EQ(o->transform().localScale().x, scale);
}

}  // namespace
