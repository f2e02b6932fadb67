#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/sched/Routine.h"

namespace Halvo {

/// The preview of the next elements: a column of entries, top first, each showing "+" and the
/// inner value over the colour of the element. When a spawned element comes into view the column
/// slides up by one entry and the next specs appear at the bottom.
class PreviewNextBubble : public engine::Component {
public:
    /// Height of one entry, in interface units.
    static constexpr float kEntryHeight = 128;
    /// Seconds of the slide.
    static constexpr float kSlideDuration = 0.3f;

    /// What an entry shows.
    struct Spec {
        engine::Color color;
        int innerValue = 0;
    };

    int bubbleQuantity = 0;
    engine::Handle<engine::GameObject> bubblesContainer;
    /// The entry template, with a child "Text" (a TextField) and a child "Image".
    engine::Template bubblePreview;
    std::deque<engine::Handle<engine::GameObject>> thisQueue;
    /// Size of the container in interface units (the window layer lays it out).
    engine::Vec2 containerSize;

    /// The specs at a position of the next-element queue (0 is the next element); none past
    /// its end.
    std::function<std::optional<Spec>(int index)> nextSpecAt;
    /// Gives the "Image" child of an entry its colour.
    std::function<void(engine::GameObject& image, engine::Color)> tintImage;

    /// Sizes the container and shows the first bubbleQuantity specs of the queue.
    void Populate();
    /// Appends an entry for an element of this colour and value.
    void AddBubble(engine::Color color, int innerValue);
    /// Drops the top entry and slides the column up, then adds the specs that now come in.
    void Refresh();

    void awake() override;

private:
    engine::Routine slide(engine::Handle<engine::GameObject> removed, std::optional<Spec> next);
};

}  // namespace Halvo
