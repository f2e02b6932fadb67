#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/runner/ModeChoice.h"
#include "engine/core/Log.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "game/modes/Gamemode.h"
#include "game/persistence/GameConfig.h"
#include "game/persistence/GameSettings.h"
#include "game/persistence/LocalSaveSystem.h"
#include "game/progression/TrackableFloatCumulative.h"
#include "game/shell/DisableObjectInTutorial.h"
#include "game/ui/Terms.h"
#include "tests/menus/HowToPlayRig.h"
#include "tests/support/ScriptSession.h"

namespace {

using Halvo::Gamemode;
using Halvo::GameModesEnum;
using Halvo::GameSettings;
using howto_test::kFrame;

// Which of the panel's four buttons show.
struct Buttons {
    // The order previous, next, play, close is relied on by the brace lists in the tests and by
    // buttons().
    bool previous, next, play, close;
    bool operator==(const Buttons&) const = default;
};

// Lets a failed comparison print button names instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Buttons& b) {
    return out << "previous " << b.previous << ", next " << b.next << ", play " << b.play
               << ", close " << b.close;
}

// The root of a fresh install on memory preferences, English texts, the test menu.
class HowToPlayTest : public testing::Test {
protected:
    void SetUp() override {
        game.e.setService<engine::Preferences>(&prefs);
        config.savePass = "Kq7vR2pL9xWm";
        game.e.setService<Halvo::GameConfig>(&config);
    }
    void TearDown() override {
        engine::Log::setSink({});
        game.e.setService<engine::Preferences>(nullptr);
        game.e.setService<Halvo::GameConfig>(nullptr);
    }

    Buttons buttons() const {
        return {game.shown("HowToPlay/Previous"), game.shown("HowToPlay/Next"),
                game.shown("HowToPlay/Play"), game.shown("HowToPlay/Close")};
    }
    // The pages shown, by number.
    std::vector<int> pagesShown() {
        std::vector<int> out;
        const auto& phases = game.howTo().Phases;
        for (std::size_t i = 0; i < phases.size(); ++i) {
            // A page counts when its parents are active too, so a closed panel shows none. Index 0
            // is reported as page 1.
            if (phases[i] && phases[i]->activeInHierarchy())
                out.push_back(static_cast<int>(i) + 1);
        }
        return out;
    }
    // Closes the panel and opens it again, as the menu's button does.
    void reopen() {
        // Switching off first makes the switch on a real change, which the panel answers by
        // starting over at the first page.
        game.panel()->setActive(false);
        game.panel()->setActive(true);
    }
    void toLastPage() {
        // Stops on reaching the last page, because one more PhaseNext there may start the tutorial
        // match.
        while (!game.howTo().LastPhase())
            game.howTo().PhaseNext();
    }
    int pageCount() { return static_cast<int>(game.howTo().Phases.size()); }

    engine::MemoryPreferences prefs;
    Halvo::GameConfig config;
    howto_test::Game game;
};

}  // namespace

TEST_F(HowToPlayTest, AFreshInstallOpensOnTheFirstPageWithOnlyNextAndEndsWithPlay) {
    game.boot();
    // The test never opens the panel: on a fresh install it is open by the end of the first frame.
    ASSERT_TRUE(game.panel()->activeSelf());
    ASSERT_GE(pageCount(), 5);
    EXPECT_TRUE(game.howTo().isFirstTime);
    EXPECT_EQ(pagesShown(), std::vector<int>{1});
    EXPECT_EQ(buttons(), (Buttons{false, true, false, false}));
    ASSERT_NE(game.camera(), nullptr);
    EXPECT_FALSE(game.camera()->enabled()) << "the panel covers the screen";
    toLastPage();
    EXPECT_EQ(pagesShown(), std::vector<int>{pageCount()});
    EXPECT_EQ(buttons(), (Buttons{true, false, true, false}));
}

