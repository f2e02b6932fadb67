/*
 * Provides a component that turns its lifecycle hooks into journal lines, so that a test can
 * compare the order of hooks across several objects sharing one vector.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace testing_support {

/// A component that writes every hook it receives, as "name:hook", into a shared journal.
class Recorder : public engine::Component {
public:
    // The journal is held by reference and must outlive the component, because onDestroy still
    // writes to it.
    Recorder(std::vector<std::string>& journal, std::string name, bool recordFrames = false)
        : journal_(journal), name_(std::move(name)), recordFrames_(recordFrames) {}

    void awake() override { log("awake"); }
    void onEnable() override { log("enable"); }
    void start() override { log("start"); }
    void fixedUpdate() override {
        if (recordFrames_) log("fixed");
    }
    void update() override {
        if (recordFrames_) log("update");
        // Runs after the log line, so entries it causes come later in the journal, and runs even
        // when recordFrames_ is false.
        if (onUpdate) onUpdate();
    }
    void lateUpdate() override {
        if (recordFrames_) log("late");
    }
    void onDisable() override { log("disable"); }
    void onDestroy() override { log("destroy"); }

    std::function<void()> onUpdate;

private:
    void log(const char* hook) { journal_.push_back(name_ + ":" + hook); }

    std::vector<std::string>& journal_;
    std::string name_;
    bool recordFrames_;
};

}  // namespace testing_support
