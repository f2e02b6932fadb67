#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Engine;
}

namespace Halvo {

using AnalyticsValue = std::variant<bool, int, float, std::string>;
/// Named parameters in sending order.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

/// The answer of the analytics service to one event.
enum class AnalyticsResult {
    Ok,
    NotInitialized,
    AnalyticsDisabled,
    TooManyItems,
    SizeLimitReached,
    TooManyRequests,
    InvalidData,
    UnsupportedPlatform
};
/// The result's name as the log spells it ("Ok", "NotInitialized", ...).
const char* analyticsResultName(AnalyticsResult result);

/// Sends named events with named parameters.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual void Send(const std::string& eventName, const AnalyticsParameters& parameters) = 0;
    /// Sends an event and tells how the service took it (Send's answer is always Ok).
    virtual AnalyticsResult SendEvent(const std::string& eventName,
                                      const AnalyticsParameters& parameters) {
        Send(eventName, parameters);
        return AnalyticsResult::Ok;
    }
};

/// Asks the save manager to write the save document.
class ISaveRequests {
public:
    virtual ~ISaveRequests() = default;
    virtual void Save(const std::string& slot) = 0;
};

/// Confirmation and information dialogs.
class IDialogs {
public:
    virtual ~IDialogs() = default;
    virtual void Confirm(const std::string& question, std::function<void()> yes,
                         std::function<void()> no) = 0;
    virtual void Information(const std::string& message, const std::string& title,
                             const std::string& pictureResource) = 0;
};

/// The sounds the match asks for.
class IMatchAudio {
public:
    virtual ~IMatchAudio() = default;
    virtual float musicPitch() const = 0;
    virtual void setMusicPitch(float pitch) = 0;
    virtual void stopMusic() = 0;
    /// Plays one of the named effect clips once ("Hurt", "Win", "Lose", ...).
    virtual void playEffect(const std::string& clip) = 0;
    /// Plays an effect clip once at a pitch (1 = as recorded); plain playEffect by default.
    virtual void playEffectAtPitch(const std::string& clip, float pitch) {
        (void)pitch;
        playEffect(clip);
    }
    virtual void vibrate() = 0;
};

/// Camera shakes and screen flashes.
class IScreenEffects {
public:
    virtual ~IScreenEffects() = default;
    virtual void Shake(float duration, float amount) = 0;
    virtual void Flash(float fadeIn, float hold, float fadeOut, int count, engine::Color color) = 0;
};

/// The experience the match hands out.
class IExperience {
public:
    virtual ~IExperience() = default;
    virtual void AddFromTimePlayed(float seconds, int nonPermanentMultiplierAsPercent) = 0;
    virtual void AddXp(float amount) = 0;
    virtual float Xp() const = 0;
    virtual int Level() const = 0;
};

/// The recording test doubles below write one readable line per call into a shared log, so a
/// test can see what the game asked for. Only the latest calls are kept (at least kKept).
struct ServiceCallLog {
    static constexpr std::size_t kKept = 256;

    std::vector<std::string> lines;
    void add(std::string line);
    bool contains(const std::string& prefix) const;
    std::size_t count(const std::string& prefix) const;
};

/// A set of the game's outward services. The root object keeps the real ones; tests make
/// recording doubles with Recording(). Whoever holds a set registers it in the engine, where
/// the game reaches every service (see Service<T>()).
struct GameServices {
    std::shared_ptr<ServiceCallLog> log;
    std::shared_ptr<IAnalytics> analytics;
    std::shared_ptr<ISaveRequests> save;
    std::shared_ptr<IDialogs> dialogs;
    std::shared_ptr<IMatchAudio> audio;
    std::shared_ptr<IScreenEffects> effects;
    std::shared_ptr<IExperience> experience;

    /// Doubles that record every call in one shared log; a confirmation is answered "no".
    static GameServices Recording();

    /// Registers every service of the set in `engine` (the set must outlive that).
    void registerIn(engine::Engine& engine) const;
    /// Removes from `engine` every service of this set that is still registered there.
    void unregisterFrom(engine::Engine& engine) const;
};

/// The services the match calls, read from the running engine; a service that is not
/// registered is replaced by one that does nothing, so a match without a root still runs.
struct MatchServiceRefs {
    IAnalytics* analytics;
    ISaveRequests* save;
    IDialogs* dialogs;
    IMatchAudio* audio;
    IScreenEffects* effects;
    IExperience* experience;
};
MatchServiceRefs matchServiceRefs();

}  // namespace Halvo
