/*
 * Plays the chain message as two tween sequences, one that shows it and one that shrinks it away.
 * SetRank stops whatever is still running, sets and activates the text, then starts the appearing
 * sequence, whose completion starts the closing one. The closing sequence ends by deactivating the
 * text object. Both sequences are kept in members so that a new message or HideText can cut them
 * short at any stage.
 */
#include "game/match/GGmessage.h"

#include <algorithm>

#include "engine/scene/Engine.h"
#include "game/services/GameServices.h"

namespace Halvo {
namespace {
constexpr float kSmallScale = 0.01f;
}

void GGmessage::awake() {
    if (!text)
        text = gameObject().getComponent<TextField>();
}

std::string GGmessage::rankedMessage(int rank) const {
    if (rankedMessages.empty())
        return {};
    const int last = static_cast<int>(rankedMessages.size()) - 1;
    // Ranks past the list reuse its last text and negative ranks its first: with five texts, rank
    // 9 shows index 4.
    return rankedMessages[static_cast<std::size_t>(std::clamp(rank, 0, last))];
}

float GGmessage::shakeDuration(int rank) const {
    // With the defaults, rank 3 shakes for 1 + 0.5 × 3 = 2.5 s.
    return rotationDuration + rotationDurationAddPerRank * static_cast<float>(rank);
}

void GGmessage::SetRank(int rank, const std::optional<std::string>& message) {
    SetRank(text ? text->color() : engine::Color::white(), rank, message);
}

void GGmessage::SetRank(engine::Color color, int rank, const std::optional<std::string>& message) {
    // Without this, the closing sequence of an earlier message could deactivate the text just
    // shown.
    stopSequences();
    if (text) {
        text->setText(message ? *message : rankedMessage(rank));
        text->gameObject().setActive(true);
    }
    playAppearing(color, rank);
}

void GGmessage::HideText() {
    stopSequences();
    if (text)
        text->gameObject().setActive(false);
}

void GGmessage::stopSequences() {
    if (appearing_)
        appearing_->kill();
    if (closing_)
        closing_->kill();
    appearing_.reset();
    closing_.reset();
}

void GGmessage::playAppearing(engine::Color color, int rank) {
    auto& tweens = engine().tweens();
    auto& t = transform();
    // The start of the sequence: colour, a tiny message, its sound.
    if (text)
        text->setColor(color);
    t.setLocalScale({kSmallScale, kSmallScale, kSmallScale});
    if (!audioSource.empty())
        matchServiceRefs().audio->playEffectAtPitch(audioSource, pitchForRank(rank));

    TextField* field = text.get();
    auto fadeTo = [&tweens, field, this](float alpha, float duration) {
        auto get = [field] { return field ? field->color() : engine::Color::white(); };
        auto set = [field](engine::Color c) {
            if (field)
                field->setColor(c);
        };
        // The target colour is read while the sequence is being built, so the text must already
        // carry its new colour; only alpha differs.
        engine::Color end = get();
        end.a = alpha;
        return tweens.colorTo(get, set, end, duration, &gameObject());
    };
    auto grow = tweens.scale(t, 1.0f, scaleDuration);
    grow->setEase(easeScale);
    auto shake =
        tweens.shakeRotation(t, shakeDuration(rank), rotationStrenght, rotationVibrato, 90, true);
    appearing_ = tweens.sequence(&gameObject());
    appearing_->append(grow).join(fadeTo(1, 0.1f));
    // With the defaults at rank 0, growth fills the first second, while the shake and the fade to
    // 0.6 start at 0.5 s; the shake ends last, at 1.5 s.
    appearing_->insert(rotationStartDelay, shake).insert(rotationStartDelay, fadeTo(0.6f, 0.5f));
    appearing_->onComplete([this] { playClosing(); });
}

void GGmessage::playClosing() {
    auto& tweens = engine().tweens();
    closing_ = tweens.sequence(&gameObject());
    closing_->append(tweens.scale(transform(), kSmallScale, 0.3f));
    closing_->appendCallback([this] {
        if (text)
            text->gameObject().setActive(false);
    });
}

}  // namespace Halvo
