#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
}

namespace Halvo {

/// Lets a button of the social games service be pressed only while the root object reports
/// the service active, following its changes while shown.
class ButtonEnableOnGooglePlayGames : public engine::Component {
public:
    engine::Button* button = nullptr;

    /// The button can be pressed exactly when the social service is active.
    void refreshState();

    void onEnable() override;
    void onDisable() override;

private:
    engine::SubscriptionId subscription_ = 0;
};

}  // namespace Halvo
