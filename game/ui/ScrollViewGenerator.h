#pragma once

#include <array>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Rect.h"
#include "engine/scene/Component.h"
#include "engine/sched/Routine.h"

namespace engine {
class CanvasGroup;
class GameObject;
class ScrollView;
struct Template;
}  // namespace engine

namespace Halvo {

/// Common base of the game's long lists (modes, achievements, rewards, leaderboard lines): a
/// vertical scroll view whose entries are made from a template each time the list becomes
/// active, over several frames so that opening a screen does not stall. Entries outside the
/// visible area are faded out (alpha 0) rather than destroyed, two optional indicators show
/// that content lies above or below, and the content can be scrolled by code.
class ScrollViewGenerator : public engine::Component {
public:
    engine::ScrollView* scrollRect = nullptr;
    engine::GameObject* targetContainer = nullptr;  // parent of the entries, laid out vertically
    engine::GameObject* viewport = nullptr;         // its rectangle is the visible area
    engine::GameObject* topSrollVisualTip = nullptr;
    engine::GameObject* bottomSrollVisualTip = nullptr;
    std::array<engine::Vec2, 4> viewportRectCorners{};
    engine::Rect viewportWorldRect{};
    std::vector<engine::Handle<engine::GameObject>> entriesList;
    std::vector<engine::Handle<engine::CanvasGroup>> hideableList;
    bool hideInvisibleEntries = true;
    bool ShowScrollArrows = false;

    /// The activation step, also run by code to rebuild the list: empties it, hides both
    /// indicators and starts ProgressiveInstantiate.
    void onEnable() override;
    /// Creates the entries with CreateEntry, paced by the subclass over several frames.
    virtual engine::Routine ProgressiveInstantiate() = 0;
    /// Destroys every entry and starts new, empty lists.
    virtual void Empty();

    /// Makes a copy of `entryTemplate` under `targetContainer` (its local layout kept) and
    /// lists it. An entry with a canvas group gets its visibility at once, unless
    /// `ignoreVisibilityCheck` or hideInvisibleEntries is off.
    engine::GameObject* CreateEntry(const engine::Template& entryTemplate,
                                    bool ignoreVisibilityCheck = false);

    bool HideInvisibleEntries() const { return hideInvisibleEntries; }
    /// Stores the value and rebuilds the whole list, whether or not it changed.
    void HideInvisibleEntries(bool value);

    /// Bound to the scroll view's value-changed event: refreshes the entries' visibility and
    /// the indicators as configured.
    void OnScrollCallback();
    /// The visible area (the viewport as drawn) in canvas units; zero without a viewport.
    engine::Rect getViewportWorldRect();
    /// Recomputes the visible area and the visibility of every listed entry.
    void CheckAllVisibilitiesInScrollView();
    /// Shows an entry (alpha 1) that overlaps the visible area and hides one (alpha 0) that
    /// does not; an entry in the middle of its own fade is left alone.
    void CheckElementVisibilityInScrollView(engine::Rect viewPortWorldRect,
                                            engine::CanvasGroup* canvasGroup);
    /// Top indicator while the list is not at its top, bottom one while not at its bottom.
    void CheckScrollTipVisibility();
    /// Scrolls (in one second of fixed-step game time) until the content's bottom reaches the
    /// viewport's; nothing when the content fits or this component is inactive.
    void ScrollToBottom();
    /// Moves `container` vertically from 0 to `yTarget` in one second of fixed-step game time
    /// (frozen while the game is paused), its x kept.
    engine::Routine ScrollTo(engine::GameObject* container, float yTarget);

    /// The rectangle of an element as drawn: from its first corner (lower left) to its third
    /// (upper right).
    static engine::Rect worldRectOf(const engine::GameObject& object);
};

}  // namespace Halvo
