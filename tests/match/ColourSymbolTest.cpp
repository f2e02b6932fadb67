#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/render/ProceduralArt.h"
#include "engine/render/SpriteLibrary.h"
#include "game/common/Looks.h"
#include "game/feedback/ColourSymbol.h"
#include "game/persistence/GameSettings.h"
#include "game/persistence/SavedSettings.h"
#include "tests/match/MatchFixture.h"

using namespace match_test;
using Halvo::ColourSymbol;

namespace {

class ColourSymbolTest : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        Parameters::I().numberOfColors = 6;
        Halvo::GameSettings::ColourBlindAid.Value(true);
        startMatch();
    }
    static ColourSymbol* symbolOf(bubble* b) {
        engine::GameObject* o = b->gameObject().findChild("ColourSymbol");
        return o ? o->getComponent<ColourSymbol>() : nullptr;
    }
    static std::string pictureOf(bubble* b) {
        return b->gameObject()
            .findChild("ColourSymbol")
            ->getComponent<Halvo::SpriteLook>()
            ->sprite();
    }
};

// The share of pixels whose coverage differs clearly between two pictures of one size.
float differingShare(const engine::Image& a, const engine::Image& b) {
    // Only alpha is compared, so a mere difference in colour counts for nothing. The loops take
    // their bounds from the first picture, so the second must not be smaller. In a 64 by 64
    // picture, 410 differing pixels give 0.1.
    int differ = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differ += std::abs(a.at(x, y).a - b.at(x, y).a) > 0.5f ? 1 : 0;
    return static_cast<float>(differ) / static_cast<float>(a.width() * a.height());
}

}  // namespace

TEST_F(ColourSymbolTest, EveryColourOfASixColourMatchHasItsOwnSymbol) {
    std::set<std::string> pictures;
    for (int colour = 0; colour < 6; ++colour) {
        bubble* b = loose(colour, 2);
        e.tick(kFrame);
        ASSERT_NE(symbolOf(b), nullptr);
        EXPECT_TRUE(symbolOf(b)->visible());
        // The set drops duplicates, so a size of 6 means that no two colours share a picture.
        pictures.insert(pictureOf(b));
    }
    EXPECT_EQ(pictures.size(), 6u);
    // Each is drawn, and each shape reads apart from every other one.
    engine::SpriteLibrary library;
    engine::ProceduralArt::addAll(library, 64);
    for (const std::string& a : pictures) {
        ASSERT_NE(library.find(a), nullptr) << a;
        for (const std::string& b : pictures) {
            // Takes each unordered pair once and skips a picture against itself: 15 comparisons
            // for six pictures.
            if (a >= b)
                continue;
            EXPECT_GT(differingShare(library.find(a)->image, library.find(b)->image), 0.08f)
                << a << " / " << b;
        }
    }
}

TEST_F(ColourSymbolTest, TheSymbolFollowsTheColourNotThePosition) {
    bubble* red = loose(0, 2);
    bubble* blue = loose(1, 2);
    e.tick(kFrame);
    const std::string redSymbol = pictureOf(red), blueSymbol = pictureOf(blue);
    ASSERT_NE(redSymbol, blueSymbol);
    // Moved: the same symbol.
    red->transform().setPosition(blue->transform().position() + Vec3{2, 0, 0});
    e.tick(kFrame);
    EXPECT_EQ(pictureOf(red), redSymbol);
    // Recoloured where it is: the symbol of its new colour, at once.
    red->colorClass = 1;
    e.tick(kFrame);
    EXPECT_EQ(pictureOf(red), blueSymbol);
    EXPECT_EQ(symbolOf(red)->shownClass(), 1);
    blue->colorClass = 0;
    e.tick(kFrame);
    EXPECT_EQ(pictureOf(blue), redSymbol);
}

TEST_F(ColourSymbolTest, WithTheAidOffTheSymbolsAreHidden) {
    bubble* b = loose(3, 2);
    e.tick(kFrame);
    auto* look = b->gameObject().findChild("ColourSymbol")->getComponent<Halvo::SpriteLook>();
    EXPECT_GT(look->color().a, 0);
    Halvo::GameSettings::ColourBlindAid.Value(false);
    e.tick(kFrame);
    EXPECT_FALSE(symbolOf(b)->visible());
    EXPECT_EQ(look->color().a, 0);
}

// The aid reaches the symbols however it changes: set in the settings, or loaded with a save.
TEST_F(ColourSymbolTest, AHiddenSymbolIsNeverCalledAndShowsAgainWhenTheAidComesBack) {
    using Turn = void (*)(bool);
    const std::vector<std::pair<const char*, Turn>> ways = {
        {"setting", [](bool on) { Halvo::GameSettings::ColourBlindAid.Value(on); }},
        {"loaded save",
         [](bool on) {
             Halvo::SavedSettings::Save record;
             record.BoolsKeys = {Halvo::GameSettings::ColourBlindAid.key};
             record.BoolsValues = {on};
             record.hasKeys = record.hasValues = true;
             Halvo::SavedSettings::Load(record);
         }},
    };
    for (const auto& [way, turn] : ways) {
        SCOPED_TRACE(way);
        turn(true);
        bubble* b = loose(2, 2);
        e.tick(kFrame);
        ASSERT_TRUE(symbolOf(b)->visible());
        // A shown symbol follows its element's colour after each update.
        std::uint64_t calls = ColourSymbol::FrameCalls();
        e.tick(kFrame);
        EXPECT_GT(ColourSymbol::FrameCalls(), calls);
        turn(false);
        EXPECT_FALSE(symbolOf(b)->visible());
        e.tick(kFrame);
        calls = ColourSymbol::FrameCalls();
        b->colorClass = 4;
        for (int i = 0; i < 10; ++i)
            e.tick(kFrame);
        EXPECT_EQ(ColourSymbol::FrameCalls(), calls);
        // Back on: shown at once, with the symbol of the colour it took while hidden.
        turn(true);
        EXPECT_TRUE(symbolOf(b)->visible());
        EXPECT_EQ(symbolOf(b)->shownClass(), 4);
        EXPECT_EQ(pictureOf(b), ColourSymbol::SpriteFor(4));
        EXPECT_GT(
            b->gameObject().findChild("ColourSymbol")->getComponent<Halvo::SpriteLook>()->color().a,
            0);
    }
}
