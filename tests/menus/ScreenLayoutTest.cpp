#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/runner/ModeChoice.h"
#include "app/runner/RunnerScenes.h"
#include "app/runner/RunnerServices.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/AssetsFolder.h"
#include "engine/platform/Localization.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/match/ComboManager.h"
#include "game/match/GameplayManager.h"
#include "game/modes/Gamemode.h"
#include "game/online/RateApp.h"
#include "game/persistence/GameConfig.h"
#include "game/persistence/GameSettings.h"
#include "game/progression/Reward.h"
#include "game/progression/TrackableFloat.h"
#include "game/scenes/MenuPanels.h"
#include "game/scenes/SocialScreens.h"
#include "game/shell/GameManager.h"
#include "game/shell/GameOverManager.h"
#include "game/ui/MenuSlide.h"
#include "game/ui/Terms.h"
#include "tests/menus/MenuGame.h"
#include "tests/support/LayoutCheck.h"

namespace {

// The game at its first start in one language, on its main menu.
class ScreenLayout : public menu_test::MenuGame, public testing::WithParamInterface<std::string> {
protected:
    std::string language() const override { return GetParam(); }
    bool firstStart() const override { return true; }
    // The notice's link to the privacy policy is laid out with the rest.
    void beforeStart() override {
        config.privacyPolicyUrl = "https://halvo.example/privacy";
        e.setService<Halvo::GameConfig>(&config);
    }
    void SetUp() override {
        MenuGame::SetUp();
        run(0.4f);
        ASSERT_NE(e.find("GdprPrivacyLink"), nullptr);
    }
    void TearDown() override {
        e.setService<Halvo::GameConfig>(nullptr);
        MenuGame::TearDown();
    }
    void expectTidy(const std::string& what) {
        for (const std::string& p :
             layout_check::problems(e, {"MainMenu", "Dialogs", "GdprCanvas"}))
            ADD_FAILURE() << what << ": " << p;
    }
    // The dialog's layer `name` is open, framed, and holds its texts and buttons in the frame.
    void expectFramed(const std::string& name) {
        engine::GameObject* window = e.find(name);
        ASSERT_NE(window, nullptr) << name;
        EXPECT_TRUE(window->activeInHierarchy()) << name;
        for (const std::string& p : layout_check::dialogProblems(*window))
            ADD_FAILURE() << p;
    }
    Halvo::GameConfig config;
};

}  // namespace

TEST_P(ScreenLayout, EveryPanelKeepsItsTextsInTheirBoxesAndItsControlsLargeEnough) {
    const auto tidy = [this](const std::string& where) { expectTidy(where); };
    tidy("first start");
    expectFramed("GdprNotice");
    // Every how-to-play page, then the menu of a player who has seen them.
    throughHowToPlayPages(tidy);
    Halvo::GameSettings::HasUserFinishedTutorial.Value(true);
    Halvo::GameManager::instance->HowToPlayPanel->setActive(false);
    ASSERT_NO_FATAL_FAILURE(throughEveryPanel(tidy));
    tidy("main");
}

TEST_P(ScreenLayout, TheGameOverScreenOfAStageAndOfAnArcadeMatchIsTidy) {
    for (const char* modeName : {"BasicStage", "BasicSA"}) {
        showLostGameOver(modeName, "75%");
        for (const std::string& p : layout_check::problems(e, {"GameOver"}))
            ADD_FAILURE() << modeName << ": " << p;
    }
}

