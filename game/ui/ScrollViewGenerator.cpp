/*
 * Rebuilds a list when it is enabled and keeps the alpha of its entries in step with the viewport.
 * onEnable empties the list and starts the subclass's ProgressiveInstantiate, which adds entries
 * through CreateEntry. Each entry goes into entriesList, and its canvas group, if it has one, into
 * hideableList; Empty clears both together. On scrolling, OnScrollCallback judges the listed
 * groups again and updates the indicators, each behind its own switch.
 */
#include "game/ui/ScrollViewGenerator.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/VerticalLayout.h"

namespace Halvo {
namespace {

// A rectangle with its width and height made positive, as a mirrored element has them negative.
engine::Rect positive(engine::Rect r) {
    // The corner moves with the sign, so the same area stays covered: x 10 with w -4 becomes x 6
    // with w 4.
    if (r.w < 0) {
        r.x += r.w;
        r.w = -r.w;
    }
    if (r.h < 0) {
        r.y += r.h;
        r.h = -r.h;
    }
    return r;
}

void setShown(engine::GameObject* tip, bool shown) {
    // Scrolling calls this repeatedly, so setActive is left for a real change.
    if (tip && tip->activeSelf() != shown)
        tip->setActive(shown);
}

}  // namespace

void ScrollViewGenerator::onEnable() {
    Empty();
    if (topSrollVisualTip)
        topSrollVisualTip->setActive(false);
    if (bottomSrollVisualTip)
        bottomSrollVisualTip->setActive(false);
    startRoutine(ProgressiveInstantiate());
}

void ScrollViewGenerator::Empty() {
    for (const auto& entry : entriesList)
        engine().destroy(entry.get());
    entriesList = {};
    hideableList = {};
}

engine::GameObject* ScrollViewGenerator::CreateEntry(const engine::Template& entryTemplate,
                                                     bool ignoreVisibilityCheck) {
    engine::GameObject* entry = engine().instantiate(entryTemplate, targetContainer);
    if (!entry)
        return nullptr;
    entriesList.emplace_back(entry);
    // An entry without a canvas group is still destroyed by Empty, but it is never hidden.
    if (auto* group = entry->getComponent<engine::CanvasGroup>()) {
        hideableList.emplace_back(group);
        if (!ignoreVisibilityCheck && hideInvisibleEntries) {
            // The layout otherwise runs after the frame's updates: place the new entry first,
            // or it is judged where its template put it.
            if (auto* layout = targetContainer
                                   ? targetContainer->getComponent<engine::VerticalLayout>()
                                   : nullptr)
                layout->layout();
            // Measured anew, because viewportWorldRect is refreshed in
            // CheckAllVisibilitiesInScrollView and may still be empty or out of date here.
            CheckElementVisibilityInScrollView(getViewportWorldRect(), group);
        }
    }
    return entry;
}

void ScrollViewGenerator::HideInvisibleEntries(bool value) {
    hideInvisibleEntries = value;
    onEnable();
}

void ScrollViewGenerator::OnScrollCallback() {
    if (hideInvisibleEntries)
        CheckAllVisibilitiesInScrollView();
    if (ShowScrollArrows)
        CheckScrollTipVisibility();
}

engine::Rect ScrollViewGenerator::worldRectOf(const engine::GameObject& object) {
    auto* rt = object.getComponent<engine::RectTransform>();
    if (!rt)
        return {};
    std::array<engine::Vec2, 4> corners = rt->worldCorners();
    // Corner 2 minus corner 0 gives a negative width or height for a mirrored element; the overlap
    // test passes the result through positive() for that reason.
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

engine::Rect ScrollViewGenerator::getViewportWorldRect() {
    auto* rt = viewport ? viewport->getComponent<engine::RectTransform>() : nullptr;
    if (!rt)
        return {};
    viewportRectCorners = rt->worldCorners();
    const engine::Vec2 lo = viewportRectCorners[0], hi = viewportRectCorners[2];
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void ScrollViewGenerator::CheckAllVisibilitiesInScrollView() {
    viewportWorldRect = getViewportWorldRect();
    for (const auto& group : hideableList)
        CheckElementVisibilityInScrollView(viewportWorldRect, group.get());
}

void ScrollViewGenerator::CheckElementVisibilityInScrollView(engine::Rect viewPortWorldRect,
                                                             engine::CanvasGroup* canvasGroup) {
    if (!canvasGroup)
        return;
    // This method writes exactly 0 or 1, so the exact comparison is enough to recognise its own
    // results; an entry at 0.4 belongs to a fade.
    if (canvasGroup->alpha != 0 && canvasGroup->alpha != 1)
        return;  // in the middle of its own fade
    const engine::Rect entry = positive(worldRectOf(canvasGroup->gameObject()));
    canvasGroup->alpha = entry.overlaps(positive(viewPortWorldRect)) ? 1.0f : 0.0f;
}

void ScrollViewGenerator::CheckScrollTipVisibility() {
    if (!scrollRect) {
        engine::Log::warning(
            "CheckScrollTipVisibility needs a ScrollRect to be set and the OnScrollCallback to "
            "be added to ScrollRect OnChange");
        return;
    }
    // The position is 1 at the top and 0 at the bottom. The margin of 0.01 keeps an indicator from
    // staying on when the list rests a hair off its end: at 0.995 the top one is hidden and the
    // bottom one shown.
    const float p = scrollRect->verticalNormalizedPosition();
    setShown(topSrollVisualTip, p < 0.99f);
    setShown(bottomSrollVisualTip, p > 0.01f);
}

void ScrollViewGenerator::ScrollToBottom() {
    auto* view = viewport ? viewport->getComponent<engine::RectTransform>() : nullptr;
    auto* content =
        targetContainer ? targetContainer->getComponent<engine::RectTransform>() : nullptr;
    if (!view || !content)
        return;
    // The distance is the part of the content that does not fit: content 1000 high in a viewport
    // of 600 scrolls to 400.
    const float hv = view->rect().h, hc = content->rect().h;
    if (hv < hc && isActiveAndEnabled())
        startRoutine(ScrollTo(targetContainer, hc - hv));
}

engine::Routine ScrollViewGenerator::ScrollTo(engine::GameObject* container, float yTarget) {
    // The routine runs over many frames and the container may be destroyed meanwhile. The handle
    // is asked again at each step, and place returns false once the object is gone, which ends the
    // routine.
    engine::Handle<engine::GameObject> target(container);
    const engine::Clock& clock = engine().clock();
    constexpr double kDuration = 1;
    const double end = clock.fixedTime() + kDuration;
    // A list's content is an element: its local position is its anchored position.
    auto place = [&](float y) {
        engine::GameObject* o = target.get();
        if (!o)
            return false;
        if (auto* rt = o->getComponent<engine::RectTransform>()) {
            rt->anchoredPosition.y = y;
        } else {
            engine::Vec3 p = o->transform().localPosition();
            o->transform().setLocalPosition({p.x, y, 0});
        }
        return true;
    };
    while (clock.fixedTime() <= end) {
        // The factor falls from 1 to 0 as the end comes nearer. With a target of 400, a quarter of
        // a second in, it is 0.75 and y is 400 - 400 * 0.75 = 100.
        const double factor = (end - clock.fixedTime()) / kDuration;
        if (!place(static_cast<float>(yTarget + (0 - yTarget) * factor)))
            co_return;
        co_await engine::nextFrame();
    }
    // The last step inside the loop usually falls a little short of the end, so the exact target
    // is set here.
    place(yTarget);
}

}  // namespace Halvo
