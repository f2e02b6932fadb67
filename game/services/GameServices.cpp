/*
 * Offers two sets of services that need no real backend: recording ones, which write calls as text
 * lines into a shared log, and silent ones for when nothing is registered. GameServices::Recording
 * builds the first set, registerIn enters the services in the engine's registry and unregisterFrom
 * takes them out. matchServiceRefs looks each service up and falls back to its silent version, so
 * a match gets usable pointers either way. The registry receives raw pointers, so an owner must
 * keep the services alive for as long as they are registered.
 */
#include "game/services/GameServices.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/services/Services.h"

namespace Halvo {
namespace {

std::string describe(const AnalyticsValue& v) {
    // std::visit needs one result type for all alternatives, hence the declared std::string. The
    // branch is chosen at compile time; a new alternative would land in the last one and must be
    // something fmt can format.
    return std::visit(
        [](const auto& x) -> std::string {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, bool>) {
                return x ? "true" : "false";
            } else if constexpr (std::is_same_v<T, std::string>) {
                return x;
            } else {
                return fmt::format("{}", x);
            }
        },
        v);
}

class RecordingAnalytics : public IAnalytics {
public:
    explicit RecordingAnalytics(std::shared_ptr<ServiceCallLog> log) : log_(std::move(log)) {}
    void Send(const std::string& name, const AnalyticsParameters& params) override {
        // Gives a line such as "analytics start level=3", with the parameters in the order the
        // container yields them. Values are not quoted, so a space inside one looks like a
        // separator.
        std::string line = "analytics " + name;
        for (const auto& [k, v] : params)
            line += " " + k + "=" + describe(v);
        log_->add(line);
    }

private:
    std::shared_ptr<ServiceCallLog> log_;
};

class RecordingSave : public ISaveRequests {
public:
    explicit RecordingSave(std::shared_ptr<ServiceCallLog> log) : log_(std::move(log)) {}
    void Save(const std::string& slot) override { log_->add("save " + slot); }

private:
    std::shared_ptr<ServiceCallLog> log_;
};

// Without a dialog on screen, a confirmation is answered "no": nothing irreversible happens.
class RecordingDialogs : public IDialogs {
public:
    explicit RecordingDialogs(std::shared_ptr<ServiceCallLog> log) : log_(std::move(log)) {}
    void Confirm(const std::string& question, std::function<void()>,
                 std::function<void()> no) override {
        // Logged before the answer, so this line comes ahead of anything the callback logs. The
        // yes callback is ignored, and the no callback may be empty.
        log_->add("confirm " + question);
        if (no)
            no();
    }
    void Information(const std::string& message, const std::string& title,
                     const std::string& picture) override {
        log_->add("information " + title + "|" + message + "|" + picture);
    }

private:
    std::shared_ptr<ServiceCallLog> log_;
};

class RecordingAudio : public IMatchAudio {
public:
    explicit RecordingAudio(std::shared_ptr<ServiceCallLog> log) : log_(std::move(log)) {}
    float musicPitch() const override { return pitch_; }
    // Remembered but not logged: a test of the pitch has to read musicPitch() instead of searching
    // the log.
    void setMusicPitch(float p) override { pitch_ = p; }
    void stopMusic() override { log_->add("music stop"); }
    void playEffect(const std::string& clip) override { log_->add("effect " + clip); }
    void playEffectAtPitch(const std::string& clip, float pitch) override {
        log_->add(fmt::format("effect {} pitch {}", clip, pitch));
    }
    void vibrate() override { log_->add("vibrate"); }

private:
    std::shared_ptr<ServiceCallLog> log_;
    float pitch_ = 1;
};

class RecordingEffects : public IScreenEffects {
public:
    explicit RecordingEffects(std::shared_ptr<ServiceCallLog> log) : log_(std::move(log)) {}
    void Shake(float duration, float amount) override {
        log_->add(fmt::format("shake {} {}", duration, amount));
    }
    void Flash(float in, float hold, float out, int count, engine::Color c) override {
        // The colour is written as its red, green and blue parts; alpha is left out.
        log_->add(fmt::format("flash {} {} {} {} {},{},{}", in, hold, out, count, c.r, c.g, c.b));
    }

private:
    std::shared_ptr<ServiceCallLog> log_;
};

class RecordingExperience : public IExperience {
public:
    explicit RecordingExperience(std::shared_ptr<ServiceCallLog> log) : log_(std::move(log)) {}
    // Logs the call without touching xp_, so Xp() is the sum of the AddXp amounts alone. Level()
    // stays 1 whatever that sum is.
    void AddFromTimePlayed(float seconds, int percent) override {
        log_->add(fmt::format("xp time {} {}", seconds, percent));
    }
    void AddXp(float amount) override {
        xp_ += amount;
        log_->add(fmt::format("xp add {}", amount));
    }
    float Xp() const override { return xp_; }
    int Level() const override { return 1; }

private:
    std::shared_ptr<ServiceCallLog> log_;
    float xp_ = 0;
};

}  // namespace

