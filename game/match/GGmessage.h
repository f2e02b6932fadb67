#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/common/TextField.h"

namespace Halvo {

/// The chain message: a ranked text that grows in, shakes for longer the higher its rank, fades
/// a little and shrinks away; its sound rises in pitch with the rank.
class GGmessage : public engine::Component {
public:
    /// The message sound clip, played at pitch 1 + 0.1 × rank.
    std::string audioSource = "ChainMessage";
    engine::Handle<TextField> text;
    engine::Ease easeScale = engine::Ease::InBounce;
    float scaleDuration = 1;
    float rotationStartDelay = 0.5f;
    float rotationDuration = 1;
    float rotationStrenght = 10;
    int rotationVibrato = 10;
    float rotationDurationAddPerRank = 0.5f;
    std::vector<std::string> rankedMessages{"Good", "Very Good", "Impressive", "Wonderful",
                                            "Fabulous"};

    /// Shows `message` (or the ranked text when there is none) in `color` and plays it.
    void SetRank(engine::Color color, int rank, const std::optional<std::string>& message);
    /// As above in the text's current colour.
    void SetRank(int rank, const std::optional<std::string>& message);
    /// Hides the text at once (a chain broke).
    void HideText();

    /// The text shown for a rank when no message is given.
    std::string rankedMessage(int rank) const;
    /// Seconds the shake lasts at a rank.
    float shakeDuration(int rank) const;
    /// Pitch of the message sound at a rank.
    static float pitchForRank(int rank) { return 1 + 0.1f * static_cast<float>(rank); }

    void awake() override;

private:
    void stopSequences();
    void playAppearing(engine::Color color, int rank);
    void playClosing();

    engine::SequencePtr appearing_;
    engine::SequencePtr closing_;
};

}  // namespace Halvo
