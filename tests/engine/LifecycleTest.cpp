#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "tests/support/Recorder.h"

using engine::Engine;
using engine::GameObject;
using engine::Handle;
using testing_support::Recorder;
using Journal = std::vector<std::string>;

namespace {
// Shorter than the fixed step of 0.02 s, so the first such frame runs no fixed hook; the second
// brings the total to about 0.033 s and runs one.
constexpr float kFrame = 1.0f / 60.0f;
}

TEST(Lifecycle, CreationRunsAwakeAndEnableAtOnceThenStartBeforeTheFirstFrameHooks) {
    Engine e;
    Journal j;
    GameObject* o = e.createObject("a");
    // Passing true makes the recorder also write the fixed, update and late hooks. Without it only
    // awake, enable, start, disable and destroy appear.
    o->addComponent<Recorder>(j, "a", true);
    EXPECT_EQ(j, (Journal{"a:awake", "a:enable"}));
    j.clear();
    e.tick(0.02f);  // exactly one fixed step
    EXPECT_EQ(j, (Journal{"a:start", "a:fixed", "a:update", "a:late"}));
}

TEST(Lifecycle, FrameRunsUpdateThenRoutinesThenLateUpdateThenTweens) {
    Engine e;
    Journal j;
    GameObject* o = e.createObject("a");
    auto* r = o->addComponent<Recorder>(j, "a", true);
    e.tick(kFrame);
    j.clear();
    r->startRoutine([](Journal& jj) -> engine::Routine {
        co_await engine::nextFrame();
        jj.push_back("routine");
    }(j));
    float value = 0;
    e.tweens().floatTo([&] { return value; },
                       [&](float v) {
                           value = v;
                           j.push_back("tween");
                       },
                       1, 10);
    e.tick(0.001f);  // no fixed step in this frame
    EXPECT_EQ(j, (Journal{"a:update", "routine", "a:late", "tween"}));
}

TEST(Lifecycle, ObjectCreatedDuringUpdateStartsNextFrame) {
    Engine e;
    Journal j;
    auto* spawner = e.createObject("spawner")->addComponent<Recorder>(j, "s");
    bool spawned = false;
    spawner->onUpdate = [&] {
        if (spawned)
            return;
        spawned = true;
        e.createObject("child")->addComponent<Recorder>(j, "c", true);
    };
    e.tick(kFrame);
    j.erase(j.begin(), j.begin() + 3);  // s:awake, s:enable, s:start
    EXPECT_EQ(j, (Journal{"c:awake", "c:enable"}));
    j.clear();
    e.tick(kFrame);
    EXPECT_EQ(j.front(), "c:start");
}

TEST(Lifecycle, DestroyMarksAndRunsDisableThenDestroyAtTheEndOfTheFrame) {
    Engine e;
    Journal j;
    GameObject* parent = e.createObject("p");
    parent->addComponent<Recorder>(j, "p");
    GameObject* child = e.createObject("c", parent);
    child->addComponent<Recorder>(j, "c");
    Handle<GameObject> hp(parent), hc(child);
    auto* killer = e.createObject("k")->addComponent<Recorder>(j, "k");
    bool stillReadable = false;
    killer->onUpdate = [&] {
        if (!hp)
            return;
        e.destroy(parent);
        stillReadable = hp && hp->markedForDestroy();
    };
    e.tick(kFrame);
    EXPECT_TRUE(stillReadable);
    EXPECT_FALSE(hp);
    EXPECT_FALSE(hc);
    const Journal tail(j.end() - 4, j.end());
    EXPECT_EQ(tail, (Journal{"p:disable", "c:disable", "p:destroy", "c:destroy"}));
}

TEST(Lifecycle, DestroyOutsideAFrameHappensAtOnceAndTwiceIsHarmless) {
    Engine e;
    Journal j;
    GameObject* o = e.createObject("o");
    o->addComponent<Recorder>(j, "o");
    Handle<GameObject> h(o);
    e.destroy(o);
    EXPECT_FALSE(h);
    e.destroy(h.get());  // null: ignored
    // The cast chooses the overload, since destroy also accepts components.
    e.destroy(static_cast<GameObject*>(nullptr));
    EXPECT_EQ(j.back(), "o:destroy");
    EXPECT_EQ(e.objectCount(), 0u);
}