// A player whose statistics count sees every one of the match at once, between the experience
// and the advertisement offer, none under the buttons.
TEST_P(ScreenLayout, TheGameOverShowsEveryStatisticWithoutScrolling) {
    Halvo::Gamemode& mode = halvo::app::chooseMode("BasicSA", std::nullopt);
    Halvo::Gamemode::currentMode = &mode;
    Halvo::Gamemode::lastPlayed = mode.gameMode;
    Halvo::GameOverManager::isSessionSuccess = false;
    Halvo::GameOverManager::score = 12345;
    const bool frozen = Halvo::TrackableFloat::ignoreMode;
    Halvo::TrackableFloat::ignoreMode = false;
    e.loadScene("gameover");
    run(4);
    Halvo::TrackableFloat::ignoreMode = frozen;
    engine::GameObject* stats = e.find("GameOver/Stats");
    ASSERT_NE(stats, nullptr);
    int shownStats = 0;
    for (Halvo::TrackableFloat* t : Halvo::TrackableFloat::thisSet())
        shownStats += t->showToPlayer;
    ASSERT_GT(shownStats, 5);
    EXPECT_EQ(stats->getComponent<engine::ScrollView>()->content->gameObject().children().size(),
              static_cast<std::size_t>(shownStats));
    for (const std::string& p : layout_check::cutLines(*stats, true))
        ADD_FAILURE() << p;
    for (const std::string& p :
         layout_check::overlapping(e, {"GameOver/Stats"},
                                   {"GameOver/XpDouble", "GameOver/Level", "AdOffer",
                                    "GameOver/Retry", "GameOver/Menu", "GameOver/Leaderboard"}))
        ADD_FAILURE() << p;
    for (const std::string& p : layout_check::problems(e, {"GameOver"}))
        ADD_FAILURE() << p;
}

// Every match screen: each control scheme with its hint, four and nine hearts, a preview of
// three, the combo on, the pause panel and its quit question.
TEST_P(ScreenLayout, TheMatchScreensAreTidy) {
    Halvo::GameSettings::HasUserFinishedTutorial.Value(true);
    for (int rank = 1; rank <= 3; ++rank)
        Halvo::Reward::getByIdAndRank(1108, rank)->setAsBought();
    Halvo::Reward::getByIdAndRank(101, 1)->setAsBought();
    struct Case {
        const char* mode;
        bool simplified;
    } cases[] = {
        {"HoldStage", true}, {"BasicStage", true}, {"BasicStage", false}, {"Tutorial", true}};
    for (const auto& c : cases) {
        const std::string what = std::string(c.mode) + (c.simplified ? "" : ", drag");
        if (Halvo::GameSettings::SimplifiedGameplay.Value() != c.simplified) {
            Halvo::GameSettings::SimplifiedGameplay.Value(c.simplified);
            // Turning it off shows the notice of the other way to hold the phone.
            if (!c.simplified) {
                ASSERT_TRUE(
                    play("0 wait ConfirmBox/Continue\n0.2 tap ConfirmBox/Continue\n", 0.5f));
            }
        }
        halvo::app::chooseMode(c.mode, std::nullopt).Play();
        run(0.5f);
        ASSERT_EQ(e.currentScene(), "gameplay") << what;
        if (auto* combo = Halvo::GameplayManager::instance->comboManager.get())
            combo->increaseByLevelFraction(3.4f);
        run(0.2f);
        for (const std::string& p : layout_check::problems(e, {"Hud"}))
            ADD_FAILURE() << what << ": " << p;
        ASSERT_TRUE(play("0 tap Hud/Pause\n0.2 tap Hud/Quit\n", 0.4f));
        for (const std::string& p : layout_check::problems(e, {"Hud"}))
            ADD_FAILURE() << what << ", paused: " << p;
        expectFramed("Hud/QuitQuestion");
        ASSERT_TRUE(play("0 tap Hud/QuitYes\n", 0.4f));
    }
}

namespace {

// How a Yes/No question looks: its layer, its framed box, its text and its two buttons.
struct QuestionLook {
    engine::Color backdrop, face, frame, yes, no;
    float frameWidth = 0, textSize = 0, yesLabel = 0, noLabel = 0;
    engine::Vec2 box, yesSize, noSize;
    bool operator==(const QuestionLook&) const = default;
};

std::ostream& operator<<(std::ostream& out, const QuestionLook& l) {
    return out << "box " << l.box.x << "x" << l.box.y << ", frame " << l.frameWidth << ", text "
               << l.textSize << ", yes " << l.yesSize.x << "x" << l.yesSize.y << " label "
               << l.yesLabel << ", no " << l.noSize.x << "x" << l.noSize.y << " label "
               << l.noLabel;
}

QuestionLook lookOf(engine::Engine& e, const std::string& layer, const std::string& box,
                    const std::string& text, const std::string& yes, const std::string& no) {
    QuestionLook l;
    auto image = [&e](const std::string& name) {
        return e.find(name)->getComponent<engine::UiImage>();
    };
    auto size = [&e](const std::string& name) {
        return e.find(name)->getComponent<engine::RectTransform>()->rect().size();
    };
    auto fontSize = [&e](const std::string& name) {
        return e.find(name)->getComponent<engine::UiText>()->shownFontSize();
    };
    l.backdrop = image(layer)->color;
    l.face = image(box)->color;
    l.frame = image(box)->outlineColor;
    l.frameWidth = image(box)->outlineWidth;
    l.box = size(box);
    l.textSize = fontSize(text);
    l.yes = image(yes)->color;
    l.no = image(no)->color;
    l.yesSize = size(yes);
    l.noSize = size(no);
    l.yesLabel = fontSize(yes + "Label");
    l.noLabel = fontSize(no + "Label");
    return l;
}

}  // namespace