TEST_F(HowToPlayTest, TheButtonsFollowThePageAndWhetherThePlayerIsNew) {
    struct Case {
        const char* what;
        bool finished;
        float playTime;
        int page;  // 0: first, 1: second, -1: last
        Buttons expected;
    } cases[] = {
        {"new player, second page", false, 0, 1, {true, true, false, false}},
        {"new player, last page", false, 0, -1, {true, false, true, false}},
        {"played before, last page", false, 12, -1, {true, false, false, true}},
        {"played a fraction of a second", false, 0.25f, -1, {true, false, false, true}},
        {"finished, first page", true, 0, 0, {false, true, false, false}},
        {"finished, last page", true, 40, -1, {true, false, false, true}},
    };
    game.boot();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both inputs are set before reopening, since the flag is settled on opening.
        GameSettings::HasUserFinishedTutorial.Value(c.finished);
        game.root().Stat_GameplayTime->Overall(c.playTime);
        reopen();
        if (c.page < 0)
            toLastPage();
        for (int i = 0; i < c.page; ++i)
            game.howTo().PhaseNext();
        EXPECT_EQ(buttons(), c.expected);
        // New means unfinished and no time played at all: 0.25 s is enough to swap Play for Close
        // on the last page.
        EXPECT_EQ(game.howTo().isFirstTime, !c.finished && c.playTime == 0);
    }
}

TEST_F(HowToPlayTest, PreviousOnTheFirstPageAndNextOnTheLastWithoutPlayAtEndChangeNothing) {
    game.boot();
    Halvo::HowToPlay& h = game.howTo();
    h.PhasePrevious();
    EXPECT_EQ(h.currentPhase, 0);
    EXPECT_EQ(pagesShown(), std::vector<int>{1});
    EXPECT_EQ(buttons(), (Buttons{false, true, false, false}));

    h.playTutorialAtEnd = false;
    toLastPage();
    const Buttons before = buttons();
    h.PhaseNext();
    // Gives a scene load, had one been asked for, time to happen before the scene is checked.
    game.run(0.1f);
    EXPECT_EQ(h.currentPhase, pageCount() - 1);
    EXPECT_EQ(pagesShown(), std::vector<int>{pageCount()});
    EXPECT_EQ(buttons(), before);
    EXPECT_EQ(game.e.currentScene(), "startmenu");

    // With playTutorialAtEnd the same step starts the tutorial match.
    h.playTutorialAtEnd = true;
    h.PhaseNext();
    game.run(0.1f);
    EXPECT_EQ(game.e.currentScene(), "gameplay");
    ASSERT_NE(Gamemode::currentMode, nullptr);
    EXPECT_EQ(Gamemode::currentMode->gameMode, GameModesEnum::Tutorial);
}

TEST_F(HowToPlayTest, CloseSwitchesTheCameraBackOnAndReopeningStartsAtTheFirstPage) {
    // The setting is written after the root exists but before its first frame, so the panel is
    // still closed when that frame ends.
    game.boot([] { GameSettings::HasUserFinishedTutorial.Value(true); });
    EXPECT_FALSE(game.panel()->activeSelf()) << "a finished tutorial does not open by itself";
    game.panel()->setActive(true);
    EXPECT_FALSE(game.camera()->enabled());
    // Script times count from the start of the game, so each later script in this test uses larger
    // ones. Two taps lead from page 1 to page 3.
    ASSERT_TRUE(game.play("0.1 tap HowToPlay/Next\n0.3 tap HowToPlay/Next\n", 0.5f));
    EXPECT_EQ(pagesShown(), std::vector<int>{3});
    ASSERT_TRUE(game.play("0.6 tap HowToPlay/Previous\n", 0.3f));
    EXPECT_EQ(pagesShown(), std::vector<int>{2});
    toLastPage();
    ASSERT_TRUE(game.play("1.0 tap HowToPlay/Close\n", 0.3f));
    EXPECT_FALSE(game.panel()->activeSelf());
    EXPECT_TRUE(game.camera()->enabled());

    game.panel()->setActive(true);
    EXPECT_EQ(pagesShown(), std::vector<int>{1});
    EXPECT_EQ(buttons(), (Buttons{false, true, false, false}));

    // Without StopCameraRendering the camera is left alone.
    game.howTo().Close();
    // Close has just switched the camera on, so with the flag off it must still be on after
    // opening.
    game.howTo().StopCameraRendering = false;
    game.panel()->setActive(true);
    EXPECT_TRUE(game.camera()->enabled());
}