TEST(Lifecycle, DeactivationDisablesAndDefersStartUntilActive) {
    Engine e;
    Journal j;
    GameObject* o = e.createObject("o");
    o->setActive(false);
    // Awake runs even on an inactive object; enable and start wait until it becomes active.
    o->addComponent<Recorder>(j, "o", true);
    e.tick(kFrame);
    EXPECT_EQ(j, (Journal{"o:awake"}));
    o->setActive(true);
    e.tick(kFrame);  // the two frames together hold one fixed step
    EXPECT_EQ(j, (Journal{"o:awake", "o:enable", "o:start", "o:fixed", "o:update", "o:late"}));
    j.clear();
    o->setActive(false);
    e.tick(kFrame);
    EXPECT_EQ(j, (Journal{"o:disable"}));
}

TEST(Lifecycle, InactiveParentKeepsChildHooksQuiet) {
    Engine e;
    Journal j;
    GameObject* p = e.createObject("p");
    GameObject* c = e.createObject("c", p);
    c->addComponent<Recorder>(j, "c");
    j.clear();
    // Only this call changes the child's effective state. Turning the parent off and the child
    // back on leaves it inactive throughout, so neither writes a hook.
    c->setActive(false);
    p->setActive(false);
    c->setActive(true);  // still under an inactive parent
    EXPECT_EQ(j, (Journal{"c:disable"}));
    EXPECT_FALSE(c->activeInHierarchy());
    p->setActive(true);
    EXPECT_EQ(j, (Journal{"c:disable", "c:enable"}));
}

TEST(Lifecycle, TemplateBuildsWholeObjectBeforeItsCreateHooksAndKeepsLocalPlacement) {
    Engine e;
    Journal j;
    // The builder adds components to the root and to a child object while their hooks are held
    // back. They run once the builder has returned, root first, which is why "built" leads the
    // journal.
    engine::Template t{"element", [&](GameObject& root) {
                           root.transform().setLocalPosition({2, 3, 0});
                           root.addComponent<Recorder>(j, "root");
                           GameObject* ring = e.createObject("ring", &root);
                           ring->addComponent<Recorder>(j, "ring");
                           j.push_back("built");
                       }};
    GameObject* holder = e.createObject("holder");
    holder->transform().setLocalPosition({10, 0, 0});
    GameObject* inst = e.instantiate(t, holder);
    ASSERT_NE(inst, nullptr);
    EXPECT_EQ(j, (Journal{"built", "root:awake", "root:enable", "ring:awake", "ring:enable"}));
    EXPECT_EQ(inst->transform().localPosition(), (engine::Vec3{2, 3, 0}));
    // The local position is kept below the holder, so the world position is 10 + 2 = 12 in x.
    EXPECT_EQ(inst->transform().position(), (engine::Vec3{12, 3, 0}));
    EXPECT_NE(inst->findChild("ring"), nullptr);
    // A template without a builder yields no object.
    EXPECT_EQ(e.instantiate(engine::Template{}), nullptr);
}

TEST(Lifecycle, SceneLoadHappensAtTheEndOfTheFrameAndKeepsSurvivors) {
    Engine e;
    Journal j;
    e.registerScene(
        "one", [&](Engine& en) { en.createObject("local")->addComponent<Recorder>(j, "local"); });
    e.registerScene(
        "two", [&](Engine& en) { en.createObject("other")->addComponent<Recorder>(j, "other"); });
    std::string loaded;
    e.sceneLoaded.add([&](const std::string& n) { loaded = n; });
    ASSERT_TRUE(e.loadScene("one"));
    GameObject* root = e.createObject("root");
    root->addComponent<Recorder>(j, "root");
    e.dontDestroyOnLoad(root);
    j.clear();
    auto* trigger = root->getComponent<Recorder>();
    trigger->onUpdate = [&] {
        if (e.currentScene() == "one") {
            e.loadScene("two");
            j.push_back("requested");
        }
    };
    e.tick(kFrame);
    EXPECT_EQ(j, (Journal{"local:start", "root:start", "requested", "local:disable",
                          "local:destroy", "other:awake", "other:enable"}));
    EXPECT_EQ(loaded, "two");
    EXPECT_EQ(e.find("local"), nullptr);
    EXPECT_NE(e.find("root"), nullptr);
    EXPECT_NE(e.find("other"), nullptr);
}

TEST(Lifecycle, UnknownSceneIsRefusedAndNothingChanges) {
    Engine e;
    e.registerScene("menu", [](Engine& en) { en.createObject("menuRoot"); });
    e.loadScene("menu");
    EXPECT_FALSE(e.loadScene("nowhere"));
    EXPECT_EQ(e.currentScene(), "menu");
    EXPECT_NE(e.find("menuRoot"), nullptr);
}

