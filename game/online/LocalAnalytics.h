#pragma once

#include <filesystem>
#include <optional>

#include "game/services/GameServices.h"

namespace Halvo {

/// The analytics service of a desktop: every event becomes one JSON line
/// {"time": UTC seconds, "event": name, "parameters": {...}} appended to a file in the data
/// folder, so a player (or a test) can read what the game reported. Without a file the events
/// only go to the development log.
class LocalAnalytics : public IAnalytics {
public:
    explicit LocalAnalytics(std::optional<std::filesystem::path> file) : file_(std::move(file)) {}

    void Send(const std::string& eventName, const AnalyticsParameters& parameters) override;
    /// InvalidData for an empty name (nothing is written), SizeLimitReached when the line
    /// could not be appended, Ok otherwise.
    AnalyticsResult SendEvent(const std::string& eventName,
                              const AnalyticsParameters& parameters) override;

    /// The file's name inside the data folder.
    static constexpr const char* kFileName = "analytics.jsonl";

private:
    bool append(const std::string& line) const;
    std::optional<std::filesystem::path> file_;
};

}  // namespace Halvo
