#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/runner/ModeChoice.h"
#include "app/runner/RunnerServices.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Palette.h"
#include "engine/scene/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "engine/ui/WidgetTapTargets.h"
#include "game/common/TextField.h"
#include "game/match/GameplayManager.h"
#include "game/match/MatchTrace.h"
#include "game/match/Parameters.h"
#include "game/modes/Gamemode.h"
#include "game/shell/GameManager.h"
#include "game/ui/MatchHudNames.h"
#include "game/ui/Terms.h"
#include "tests/support/ScriptSession.h"
#include "tests/support/TestGame.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
namespace N = Halvo::MatchHudNames;

// The game with its root and scenes, headless, a match of `mode` in `language` just started.
class MatchHudFlow : public testing::Test {
protected:
    void SetUp() override {
        e.setService(&trace);
        game = std::make_unique<TestGame>(e);
        e.tick(kFrame);
    }
    void TearDown() override { e.setService<Halvo::MatchTrace>(nullptr); }

    void start(const std::string& mode, const std::string& language = "en") {
        game->languages().tables().setLanguage(language);
        halvo::app::chooseMode(mode, std::nullopt).Play();
        run(0.5f);
        ASSERT_EQ(e.currentScene(), "gameplay");
    }
    // Taps the active widget called `name` now; false when none is.
    bool tap(const std::string& name) {
        ScriptSession script(e, "0 tap " + name + "\n", ScriptSession::now(e));
        run(0.2f);
        return !script.failure().has_value();
    }
    void run(float seconds) {
        for (float t = 0; t < seconds; t += kFrame)
            e.tick(kFrame);
    }
    int count(const std::string& kind) const {
        int n = 0;
        for (const auto& [k, fields] : events)
            n += k == kind ? 1 : 0;
        return n;
    }

    bool paused() const {
        return Halvo::GameManager::instance->State->IsCurrentState(Halvo::GameStates::Pause);
    }
    // Relies on find passing over inactive objects: null means hidden as well as missing.
    bool shown(const char* name) { return e.find(name) != nullptr; }
    std::string text(const std::string& name) {
        engine::GameObject* o = e.find(name);
        auto* t = o ? o->getComponent<engine::UiText>() : nullptr;
        return t ? t->text : "<absent>";
    }

    engine::Engine e;
    engine::PhysicsWorld physics{e};
    halvo::app::RunnerServices services;
    halvo::app::ScopedGamemodeServices installed{e, services};
    std::unique_ptr<TestGame> game;
    std::vector<std::pair<std::string, nlohmann::ordered_json>> events;
    Halvo::MatchTrace trace{[this](const std::string& kind, const nlohmann::ordered_json& f) {
        events.push_back({kind, f});
    }};
};

}  // namespace

TEST_F(MatchHudFlow, PauseQuitQuestionNoAndResumeByName) {
    start("BasicStage");
    EXPECT_FALSE(shown(N::PausePanel));
    ASSERT_TRUE(tap(N::Pause));
    EXPECT_TRUE(paused());
    EXPECT_TRUE(shown(N::PausePanel));
    EXPECT_FALSE(shown(N::QuitQuestion));
    ASSERT_TRUE(tap(N::Quit));
    EXPECT_TRUE(shown(N::QuitQuestion));
    ASSERT_TRUE(tap(N::QuitNo));
    EXPECT_FALSE(shown(N::QuitQuestion));
    // No closes the question alone; the match stays paused behind the panel.
    EXPECT_TRUE(paused());
    ASSERT_TRUE(tap(N::Resume));
    EXPECT_FALSE(paused());
    EXPECT_FALSE(shown(N::PausePanel));
    EXPECT_EQ(e.currentScene(), "gameplay");
}

TEST_F(MatchHudFlow, QuitYesGoesToTheMainMenu) {
    start("BasicStage");
    ASSERT_TRUE(tap(N::Pause));
    ASSERT_TRUE(tap(N::Quit));
    ASSERT_TRUE(tap(N::QuitYes));
    EXPECT_EQ(e.currentScene(), "startmenu");
    EXPECT_TRUE(Halvo::GameManager::instance->State->IsCurrentState(Halvo::GameStates::MainMenu));
}

