#pragma once

#include "engine/platform/Config.h"

namespace Halvo {

/// The game's rules for its configuration values, checked once after loading so that a bad
/// value stops the start with a clear message instead of failing later in a request or a
/// save. Messages name the setting and the file, never the value.
class GameConfigCheck {
public:
    /// Throws engine::ConfigError for the first value that breaks a rule: the save pass
    /// phrase must have 12 characters, the server's check salt 7; hosts are host names (with
    /// an optional port) and nothing else, so that a configured value cannot change the path
    /// or the scheme of a request, and plain http only
    /// reaches this machine (localhost, 127.x.x.x, [::1]: engine::HttpUrl::isLoopbackHost); a host
    /// name is dot-separated labels of 1 to 63 letters, digits and inner hyphens; the day-check
    /// offsets are six-digit values with min < max; identifiers are not empty; no text holds a
    /// control character (a NUL in the pass phrase above all); the store link is itms-apps:// or
    /// https:// with a host and a plain path; the version code is from 1; the debug lock's salt is
    /// Base64 and its hash Base64 of 20 bytes; the desktop store page and the privacy policy are
    /// empty or https URLs (they go to the system's URL opener); simulated advertisements end
    /// finished, failed or skipped and count down 1 to 120 seconds. Keys given twice and numbers
    /// that do not fit are refused by engine::Config while reading.
    static void run(const engine::Config& config);
};

}  // namespace Halvo
