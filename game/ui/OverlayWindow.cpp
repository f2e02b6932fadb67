#include "game/ui/OverlayWindow.h"

#include "engine/scene/Engine.h"
#include "game/ui/ConfirmBox.h"

namespace Halvo {

bool OverlayWindow::OwnsBackKey(std::int64_t frame) {
    return openCount_ > 0 || closedOnFrame_ == frame;
}

void OverlayWindow::onEnable() {
    if (!counted_)
        ++openCount_;
    counted_ = true;
}

void OverlayWindow::onDisable() {
    // The destructor calls this too; counted_ keeps a window already disabled from being
    // subtracted twice.
    if (counted_)
        --openCount_;
    counted_ = false;
}

void OverlayWindow::Close() {
    if (!gameObject().activeSelf())
        return;
    gameObject().setActive(false);
    if (onClosed)
        onClosed();
}

void OverlayWindow::update() {
    if (!engine().input().backKeyDown())
        return;
    const std::int64_t frame = engine().clock().frameCount();
    if (closedOnFrame_ == frame)
        return;
    closedOnFrame_ = frame;
    if (ConfirmBox::IsOpen())
        ConfirmBox::ForceClose();
    else if (onBack)
        onBack();
    else
        Close();
}

}  // namespace Halvo