TEST_F(MatchHudFlow, TheBackKeyOpensThePanelAndAHiddenPanelCannotBeTapped) {
    start("BasicStage");
    EXPECT_FALSE(tap(N::Resume));  // the panel is hidden while the match runs
    {
        // The block ends this session before tap opens one of its own.
        ScriptSession back(e, "0 back\n", ScriptSession::now(e),
                           engine::ScriptedInput::Device::Touch);
        run(0.2f);
    }
    EXPECT_TRUE(paused());
    EXPECT_TRUE(shown(N::PausePanel));
    // Resuming from the panel closes the quit question with it.
    ASSERT_TRUE(tap(N::Quit));
    ASSERT_TRUE(tap(N::QuitNo));
    ASSERT_TRUE(tap(N::Resume));
    EXPECT_FALSE(shown(N::QuitQuestion));
}

TEST_F(MatchHudFlow, ThePowerButtonUsesThePowerAsTheBoardControlDoes) {
    start("BasicStage");
    EXPECT_FALSE(shown(N::Power));  // no mode gives a power of its own
    Halvo::Parameters::I().power = Halvo::Powers::AccelerateAttacker;
    run(0.1f);
    const int before = count("spawn");
    ASSERT_TRUE(tap(N::Power));
    EXPECT_EQ(count("spawn"), before + 1);
    EXPECT_FLOAT_EQ(Halvo::GameplayManager::instance->Rotator->transform().rotation(), 0);
}

TEST_F(MatchHudFlow, TheInterfaceShowsTheMatchScoreTempoAndLives) {
    start("BasicSA");
    Halvo::GameplayManager* gm = Halvo::GameplayManager::instance;
    ASSERT_NE(gm, nullptr);
    gm->scoreBox->setText("1234");
    gm->LifeCount(1);
    run(0.1f);
    EXPECT_EQ(text(N::Score), "1234");
    EXPECT_EQ(text(N::Tempo), std::to_string(gm->currentBpm()) + " BPM");
    int lit = 0, hearts = 0;
    // The hearts share one name, so they are counted among the root's children; find would give a
    // single object. A lost life keeps its heart in another colour: with three lives at the start
    // and one left, hearts would be 3 and lit 1.
    for (engine::GameObject* o : e.find(N::Root)->children()) {
        if (o->name() != N::Heart || !o->activeInHierarchy())
            continue;
        ++hearts;
        lit += o->getComponent<engine::UiImage>()->color == engine::Palette::danger() ? 1 : 0;
    }
    EXPECT_EQ(hearts, Halvo::Parameters::Common().livesAtStart.value());
    EXPECT_EQ(lit, 1);
}

// The pause button is there while the match is played, and only then.
TEST_F(MatchHudFlow, ThePauseButtonStepsAsideWhilePausedAndComesBackOnResume) {
    start("BasicStage", "en");
    run(0.1f);
    engine::GameObject* pause = e.findIncludingInactive(N::Pause);
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE(pause->activeSelf());
    ASSERT_TRUE(tap(N::Pause));
    EXPECT_FALSE(pause->activeSelf());
    ASSERT_TRUE(tap(N::Resume));
    EXPECT_TRUE(pause->activeSelf());
}

TEST_F(MatchHudFlow, EveryTextIsLocalisedAndEveryControlIsTallEnough) {
    struct Case {
        const char* language;
        const char* resume;
        const char* quit;
    } cases[] = {{"en", "Resume", "Quit"}, {"fr", "Reprendre", "Quitter"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        start("BasicStage", c.language);
        Halvo::Parameters::I().powerHold = Halvo::PowersHold::FastMotion;
        run(0.1f);
        ASSERT_TRUE(tap(N::Pause));
        ASSERT_TRUE(tap(N::Quit));
        EXPECT_EQ(text(std::string(N::Resume) + "Label"), c.resume);
        EXPECT_EQ(text(std::string(N::Quit) + "Label"), c.quit);
        // The pause button steps aside while the panel is open: it is measured all the same.
        for (const char* name : {N::Pause, N::Power, N::Resume, N::Quit, N::QuitYes, N::QuitNo}) {
            SCOPED_TRACE(name);
            engine::GameObject* o = e.findIncludingInactive(name);
            ASSERT_NE(o, nullptr);
            EXPECT_GE(o->getComponent<engine::RectTransform>()->sizeDelta.y, 72);
        }
        ASSERT_TRUE(tap(N::QuitYes));
    }
}
