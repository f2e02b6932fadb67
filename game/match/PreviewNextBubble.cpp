/*
 * Keeps a column of upcoming elements in step with the queue read through nextSpecAt. Populate
 * fills it; each Refresh takes the top entry out of thisQueue at once, and the slide routine then
 * moves the container, destroys that entry and appends the new one.
 */
#include "game/match/PreviewNextBubble.h"

#include <fmt/format.h>

#include "engine/scene/Engine.h"
#include "game/common/TextField.h"
#include "game/match/Parameters.h"

namespace Halvo {

void PreviewNextBubble::awake() {
    if (Parameters::I().PreviewBubblesQuantity == 0)
        gameObject().setActive(false);
}

void PreviewNextBubble::Populate() {
    // Sized for the full quantity even if the queue is shorter: 3 entries give 128 × 384.
    containerSize = {kEntryHeight, static_cast<float>(bubbleQuantity) * kEntryHeight};
    if (!nextSpecAt)
        return;
    for (int i = 0; i < bubbleQuantity; ++i) {
        if (const auto spec = nextSpecAt(i))
            AddBubble(spec->color, spec->innerValue);
    }
}

void PreviewNextBubble::AddBubble(engine::Color color, int innerValue) {
    engine::GameObject* entry = engine().instantiate(bubblePreview, bubblesContainer.get());
    if (!entry)
        return;
    if (auto* text = entry->findChild("Text")) {
        if (auto* field = text->getComponent<TextField>())
            field->setText(fmt::format("+{}", innerValue));
    }
    if (auto* image = entry->findChild("Image"); image && tintImage)
        tintImage(*image, color);
    thisQueue.push_back(entry);
}

void PreviewNextBubble::Refresh() {
    if (thisQueue.empty())
        return;
    engine::Handle<engine::GameObject> removed = thisQueue.front();
    thisQueue.pop_front();
    std::optional<Spec> next;
    // Read before the slide, since the queue may move on during it. With 3 entries shown, index 2
    // is the one that comes in at the bottom.
    if (nextSpecAt)
        next = nextSpecAt(bubbleQuantity - 1);
    startRoutine(slide(removed, next));
}

engine::Routine PreviewNextBubble::slide(engine::Handle<engine::GameObject> removed,
                                         std::optional<Spec> next) {
    engine::GameObject* container = bubblesContainer.get();
    if (container) {
        auto& t = container->transform();
        // The container's own scale counts: at 0.5 an entry is 64 high and the offset halfway
        // through is 32.
        const float h = t.localScale().y * kEntryHeight;
        const float x = t.localPosition().x;
        const double start = engine().clock().time();
        for (;;) {
            const float elapsed = static_cast<float>(engine().clock().time() - start);
            if (elapsed >= kSlideDuration)
                break;
            t.setLocalPosition({x, h * elapsed / kSlideDuration, t.localPosition().z});
            co_await engine::waitFixedStep();
            // The container may be destroyed during the wait, and `t` with it; stop before
            // touching it again.
            if (!bubblesContainer)
                co_return;
        }
        t.setLocalPosition({x, 0, t.localPosition().z});
    }
    engine().destroy(removed.get());
    if (next)
        AddBubble(next->color, next->innerValue);
}

}  // namespace Halvo
