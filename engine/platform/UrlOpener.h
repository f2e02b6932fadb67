#pragma once

#include <string>

namespace engine {

/// Opens a web page in the system's browser. The game reaches it as a service, so tests put
/// a recording double in its place.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    /// Opens `url` when it is an https URL (HttpUrl::parse); anything else is refused with
    /// false and a logged warning. Returns at once; the browser runs on its own.
    virtual bool open(const std::string& url) = 0;
};

/// The desktop's opener: runs `xdg-open` with the URL as its one argument, without a shell,
/// so no character of the URL can change what is run. The child is reaped at once (it forks
/// the real opener and leaves), so no zombie stays behind.
class SystemUrlOpener : public UrlOpener {
public:
    bool open(const std::string& url) override;
    /// Whether `url` is one this opener hands on: https and well formed.
    static bool acceptable(const std::string& url);
};

}  // namespace engine
