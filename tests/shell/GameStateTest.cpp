/*
 * Checks the state machine of the game and the parts that react to it. The first tests drive a
 * lone GameState and record the order in which its handlers run. The others use a root made by
 * loading a menu scene, because scene changes, benchmark mode and the object enabler all work
 * through the root's State. A state change runs its handlers inside SetState, so results can be
 * read right after the call.
 */
#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "game/shell/GameManager.h"
#include "game/shell/GameState.h"
#include "game/shell/GameStateObjectEnabler.h"

using Halvo::GameState;
using Halvo::GameStates;

TEST(GameState, StartsInNullStateWithEveryStateNamed) {
    GameState s;
    EXPECT_EQ(s.getState(), GameStates::NullState);
    EXPECT_EQ(s.currentRunningState, &s.getRunningState(GameStates::NullState));
    EXPECT_EQ(s.statesDictionary.size(), 8u);
    EXPECT_EQ(s.getRunningState(GameStates::EndingGame).name, "EndingGame");
    EXPECT_EQ(
        s.getRunningState(GameStates::Pause).Index - s.getRunningState(GameStates::NullState).Index,
        5);
}

TEST(GameState, SetStateRunsExitThenChangeThenEnterEvenForTheCurrentState) {
    GameState s;
    std::vector<std::string> j;
    auto seen = [&](const char* what) {
        j.push_back(std::string(what) + ":" + std::string(toString(s.getState())));
    };
    // Entered before any handler is added, so this first change leaves no trace in the journal.
    s.SetState(GameStates::MainMenu);
    s.getRunningState(GameStates::MainMenu).OnExit.add([&] { seen("exit"); });
    s.OnStateChange.add([&] { seen("change"); });
    s.getRunningState(GameStates::MainMenu).OnEnter.add([&] { seen("enter"); });
    s.SetState(GameStates::MainMenu);
    // Setting the current state again is not skipped: all three handlers run.
    EXPECT_EQ(j, (std::vector<std::string>{"exit:MainMenu", "change:MainMenu", "enter:MainMenu"}));
    j.clear();
    s.SetState(GameStates::Playing);
    // The exit handler still reads MainMenu while the change handler reads Playing, so the state
    // is switched between the two. No enter entry follows, as only MainMenu has that handler.
    EXPECT_EQ(j, (std::vector<std::string>{"exit:MainMenu", "change:Playing"}));
}

TEST(GameState, AFailingHandlerStopsTheRestOfSetState) {
    GameState s;
    bool entered = false;
    s.OnStateChange.add([] { throw std::runtime_error("handler failed"); });
    s.getRunningState(GameStates::Playing).OnEnter.add([&] { entered = true; });
    EXPECT_THROW(s.SetState(GameStates::Playing), std::runtime_error);
    // The exception leaves SetState after the switch and nothing is rolled back: the new state
    // stays, but its enter handlers have not run.
    EXPECT_EQ(s.getState(), GameStates::Playing);
    EXPECT_FALSE(entered);
}

TEST(GameState, IsCurrentStateOfAList) {
    GameState s;
    s.SetState(GameStates::Pause);
    EXPECT_TRUE(s.IsCurrentState(GameStates::Pause));
    EXPECT_TRUE(s.IsCurrentState({GameStates::Playing, GameStates::Pause}));
    EXPECT_FALSE(s.IsCurrentState({GameStates::Playing}));
    EXPECT_FALSE(s.IsCurrentState(std::span<const GameStates>{}));
}

namespace {
constexpr float kFrame = 1.0f / 60.0f;

// Registers a menu scene that makes a new root each time it loads, as well as a gameplay scene
// without one. The counter tells how often the menu scene was really built.
struct RootFixture : ::testing::Test {
    engine::Engine e;
    Halvo::GameManager* root = nullptr;
    void SetUp() override {
        e.registerScene("startmenu", [this](engine::Engine& en) {
            en.createObject("GameManager")->addComponent<Halvo::GameManager>();
            menuLoads++;
        });
        e.registerScene("gameplay", [](engine::Engine& en) { en.createObject("board"); });
        e.loadScene("startmenu");
        root = Halvo::GameManager::instance;
    }
    int menuLoads = 0;
};
}  // namespace

TEST_F(RootFixture, ReloadingTheMenuSceneLeavesExactlyOneRoot) {
    ASSERT_NE(root, nullptr);
    const std::size_t objectsOfTheRun = e.objectCount();  // the root and its dialogs
    e.loadScene("gameplay");
    e.loadScene("startmenu");
    // The count is compared after a frame, when the surplus root of the second load has gone.
    e.tick(kFrame);
    EXPECT_EQ(Halvo::GameManager::instance, root);
    EXPECT_EQ(e.find("GameManager"), &root->gameObject());
    EXPECT_EQ(e.objectCount(), objectsOfTheRun);
    // Two loads prove that a second root was really made, and so that the checks above had a
    // duplicate to catch.
    EXPECT_EQ(menuLoads, 2);
}

TEST_F(RootFixture, GoToMainMenuSetsTheStateThenLoadsTheMenu) {
    e.loadScene("gameplay");
    // A stopped clock stands for a paused match, so the last check shows that the load restores
    // the scale to 1.
    e.clock().setTimeScale(0);
    Halvo::GameManager::GoToMainMenu();
    EXPECT_EQ(root->State->getState(), GameStates::MainMenu);
    EXPECT_EQ(e.currentScene(), "startmenu");
    EXPECT_EQ(e.clock().timeScale(), 1);  // every scene starts unpaused
}

TEST_F(RootFixture, BenchmarkModeLeavesItselfAtTheNextMainMenu) {
    root->BenchmarkMode(true);
    root->State->SetState(GameStates::Playing);
    EXPECT_TRUE(root->BenchmarkMode());
    root->State->SetState(GameStates::MainMenu);
    EXPECT_FALSE(root->BenchmarkMode());
    root->BenchmarkMode(true);  // the handler is installed once more, not twice
    root->State->SetState(GameStates::MainMenu);
    EXPECT_FALSE(root->BenchmarkMode());
}

TEST_F(RootFixture, ObjectEnablerFollowsStateChangesAfterItsStart) {
    root->State->SetState(GameStates::Playing);
    auto* panel = e.createObject("panel");
    auto* holder = e.createObject("enabler");
    auto* enabler = holder->addComponent<Halvo::GameStateObjectEnabler>();
    enabler->ActiveOn = {GameStates::Pause};
    // The null entry checks that an empty slot in the list is passed over.
    enabler->Objects = {panel, nullptr};
    // The enabler subscribes during this frame. The panel stays active although Playing is not in
    // its list, because only a later change is acted on.
    e.tick(kFrame);
    EXPECT_TRUE(panel->activeSelf());  // not checked at subscription
    root->State->SetState(GameStates::GameOver);
    EXPECT_FALSE(panel->activeSelf());
    root->State->SetState(GameStates::Pause);
    EXPECT_TRUE(panel->activeSelf());
    const auto handlers = root->State->OnStateChange.size();
    e.destroy(holder);
    // Destroying the holder must take its handler off the state, or the next change would call
    // into a destroyed component.
    EXPECT_EQ(root->State->OnStateChange.size(), handlers - 1);
}