TEST_F(HowToPlayTest, TheFirstTimeFlagAndTheButtonsAreLogged) {
    game.boot();
    std::vector<std::string> lines;
    engine::Log::setEnabled(true);
    engine::Log::setSink([&](engine::LogLevel, std::string_view text) {
        // Keeps lines from the rest of the game out, as the checks below go by position.
        if (text.find("HowToPlay") != std::string_view::npos)
            lines.emplace_back(text);
    });
    // Five seconds of play make the player not new, though the tutorial is unfinished, so each
    // expected line says IsFirstTime:false.
    game.root().Stat_GameplayTime->Overall(5);
    reopen();
    toLastPage();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_NE(lines[0].find("HowToPlay IsFirstTime:false"), std::string::npos) << lines[0];
    // Searching backwards from position 0 can match only at the very start, so this is a
    // begins-with test.
    EXPECT_EQ(lines[0].rfind('@', 0), 0u) << "shell lines begin with the frame";
    EXPECT_NE(lines[1].find("HowToPlay IsFirstTime:false LastPhase:false"), std::string::npos);
    EXPECT_NE(lines.back().find("HowToPlay IsFirstTime:false LastPhase:true"), std::string::npos);
}

TEST_F(HowToPlayTest, ADoubleTapOnPlayStartsOneMatch) {
    game.boot();
    toLastPage();
    auto* play = game.e.find("HowToPlay/Play")->getComponent<engine::Button>();
    ASSERT_NE(play, nullptr);
    game.e.createObject("Player")->addComponent<DoubleClick>()->button = play;
    game.run(0.2f);
    EXPECT_EQ(game.e.currentScene(), "gameplay");
    // The rig's string records scenes really loaded, the services' list the loads asked for; a
    // second start could show in either.
    EXPECT_EQ(game.loaded, "startmenu;gameplay;");
    EXPECT_EQ(std::count(game.services.loadedScenes.begin(), game.services.loadedScenes.end(),
                         "gameplay"),
              1);
}

TEST_F(HowToPlayTest, DisableObjectInTutorialHidesOnlyDuringTheTutorial) {
    struct Case {
        const char* mode;
        bool shown;
    } cases[] = {{"Tutorial", false}, {"BasicStage", true}, {"BasicSA", true}};
    game.boot([] { GameSettings::HasUserFinishedTutorial.Value(true); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        Gamemode* mode = std::string(c.mode) == "Tutorial"
                             ? Gamemode::getByGameModeAndDifficulty(GameModesEnum::Tutorial)
                             : &halvo::app::chooseMode(c.mode, std::nullopt);
        ASSERT_NE(mode, nullptr);
        mode->Play();
        game.run(0.1f);
        ASSERT_EQ(game.e.currentScene(), "gameplay");
        // The match scene's own power control carries it.
        EXPECT_EQ(game.shown("PowerControl"), c.shown);
        engine::GameObject* extra = game.e.createObject("Extra");
        extra->addComponent<Halvo::DisableObjectInTutorial>();
        // Read through the pointer, since a lookup by name finds active objects only. No frame
        // runs in between, so the hiding has to happen as the component is added.
        EXPECT_EQ(extra->activeSelf(), c.shown);
        game.e.destroy(extra);
        Halvo::GameManager::GoToMainMenu();
        game.run(0.1f);
    }
}

TEST_F(HowToPlayTest, EveryTextFitsItsBoxInEveryLanguage) {
    for (const char* code : {"en", "fr"}) {
        SCOPED_TRACE(code);
        game.game.languages().tables().setLanguage(code);
        engine::GameObject* canvas = game.e.createObject("Canvas");
        canvas->addComponent<engine::Canvas>();
        engine::GameObject* panel = Halvo::buildHowToPlayPanel(game.e, *canvas);
        std::vector<engine::GameObject*> open{panel};
        int texts = 0;
        while (!open.empty()) {
            engine::GameObject* o = open.back();
            open.pop_back();
            open.insert(open.end(), o->children().begin(), o->children().end());
            auto* t = o->getComponent<engine::UiText>();
            if (!t || t->text.empty())
                continue;
            ++texts;
            const engine::Vec2 used = t->estimatedSize();
            const engine::Rect box = t->rectTransform().rect();
            EXPECT_LE(used.x, box.w + 0.01f) << o->name() << ": " << t->text;
            EXPECT_LE(used.y, box.h + 0.01f) << o->name() << ": " << t->text;
            EXPECT_GE(t->fontSize, 18) << o->name() << " is too small to read";
        }
        EXPECT_GE(texts, 20);
        game.e.destroy(canvas);
    }
}
