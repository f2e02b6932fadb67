#pragma once

#include <string>
#include <vector>

#include "engine/platform/UrlOpener.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"

// Clicks the button of the active object named `name`; false when there is none (hidden or
// absent), which is how a test sees that a button is not offered.
inline bool click(engine::Engine& e, const char* name) {
    engine::GameObject* o = e.find(name);
    engine::Button* b = o ? o->getComponent<engine::Button>() : nullptr;
    if (!b)
        return false;
    b->onClick.invoke();
    return true;
}

inline bool shown(engine::Engine& e, const char* name) {
    return e.find(name) != nullptr;
}

// Keeps the links it was asked to open.
class RecordingUrlOpener : public engine::UrlOpener {
public:
    bool open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    std::vector<std::string> opened;
};
