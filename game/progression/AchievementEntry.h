#pragma once

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class UiImage;
class UiText;
}  // namespace engine

namespace Halvo {

class Achievement;

/// One line of the achievements list: icon, description, points and a progress gauge, or the
/// completion check once unlocked. setEntry names the line "Achievements/<id>-<rank>".
class AchievementEntry : public engine::Component {
public:
    engine::UiImage* Icon = nullptr;
    engine::UiText* Description = nullptr;
    engine::UiText* Points = nullptr;
    engine::UiImage* Gauge = nullptr;  // filled
    engine::GameObject* CompletionCheck = nullptr;

    /// Fills the line from `achievement`; the gauge of a locked one grows to its progress
    /// over three seconds per whole completion. The icon is the achievement's own picture
    /// when there is one, dimmed (ListIcon::LockedTint) while the achievement is locked.
    void setEntry(const Achievement& achievement);
};

}  // namespace Halvo