TEST(Lifecycle, SecondsSinceSceneLoadRestartAtEveryLoad) {
    Engine e;
    e.registerScene("s", [](Engine&) {});
    for (int i = 0; i < 30; ++i)
        e.tick(0.1f);
    e.loadScene("s");
    e.tick(0.5f);
    EXPECT_NEAR(e.clock().timeSinceSceneLoad(), 0.5, 1e-6);
}

TEST(Lifecycle, ComponentDestroyLeavesTheObject) {
    Engine e;
    Journal j;
    GameObject* o = e.createObject("o");
    auto* r = o->addComponent<Recorder>(j, "r");
    Handle<Recorder> h(r);
    // Only the component dies, so the object can still be asked for it and answers null.
    e.destroy(r);
    EXPECT_FALSE(h);
    EXPECT_EQ(o->getComponent<Recorder>(), nullptr);
    EXPECT_EQ(j, (Journal{"r:awake", "r:enable", "r:disable", "r:destroy"}));
}

namespace {
// Counts its late updates; leaves that pass when told to, and asks to come back.
class Sleeper : public engine::Component {
public:
    int lateUpdates = 0;
    void lateUpdate() override { ++lateUpdates; }
    void want(bool on) { setHookWanted(FrequentHook::LateUpdate, on); }
};
}  // namespace

TEST(Lifecycle, AComponentLeavesAFrequentPassAndComesBackWhenItAsks) {
    Engine e;
    auto* a = e.createObject("a")->addComponent<Sleeper>();
    auto* b = e.createObject("b")->addComponent<Sleeper>();
    e.tick(kFrame);
    ASSERT_EQ(a->lateUpdates, 1);
    a->want(false);
    EXPECT_FALSE(a->mayHandle(engine::Component::FrequentHook::LateUpdate));
    for (int i = 0; i < 3; ++i)
        e.tick(kFrame);
    EXPECT_EQ(a->lateUpdates, 1);
    EXPECT_EQ(b->lateUpdates, 4);  // the other one goes on as before
    a->want(true);
    a->want(true);  // asking twice changes nothing
    e.tick(kFrame);
    e.tick(kFrame);
    EXPECT_EQ(a->lateUpdates, 3);
    EXPECT_EQ(b->lateUpdates, 6);
}

namespace {
// Notes its name in a shared log at each update.
class Logger : public engine::Component {
public:
    std::vector<std::string>* log = nullptr;
    void update() override { log->push_back(gameObject().name()); }
};
}  // namespace

TEST(Lifecycle, AComponentThatLeavesAndAsksBackInOneFrameIsCalledOncePerPass) {
    Engine e;
    auto* a = e.createObject("a")->addComponent<Sleeper>();
    e.tick(kFrame);
    for (int i = 0; i < 3; ++i) {
        a->want(false);
        a->want(true);
        e.tick(kFrame);
    }
    EXPECT_EQ(a->lateUpdates, 4);
}

TEST(Lifecycle, AnInactiveComponentLeavesThePassesAndComesBackInCreationOrder) {
    Engine e;
    std::vector<std::string> log;
    engine::GameObject* objects[3] = {e.createObject("a"), e.createObject("b"),
                                      e.createObject("c")};
    for (engine::GameObject* o : objects)
        o->addComponent<Logger>()->log = &log;
    e.tick(kFrame);
    objects[1]->setActive(false);
    e.tick(kFrame);
    e.tick(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "a", "c", "a", "c"}));
    log.clear();
    // Off and on again within one frame, or disabled and enabled: still once, in its place.
    objects[1]->setActive(true);
    objects[1]->setActive(false);
    objects[1]->setActive(true);
    objects[2]->getComponent<Logger>()->setEnabled(false);
    objects[2]->getComponent<Logger>()->setEnabled(true);
    e.tick(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
}

TEST(Lifecycle, AComponentWaitingOnAnInactiveObjectStartsInCreationOrderWhenActivated) {
    Engine e;
    std::vector<std::string> started;
    class Starter : public engine::Component {
    public:
        std::vector<std::string>* log = nullptr;
        void start() override { log->push_back(gameObject().name()); }
    };
    engine::GameObject* early = e.createObject("early");
    early->setActive(false);
    early->addComponent<Starter>()->log = &started;
    e.tick(kFrame);
    e.tick(kFrame);
    EXPECT_TRUE(started.empty());
    engine::GameObject* late = e.createObject("late");
    late->addComponent<Starter>()->log = &started;
    early->setActive(true);
    e.tick(kFrame);
    EXPECT_EQ(started, (std::vector<std::string>{"early", "late"}));
}
