#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/common/TextField.h"

namespace Halvo {

/// A floating score number over removed elements: it rises, drifts, grows or shrinks and goes
/// away. Highlighted ("crit") scores are the totals of a removal and last 2 s; plain ones 1.3 s.
class ScoreFloating : public engine::Component {
public:
    static constexpr float kCritDuration = 2.0f;
    static constexpr float kPlainDuration = 1.3f;

    bool crit = false;
    engine::Color critColor{1, 0.92f, 0.016f, 1};  // yellow
    engine::Handle<TextField> mainText;
    engine::Handle<TextField> shadowText;
    /// The pop clip and its pitch before the modifier; an empty clip plays nothing.
    std::string audioSource = "ScorePop";
    float audioPitch = 1;

    /// Builds a floating score from `scoreTemplate` at `position` (moved 6 units towards the
    /// viewer), plays its pop at its pitch × pitchModifier and writes the number ("+" before a
    /// positive signed score). Null when the template builds no ScoreFloating.
    static ScoreFloating* createScore(engine::Engine& engine, const engine::Template& scoreTemplate,
                                      engine::Vec3 position, int score, bool crit, bool isSigned,
                                      engine::Color critColor, float pitchModifier,
                                      float initialSizeFactor);
    /// The text of a score: the whole number, with "+" in front when signed and positive.
    static std::string scoreText(int score, bool isSigned);

    /// Plays the animation and destroys the object at its end.
    void runAnimation();

private:
    void setTexts(const std::string& text);
    void runCrit();
    void runPlain();
};

}  // namespace Halvo
