#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/HttpClient.h"

namespace Halvo {

struct GameConfig;

/// The client of the game server's general endpoint: signed form posts, fire and forget.
/// It sends through the HTTP client it is given and keeps the handles of its requests, so
/// destroying it ends what is still in flight. Transport errors are logged; answers are not
/// read.
class ServerAPI {
public:
    /// What every request carries besides its action and content.
    struct Installation {
        std::string url;       ///< the general endpoint, scheme://host/api.php
        std::string product;   ///< the application's product name
        std::string version;   ///< the application's version text
        std::string platform;  ///< the run-time platform's name, e.g. "Linux"
        std::string model;     ///< the device model text
        std::string lang;      ///< the system language's name, e.g. "English"
        std::string salt;      ///< the check salt; mixed into "ck", never sent
    };
    /// Whole seconds since 1970-01-01 00:00:00 UTC.
    using UnixClock = std::function<std::int64_t()>;

    /// The installation's url, product, version and salt from `config`; platform, model and
    /// lang are the caller's, since they describe the running device.
    static Installation FromConfig(const GameConfig& config, std::string platform,
                                   std::string model, std::string lang);

    ServerAPI(engine::HttpClient& client, Installation installation, UnixClock clock = SystemNow);

    /// When set, the language name each request carries in place of the installation's (the
    /// language the player chose, which may change while the game runs). An empty answer
    /// keeps the installation's.
    std::function<std::string()> currentLanguage;
    /// The name of the platform the game was built for ("Linux", "Windows", "OSX", "Android",
    /// "IPhonePlayer", "WebGL").
    static std::string RuntimePlatform();

    /// Sends the action "feedback" with `message` as its content.
    void SendFeedback(const std::string& message);
    /// Builds one request for `action` and `content` at the clock's current second and sends it.
    /// The server refuses a check value and second it has seen before (409): another request
    /// of this version was signed in the same second, so the request is signed again at the
    /// next second, up to kResigns times.
    void contactServer(const std::string& action, const std::string& content);
    static constexpr int kResigns = 5;

    /// The form of one request, fields in the order the server expects. A content too long
    /// for the server's body limit (halvo_protocol::kMaxBodyBytes, encoded) is cut between
    /// two characters so that the whole form fits.
    static engine::FormFields BuildForm(const Installation& installation, const std::string& action,
                                        const std::string& content, std::int64_t timestamp);
    /// The check value: lower-case hexadecimal MD5 of product + version + timestamp + salt,
    /// each character outside ASCII counted as '?'.
    static std::string CheckValue(const std::string& product, const std::string& version,
                                  std::int64_t timestamp, const std::string& salt);
    static std::int64_t SystemNow();

    /// Requests sent and not yet ended.
    std::size_t pending() const;

private:
    void send(const std::string& action, const std::string& content, std::int64_t timestamp,
              int resignsLeft);
    void forgetEnded();

    engine::HttpClient& client_;
    Installation installation_;
    UnixClock clock_;
    std::vector<engine::HttpRequestHandle> requests_;
};

}  // namespace Halvo
