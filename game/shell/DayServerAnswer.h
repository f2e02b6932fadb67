#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/platform/HttpClient.h"

namespace Halvo {

/// The day endpoint's answer: the server's day number plus the client's offset, the server's
/// version, whether an update is mandatory, and a message for the player (empty for none).
struct serverAnswer {
    int d = 0;
    int v = 0;
    bool um = false;
    std::string m;

    /// Reads a body: its first 3 bytes (the byte-order mark the server puts first) are
    /// dropped and the rest must be a JSON object with an integer "d" and, when present, an
    /// integer "v", a boolean "um" and a text "m". nullopt for anything else.
    static std::optional<serverAnswer> Read(const std::string& body);
};

/// The pieces of one day-check request.
struct DayRequest {
    /// The form fields "o", "i", "v", in that order.
    static engine::FormFields Form(int offset, const std::string& applicationId, int versionCode);
    /// "?x=" + lower-case hexadecimal of a hash of a fresh unique identifier's text + "u" + the
    /// UTC time `now` in ticks (100 ns units since 0001-01-01): only makes each URL unique.
    static std::string UniqueQuery(std::chrono::system_clock::time_point now);
    /// Ticks of `now`: 100 ns units since 0001-01-01 00:00 UTC.
    static long long Ticks(std::chrono::system_clock::time_point now);
    /// A random offset in [low, high] (both included) from the cryptographic source, so the
    /// engine's seeded source that the match replays stays untouched.
    static int DrawOffset(int low, int high);
};

}  // namespace Halvo