// Keeps the log within 2 * kKept lines. If kKept were 100, a call that finds 200 lines would drop
// the first 100 and leave 101, so contains and count cover recent calls rather than a whole long
// run.
void ServiceCallLog::add(std::string line) {
    // Dropping the oldest half at a time keeps adding cheap.
    if (lines.size() >= 2 * kKept)
        lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(kKept));
    lines.push_back(std::move(line));
}

bool ServiceCallLog::contains(const std::string& prefix) const {
    return count(prefix) > 0;
}

std::size_t ServiceCallLog::count(const std::string& prefix) const {
    return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&](const auto& l) {
        // Compares the start of the line; a line shorter than the prefix does not match. The
        // prefix "effect pop" also finds "effect pop pitch 1.5", and an empty prefix matches every
        // line.
        return l.compare(0, prefix.size(), prefix) == 0;
    }));
}

GameServices GameServices::Recording() {
    GameServices s;
    // Created first because each service below copies this pointer. Sharing one log also keeps
    // calls to different services in the order they were made.
    s.log = std::make_shared<ServiceCallLog>();
    s.analytics = std::make_shared<RecordingAnalytics>(s.log);
    s.save = std::make_shared<RecordingSave>(s.log);
    s.dialogs = std::make_shared<RecordingDialogs>(s.log);
    s.audio = std::make_shared<RecordingAudio>(s.log);
    s.effects = std::make_shared<RecordingEffects>(s.log);
    s.experience = std::make_shared<RecordingExperience>(s.log);
    return s;
}

namespace {

template <typename T>
void registerOne(engine::Engine& e, const std::shared_ptr<T>& s) {
    // An empty pointer is skipped, which leaves whatever the engine already holds for T.
    if (s)
        e.setService<T>(s.get());
}

template <typename T>
void unregisterOne(engine::Engine& e, const std::shared_ptr<T>& s) {
    // Clears the entry just when it still points to this object. If set A registers, then set B,
    // and A unregisters afterwards, B's services stay in place.
    if (s && e.service<T>() == s.get())
        e.setService<T>(nullptr);
}

// What a match reaches when nothing is registered: every call does nothing.
class SilentAnalytics : public IAnalytics {
public:
    void Send(const std::string&, const AnalyticsParameters&) override {}
};
class SilentSave : public ISaveRequests {
public:
    void Save(const std::string&) override {}
};
class SilentDialogs : public IDialogs {
public:
    // Answers no at once even here, so a caller that waits for the outcome can go on.
    void Confirm(const std::string&, std::function<void()>, std::function<void()> no) override {
        if (no)
            no();
    }
    void Information(const std::string&, const std::string&, const std::string&) override {}
};
class SilentAudio : public IMatchAudio {
public:
    float musicPitch() const override { return pitch_; }
    // Stored so that a caller reads back what it set. orSilent keeps one such object for the whole
    // program, so the value carries over from one match to the next.
    void setMusicPitch(float p) override { pitch_ = p; }
    void stopMusic() override {}
    void playEffect(const std::string&) override {}
    void vibrate() override {}

private:
    float pitch_ = 1;
};
class SilentEffects : public IScreenEffects {
public:
    void Shake(float, float) override {}
    void Flash(float, float, float, int, engine::Color) override {}
};
class SilentExperience : public IExperience {
public:
    void AddFromTimePlayed(float, int) override {}
    void AddXp(float) override {}
    // Fixed at 1, whatever AddXp was given, unlike the recording version, which starts at 0 and
    // adds up.
    float Xp() const override { return 1; }
    int Level() const override { return 1; }
};

template <typename T, typename Silent>
T* orSilent() {
    // One object for each pair of types, made on the first call and kept until the program ends,
    // so the result is never null and has no owner to outlive.
    static Silent silent;
    T* registered = Service<T>();
    return registered ? registered : &silent;
}

}  // namespace

void GameServices::registerIn(engine::Engine& e) const {
    registerOne(e, analytics);
    registerOne(e, save);
    registerOne(e, dialogs);
    registerOne(e, audio);
    registerOne(e, effects);
    registerOne(e, experience);
}

void GameServices::unregisterFrom(engine::Engine& e) const {
    unregisterOne(e, analytics);
    unregisterOne(e, save);
    unregisterOne(e, dialogs);
    unregisterOne(e, audio);
    unregisterOne(e, effects);
    unregisterOne(e, experience);
}

MatchServiceRefs matchServiceRefs() {
    // A snapshot of the registry: services registered later do not reach a struct already handed
    // out, and one fetched before unregisterFrom still holds the old pointers. Fetch it after
    // registerIn and again after a change.
    return {orSilent<IAnalytics, SilentAnalytics>(),   orSilent<ISaveRequests, SilentSave>(),
            orSilent<IDialogs, SilentDialogs>(),       orSilent<IMatchAudio, SilentAudio>(),
            orSilent<IScreenEffects, SilentEffects>(), orSilent<IExperience, SilentExperience>()};
}

}  // namespace Halvo
