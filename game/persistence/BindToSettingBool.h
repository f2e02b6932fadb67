#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "game/persistence/SettingsBoolEnum.h"

namespace engine {
class GameObject;
class Toggle;
}  // namespace engine

namespace Halvo {

/// Ties a menu toggle and two groups of objects to one setting: the toggle shows the value
/// and changes it; `ActiveOnTrue` is shown while the setting is on, `ActiveOnFalse` while off.
class BindToSettingBool : public engine::Component {
public:
    SettingsBoolEnum setting = SettingsBoolEnum::isMusicActive;
    std::vector<engine::Handle<engine::GameObject>> ActiveOnTrue;
    std::vector<engine::Handle<engine::GameObject>> ActiveOnFalse;
    engine::Handle<engine::Toggle> toggle;

    /// The setting's value.
    bool ThisBool() const;
    /// Changes the setting (only a real change runs its reaction and saves), then refreshes.
    void ThisBool(bool value);
    /// Shows and hides the two groups after the setting's value.
    void Refresh();

    void onEnable() override;
    void onDisable() override;

private:
    engine::SubscriptionId toggleListener_ = 0;
};

}  // namespace Halvo
