#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Halvo {

/// The privacy notice shown at the start until the player acknowledges it once. The
/// acknowledgement is the integer "sawGDPR" = 1 in the device's plain preferences.
class GdprConsentOnStart : public engine::Component {
public:
    /// The preference that remembers the acknowledgement.
    static constexpr const char* kPreference = "sawGDPR";

    /// The notice (shown from the first frame on until acknowledged).
    engine::Handle<engine::GameObject> dialogWindow;

    /// The notice's button: remembers the acknowledgement at once and removes the notice.
    void sawConsent();

    void start() override;
};

/// Builds the notice under `parent` on its own canvas, its button named "GdprConsentOk".
GdprConsentOnStart* BuildGdprConsent(engine::Engine& engine, engine::GameObject* parent);

}  // namespace Halvo
