/*
 * Turns an event into one compact JSON line, logs it, and appends it to the file if one was given.
 * Send and SendEvent share this path; Send merely drops the result. The file is opened and closed
 * for each line, so no descriptor is held between events.
 */
#include "game/online/LocalAnalytics.h"

#include <fcntl.h>
#include <unistd.h>

#include <ctime>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace Halvo {
namespace {

nlohmann::ordered_json toJson(const AnalyticsParameters& parameters) {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters)
        std::visit([&j, &key = key](const auto& v) { j[key] = v; }, value);
    return j;
}

}  // namespace

void LocalAnalytics::Send(const std::string& eventName, const AnalyticsParameters& parameters) {
    SendEvent(eventName, parameters);
}

AnalyticsResult LocalAnalytics::SendEvent(const std::string& eventName,
                                          const AnalyticsParameters& parameters) {
    if (eventName.empty())
        return AnalyticsResult::InvalidData;
    nlohmann::ordered_json line;
    line["time"] = static_cast<long long>(std::time(nullptr));
    line["event"] = eventName;
    line["parameters"] = toJson(parameters);
    // Bytes that are not valid UTF-8 are replaced, where the default handler would throw. Line
    // breaks inside values are escaped, so the added one is the only one.
    const std::string text =
        line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    engine::Log::message("Analytics: {}", text.substr(0, text.size() - 1));
    return append(text) ? AnalyticsResult::Ok : AnalyticsResult::SizeLimitReached;
}

// Having no file counts as success, so SendEvent then returns Ok.
bool LocalAnalytics::append(const std::string& text) const {
    if (!file_)
        return true;
    // O_NONBLOCK keeps a named pipe without a reader from stalling the game: the open fails
    // instead.
    const int fd =
        ::open(file_->c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NONBLOCK, 0600);
    if (fd < 0) {
        engine::Log::warning("Analytics: cannot open {}", file_->string());
        return false;
    }
    // One write per line: appends of a line stay whole even with several game processes.
    const bool whole = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    if (!whole)
        engine::Log::warning("Analytics: could not append to {}", file_->string());
    ::close(fd);
    return whole;
}

}  // namespace Halvo
