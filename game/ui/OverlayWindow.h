#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/Component.h"

namespace Halvo {

/// A full-screen window over a scene (the leaderboard, the social service's lists, the
/// how-to-play pages, the privacy notice). While one
/// is open the back key is its own: it closes an open dialog first, then the window, and the
/// menu panels under it leave that press alone.
class OverlayWindow : public engine::Component {
public:
    /// Run after the window was closed.
    std::function<void()> onClosed;
    /// What the back key does when no dialog is open over the window; when empty it closes
    /// the window. A window that must be answered (the privacy notice) sets a no-op.
    std::function<void()> onBack;

    /// Hides the window.
    void Close();
    /// Whether the back key pressed in `frame` belongs to a window: one is open, or one closed
    /// on that press.
    static bool OwnsBackKey(std::int64_t frame);
    static int OpenCount() { return openCount_; }

    void onEnable() override;
    void onDisable() override;
    void update() override;
    ~OverlayWindow() override { onDisable(); }

private:
    static inline int openCount_ = 0;
    static inline std::int64_t closedOnFrame_ = -1;
    bool counted_ = false;
};

}  // namespace Halvo
