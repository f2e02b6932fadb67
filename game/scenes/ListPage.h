#pragma once

#include <string>

namespace engine {
class Engine;
class GameObject;
class ScrollView;
}  // namespace engine

namespace Halvo {

class ScrollViewGenerator;

/// The scrolling part of a list page: a viewport "<area>/View" from `top` units under the
/// panel's top down to 30 units above its bottom, over a content "<area>/List" laid out from
/// the top, one line under the other. Given the height of its lines, the viewport keeps a
/// whole number of them and ends that much higher, so that a list resting at its start, at its
/// end or at any line shows no line cut in half.
struct ListPage {
    static constexpr float kLineWidth = 480;
    static constexpr float kSpacing = 12;

    engine::GameObject* view = nullptr;
    engine::GameObject* content = nullptr;
    engine::ScrollView* scroll = nullptr;

    static ListPage build(engine::Engine& e, engine::GameObject& panel, const std::string& area,
                          float top, float bottom = 30, float lineHeight = 0);
    /// Gives `generator` the scroll view, the viewport and the container, and has it follow
    /// the scrolling.
    void attach(ScrollViewGenerator& generator) const;
};

}  // namespace Halvo
