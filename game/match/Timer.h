#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Halvo {

using expireDelegateType = engine::Event<>;

/// A reusable countdown: counts down from a duration on game time (or real time), shows the
/// time left as text and as a fill gauge, plays a warning sound near the end and calls its
/// subscribers once when it expires.
class Timer : public engine::Component {
public:
    /// A display the countdown writes to; unset ones are skipped.
    using TextDisplay = std::function<void(const std::string&)>;
    using FillDisplay = std::function<void(float)>;
    /// The warning sound, as the countdown needs it.
    struct WarningSound {
        std::function<bool()> isPlaying;
        std::function<void()> play;
        std::function<void()> stop;
        bool present() const { return isPlaying && play && stop; }
    };

    float timerDuration = 60;
    TextDisplay textMesh;
    TextDisplay textUi;
    bool startOnAwake = true;
    bool affectedByTimescaling = true;
    bool isRunning = false;
    float timeEnd = 0;
    float timeStart = 0;
    float timeRemaining = 0;
    float pauseTime = 0;
    FillDisplay imageFill;
    WarningSound TimerAudioSource;
    float SoundUnderTime = 10;
    std::vector<engine::Handle<engine::GameObject>> gameObjectToEnableWhileRunning;
    expireDelegateType expireDelegate;
    bool formatIsHMS = false;

    /// The last text written to the displays.
    const std::string& text() const { return text_; }

    void TimerStart();
    /// Pauses a running countdown; a paused, stopped or expired one is left as it is.
    void TimerPause();
    void TimerReset();
    /// Moves the end by `value` seconds; a negative value shortens the countdown.
    void TimerAdd(float value);
    engine::SubscriptionId onExpireAddCallback(std::function<void()> callback);
    void onExpireRemoveCallback(engine::SubscriptionId id);

    /// The text for `remaining` seconds: "HH:MM:SS" with formatIsHMS, else whole seconds
    /// rounded up.
    static std::string formatRemaining(float remaining, bool hms);

    void awake() override;
    void start() override;
    void update() override;

private:
    float clock() const;
    void showWhileRunning(bool show);
    void refreshDisplays();
    void refreshWarning();

    std::string text_;
    // The whole seconds the text shows, so that it is made again only when they change.
    long shownSeconds_ = 0;
    bool shownHms_ = false;
    bool shown_ = false;
};

}  // namespace Halvo
