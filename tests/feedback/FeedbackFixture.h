#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Engine.h"

namespace feedback_test {

constexpr float kFrame = 1.0f / 60.0f;

/// An engine whose root objects are destroyed one by one at the end of the test, so the
/// destroy hooks of the one-of-a-kind components run and leave no stale instance behind.
class FeedbackFixture : public testing::Test {
protected:
    void TearDown() override {
        for (auto& h : roots)
            e.destroy(h.get());
    }

    engine::GameObject* make(const char* name) {
        engine::GameObject* o = e.createObject(name);
        roots.emplace_back(o);
        return o;
    }

    /// Ticks whole frames covering `seconds`.
    void run(float seconds) {
        int frames = static_cast<int>(seconds / kFrame + 0.5f);
        for (int i = 0; i < frames; ++i)
            e.tick(kFrame);
    }

    engine::Engine e;
    std::vector<engine::Handle<engine::GameObject>> roots;
};

}  // namespace feedback_test
