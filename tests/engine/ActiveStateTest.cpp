/*
 * Checks that the active state an object reports for its place in the hierarchy agrees with the
 * state worked out from its parents. One test applies random activations and parent changes and
 * compares all objects after every step. The other follows a three-level chain through fixed
 * steps.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/scene/Engine.h"

using engine::Engine;
using engine::GameObject;

namespace {

// What activeInHierarchy means, walked up the parents each time.
bool activeUpTheChain(const GameObject* o) {
    for (; o; o = o->parent()) {
        if (!o->activeSelf())
            return false;
    }
    return true;
}

}  // namespace

TEST(ActiveState, KeptStateMatchesTheParentsThroughAnyMixOfActivationAndReparenting) {
    Engine e;
    std::vector<GameObject*> objects;
    // Object i hangs below object (i - 1) / 2, which makes a binary tree: 1 and 2 are below 0, and
    // 11 is below 5.
    for (int i = 0; i < 12; ++i)
        objects.push_back(
            e.createObject("o" + std::to_string(i), i == 0 ? nullptr : objects[(i - 1) / 2]));
    // The fixed seed makes a failing step repeatable.
    std::mt19937 pick(7);
    auto any = [&] { return objects[pick() % objects.size()]; };
    for (int step = 0; step < 400; ++step) {
        GameObject* o = any();
        switch (pick() % 3) {
            case 0:
                o->setActive(!o->activeSelf());
                break;
            case 1:
                o->setParent(any(), pick() % 2 == 0);  // refused when it would make a loop
                break;
            default:
                o->setParent(nullptr);
                break;
        }
        for (const GameObject* each : objects)
            ASSERT_EQ(each->activeInHierarchy(), activeUpTheChain(each))
                << each->name() << " after step " << step;
    }
}

TEST(ActiveState, ADeepChildFollowsItsGrandparentBothWays) {
    Engine e;
    GameObject* top = e.createObject("top");
    GameObject* middle = e.createObject("middle", top);
    GameObject* leaf = e.createObject("leaf", middle);
    middle->setActive(false);
    top->setActive(false);
    // The middle object is active in itself again, but the leaf must stay inactive because the top
    // is still off.
    middle->setActive(true);
    EXPECT_FALSE(leaf->activeInHierarchy());
    top->setActive(true);
    EXPECT_TRUE(leaf->activeInHierarchy());
    leaf->setParent(nullptr);
    top->setActive(false);
    EXPECT_TRUE(leaf->activeInHierarchy()) << "no longer below it";
}
