#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/runner/ModeChoice.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "game/feedback/ColourSymbol.h"
#include "game/match/Parameters.h"
#include "game/match/bubble.h"
#include "game/modes/Gamemode.h"
#include "game/persistence/GameSettings.h"
#include "game/ui/Terms.h"
#include "tests/window/WindowShot.h"

using namespace window_test;

namespace {

// What the window drew of the colour symbols when it closed.
struct SymbolsSeen {
    std::set<int> classes;  // classes of the visible symbols
    std::set<std::string> pictures;
    int drawnAsLooked = 0;  // visible symbols whose renderer shows the symbol's picture
    int visible = 0;
    int colours = 0;  // colours of the match
};

SymbolsSeen collect() {
    SymbolsSeen seen;
    seen.colours = Halvo::Parameters::I().numberOfColors;
    for (const auto& [id, b] : Halvo::bubble::livingBubbles) {
        engine::GameObject* o = b->gameObject().findChild("ColourSymbol");
        auto* symbol = o ? o->getComponent<Halvo::ColourSymbol>() : nullptr;
        // A bubble without a symbol, or with one that is hidden or sits in an inactive part of the
        // scene, counts for nothing here.
        if (!symbol || !symbol->visible() || !o->activeInHierarchy())
            continue;
        const Halvo::ColourSymbol& s = *symbol;
        ++seen.visible;
        seen.classes.insert(s.shownClass());
        const std::string picture = Halvo::ColourSymbol::SpriteFor(s.shownClass());
        // Sets drop repeats: if two of six classes shared a picture, this set would end with five
        // entries against six classes, and the comparison of the sizes would fail.
        seen.pictures.insert(picture);
        auto* r = s.gameObject().getComponent<engine::SpriteRenderer>();
        if (r && r->sprite == picture && r->color.a > 0)
            ++seen.drawnAsLooked;
    }
    return seen;
}

}  // namespace

TEST(ColourAidWindow, ASixColourMatchShowsOneSymbolPerColour) {
    const std::string file = freshShot("colour-aid-classic.png");
    halvo::window::WindowOptions options;
    options.screenshots.push_back({file, 9});
    SymbolsSeen seen;
    int code = runGameShot(
        options, TestGameStart{},
        [](engine::Engine&) {
            Halvo::GameSettings::ColourBlindAid.Value(true);
            halvo::app::chooseMode("Classic8SA", std::nullopt).Play();
        },
        [&seen] { seen = collect(); });
    ASSERT_EQ(code, 0);
    EXPECT_FALSE(loadPicture(file).empty());
    EXPECT_EQ(seen.colours, 6);
    EXPECT_GE(seen.visible, 6);
    EXPECT_EQ(seen.drawnAsLooked, seen.visible) << "every visible symbol is drawn as its look";
    // Every colour on the board carries its own symbol.
    EXPECT_EQ(seen.pictures.size(), seen.classes.size());
    EXPECT_GE(seen.classes.size(), 5u);
}
