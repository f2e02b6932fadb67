/*
 * Builds floating score numbers and animates them away. createScore instantiates the template,
 * plays the pop and writes one text to both the main and the shadow field, but starts no motion:
 * the caller does that with runAnimation, which picks the crit or the plain run. Both runs tween
 * the rise and the drift separately and leave the shrinking and the final destroy to a sequence.
 */
#include "game/match/ScoreFloating.h"

#include <fmt/format.h>

#include "engine/scene/Engine.h"
#include "game/services/GameServices.h"

namespace Halvo {

std::string ScoreFloating::scoreText(int score, bool isSigned) {
    // A negative number brings its own minus and zero gets no sign: signed 25 gives "+25", signed
    // -5 gives "-5".
    return (isSigned && score > 0 ? "+" : "") + fmt::format("{}", score);
}

ScoreFloating* ScoreFloating::createScore(engine::Engine& engine, const engine::Template& t,
                                          engine::Vec3 position, int score, bool crit,
                                          bool isSigned, engine::Color critColor,
                                          float pitchModifier, float initialSizeFactor) {
    engine::GameObject* o = engine.instantiate(t, position + engine::Vec3{0, 0, -6}, 0);
    ScoreFloating* s = o ? o->getComponentInChildren<ScoreFloating>(true) : nullptr;
    if (!s)
        return nullptr;
    if (!s->audioSource.empty())
        matchServiceRefs().audio->playEffectAtPitch(s->audioSource, s->audioPitch * pitchModifier);
    s->crit = crit;
    s->critColor = critColor;
    // Multiplies the scale the template set. runCrit grows from the result, so this has to happen
    // before the animation starts.
    if (initialSizeFactor != 1) {
        auto& tr = s->transform();
        tr.setLocalScale(tr.localScale() * initialSizeFactor);
    }
    s->setTexts(scoreText(score, isSigned));
    return s;
}

void ScoreFloating::setTexts(const std::string& text) {
    if (mainText)
        mainText->setText(text);
    if (shadowText)
        shadowText->setText(text);
}

void ScoreFloating::runAnimation() {
    if (crit) {
        runCrit();
    } else {
        runPlain();
    }
}

namespace {

// Tweens one coordinate of the local position, so a rise and a drift can run side by side.
engine::TweenPtr moveAxis(engine::Engine& e, engine::Transform& t, int axis, float end,
                          float duration) {
    auto get = [&t, axis] {
        const engine::Vec3 p = t.localPosition();
        return axis == 0 ? p.x : p.y;
    };
    auto set = [&t, axis](float v) {
        // Starts from the current position at each step and replaces one coordinate; writing back
        // a position captured earlier would undo the other axis's tween.
        engine::Vec3 p = t.localPosition();
        (axis == 0 ? p.x : p.y) = v;
        t.setLocalPosition(p);
    };
    return e.tweens().floatTo(get, set, end, duration, &t.gameObject());
}

}  // namespace

void ScoreFloating::runCrit() {
    auto& e = engine();
    auto& t = transform();
    if (mainText)
        mainText->setColor(critColor);
    const engine::Vec3 p = t.localPosition();
    moveAxis(e, t, 1, p.y + 0.6f, 1.0f)->setEase(engine::Ease::OutCirc);
    moveAxis(e, t, 0, p.x + e.random().range(-0.2f, 0.2f), 1.0f);
    // The sequence takes 1.5 s of growing plus 0.5 s of shrinking, 2 s in all, matching
    // kCritDuration.
    auto grow = e.tweens().scale(t, t.localScale() * 1.5f, 1.5f);
    grow->setEase(engine::Ease::OutElastic);
    auto shrink = e.tweens().scale(t, engine::Vec3{0, 0, 0}, 0.5f);
    shrink->setEase(engine::Ease::InExpo);
    auto seq = e.tweens().sequence(&gameObject());
    seq->append(grow).append(shrink).appendCallback([this] { engine().destroy(&gameObject()); });
}

void ScoreFloating::runPlain() {
    auto& e = engine();
    auto& t = transform();
    const engine::Vec3 p = t.localPosition();
    moveAxis(e, t, 1, p.y + 0.3f, 0.8f)->setEase(engine::Ease::OutCirc);
    moveAxis(e, t, 0, p.x + e.random().range(-0.1f, 0.1f), 0.8f);
    auto shrink = e.tweens().scale(t, engine::Vec3{0, 0, 0}, 0.3f);
    shrink->setEase(engine::Ease::InExpo);
    auto seq = e.tweens().sequence(&gameObject());
    // Shrinking starts 1 s in, 0.2 s after the movement ends, and the destroy follows at 1 + 0.3 =
    // 1.3 s, matching kPlainDuration.
    seq->insert(1.0f, shrink).appendCallback([this] { engine().destroy(&gameObject()); });
}

}  // namespace Halvo