// The quit question of the menu and the one of the match are one dialog to the player: same
// framed box, same text, same buttons.
TEST_P(ScreenLayout, TheTwoQuitQuestionsLookAlike) {
    Halvo::GameSettings::HasUserFinishedTutorial.Value(true);
    Halvo::GameManager::instance->HowToPlayPanel->setActive(false);
    ASSERT_TRUE(play("0 tap GdprConsentOk\n0.2 wait Menu/Quit\n0.3 tap Menu/Quit\n", 0.6f));
    expectFramed("ConfirmBox");
    const QuestionLook menu = lookOf(e, "ConfirmBox", "ConfirmBox/Window", "ConfirmBox/Question",
                                     "ConfirmBox/Yes", "ConfirmBox/No");
    ASSERT_TRUE(
        play("0 tap ConfirmBox/No\n0.2 wait Menu/Play\n0.3 tap Menu/Play\n0.4 wait "
             "ModeList/BasicStage/Play\n0.5 tap ModeList/BasicStage/Play\n0.6 wait "
             "Hud/Pause\n1 tap Hud/Pause\n1.1 wait Hud/Quit\n1.2 tap Hud/Quit\n",
             3));
    expectFramed("Hud/QuitQuestion");
    const QuestionLook match = lookOf(e, "Hud/QuitQuestion", "Hud/QuitQuestionBox",
                                      "Hud/QuitQuestionText", "Hud/QuitYes", "Hud/QuitNo");
    EXPECT_EQ(menu, match);
    EXPECT_GT(menu.frameWidth, 0);
    EXPECT_NE(menu.yes, menu.no);
}

// The pause with today's goals, the rating dialog with a typed comment and the saved-games
// window keep their texts in their boxes too.
TEST_P(ScreenLayout, ThePauseTheRatingCommentAndTheSavedGamesAreTidy) {
    Halvo::GameSettings::HasUserFinishedTutorial.Value(true);
    Halvo::GameManager::instance->HowToPlayPanel->setActive(false);
    run(0.5f);
    ASSERT_TRUE(
        play("0 tap GdprConsentOk\n0.2 wait Menu/Play\n0.3 tap Menu/Play\n0.4 wait "
             "ModeList/BasicStage/Play\n0.5 tap ModeList/BasicStage/Play\n0.6 wait "
             "Hud/Pause\n1 tap Hud/Pause\n1.1 wait Hud/Resume\n",
             3));
    for (const std::string& p : layout_check::problems(e, {"Hud/PausePanel"}))
        ADD_FAILURE() << "pause: " << p;
    Halvo::RateApp::OpenDialog();
    run(0.1f);
    expectFramed("RateDialog");
    ASSERT_TRUE(
        play("0 tap RateStar2\n0.2 wait RateComment\n0.3 tap RateComment\n0.4 type "
             "Trop difficile au début, puis amusant\n",
             1));
    for (const std::string& p : layout_check::problems(e, {"OnlineDialogs"}))
        ADD_FAILURE() << "rating: " << p;
    expectFramed("RateDialog");
    Halvo::GameManager::GoToMainMenu();
    run(1);
    Halvo::openSavedGames(e);
    run(0.5f);
    for (const std::string& p : layout_check::problems(e, {"SocialCanvas"}))
        ADD_FAILURE() << "saved games: " << p;
}

// Runs both tests once per language, four cases in all, since texts of different length can
// overflow different boxes.
INSTANTIATE_TEST_SUITE_P(Languages, ScreenLayout, testing::Values("en", "fr"));
