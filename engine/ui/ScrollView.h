#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

/// A vertical scroll view: its own rectangle is the viewport (children are clipped to it) and
/// `content`, anchored at the viewport's top, moves up and down with a drag, never past its
/// ends. The content position is how far the content is scrolled up, in canvas units.
class ScrollView : public Selectable {
public:
    RectTransform* content = nullptr;
    /// Told the vertical normalised position whenever the content moved or changed its
    /// height: at once for a drag or setContentPosition, and after the frame's updates for
    /// code that moves or resizes the content itself.
    Event<float> onValueChanged;

    /// How far the content can scroll (0 when it fits in the viewport).
    float maxScroll() const;
    float contentPosition() const;
    /// Scrolls to `units` from the top, kept within 0..maxScroll().
    void setContentPosition(float units);
    /// 1 at the top, 0 at the bottom (1 when the content fits).
    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float v);

    bool wantsDrag() const override { return true; }
    void pointerDrag(Vec2 canvasPoint, Vec2 canvasDelta) override;
    void lateUpdate() override { notifyIfMoved(); }

private:
    void notifyIfMoved();
    float notifiedPosition_ = 0;
    float notifiedMaxScroll_ = 0;
};

}  // namespace engine
