#include "game/online/ServerAPI.h"

#include <algorithm>
#include <cctype>
#include <chrono>

#include "engine/core/Log.h"
#include "game/persistence/GameConfig.h"
#include "protocol/RequestCheck.h"

namespace Halvo {

ServerAPI::Installation ServerAPI::FromConfig(const GameConfig& config, std::string platform,
                                              std::string model, std::string lang) {
    return Installation{config.apiUrl,       config.productName, config.versionName,
                        std::move(platform), std::move(model),   std::move(lang),
                        config.checkSalt};
}

ServerAPI::ServerAPI(engine::HttpClient& client, Installation installation, UnixClock clock)
    : client_(client), installation_(std::move(installation)), clock_(std::move(clock)) {}

void ServerAPI::SendFeedback(const std::string& message) {
    contactServer("feedback", message);
}

void ServerAPI::contactServer(const std::string& action, const std::string& content) {
    send(action, content, clock_(), kResigns);
}

void ServerAPI::send(const std::string& action, const std::string& content, std::int64_t timestamp,
                     int resignsLeft) {
    forgetEnded();
    // The language the player reads now, which may have changed since the game started.
    Installation installation = installation_;
    if (currentLanguage) {
        if (std::string lang = currentLanguage(); !lang.empty())
            installation.lang = std::move(lang);
    }
    auto fields = BuildForm(installation, action, content, timestamp);
    // The handle is this object's: the callback never runs once it is gone.
    auto done = [this, action, content, timestamp, resignsLeft](const engine::HttpResponse& r) {
        constexpr long kSeenBefore = 409;
        if (r.error.empty() && r.status == kSeenBefore && resignsLeft > 0) {
            send(action, content, std::max(timestamp + 1, clock_()), resignsLeft - 1);
            return;
        }
        if (!r.ok() || r.status >= 400)
            engine::Log::error("[ServerAPI] {}",
                               r.ok() ? "status " + std::to_string(r.status) : r.error);
    };
    requests_.push_back(client_.postForm(installation_.url, fields, std::move(done)));
}

namespace {

// The bytes `byte` takes in a form body: itself when unreserved, otherwise "%XX".
std::size_t encodedSize(unsigned char byte) {
    return std::isalnum(byte) || byte == '-' || byte == '.' || byte == '_' || byte == '~' ? 1 : 3;
}

// The longest start of `content`, cut between characters, whose encoded form takes at most
// `budget` bytes.
std::string fitting(const std::string& content, std::size_t budget) {
    std::size_t used = 0;
    std::size_t cut = 0;
    for (std::size_t i = 0; i < content.size(); ++i) {
        auto byte = static_cast<unsigned char>(content[i]);
        if ((byte & 0xC0) != 0x80)
            cut = i;  // a character starts here: everything before it fits
        used += encodedSize(byte);
        if (used > budget)
            return content.substr(0, cut);
    }
    return content;
}

engine::FormFields unfitted(const ServerAPI::Installation& in, const std::string& action,
                            const std::string& content, std::int64_t timestamp) {
    return {{"action", action},
            {"product", in.product},
            {"version", in.version},
            {"platform", in.platform},
            {"model", in.model},
            {"lang", in.lang},
            {"timestamp", std::to_string(timestamp)},
            {"ck", ServerAPI::CheckValue(in.product, in.version, timestamp, in.salt)},
            {"content", content}};
}

}  // namespace

engine::FormFields ServerAPI::BuildForm(const Installation& in, const std::string& action,
                                        const std::string& content, std::int64_t timestamp) {
    engine::FormFields form = unfitted(in, action, "", timestamp);
    std::size_t others = engine::HttpClient::encodeForm(form).size();
    // The server takes no body above its limit: a long text is cut rather than lost whole.
    std::size_t limit = halvo_protocol::kMaxBodyBytes;
    std::size_t budget = limit > others ? limit - others : 0;
    form.back().second = fitting(content, budget);
    return form;
}

std::string ServerAPI::CheckValue(const std::string& product, const std::string& version,
                                  std::int64_t timestamp, const std::string& salt) {
    return halvo_protocol::checkValue(product, version, std::to_string(timestamp), salt);
}

std::string ServerAPI::RuntimePlatform() {
#if defined(__EMSCRIPTEN__)
    return "WebGL";
#elif defined(__ANDROID__)
    return "Android";
#elif defined(__APPLE__) && defined(TARGET_OS_IPHONE) && TARGET_OS_IPHONE
    return "IPhonePlayer";
#elif defined(__APPLE__)
    return "OSX";
#elif defined(_WIN32)
    return "Windows";
#else
    return "Linux";
#endif
}

std::int64_t ServerAPI::SystemNow() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::size_t ServerAPI::pending() const {
    // The handles are counted one by one because the list may still hold ended requests until the
    // next send.
    return static_cast<std::size_t>(std::count_if(requests_.begin(), requests_.end(),
                                                  [](const auto& r) { return r.pending(); }));
}

void ServerAPI::forgetEnded() {
    std::erase_if(requests_, [](const engine::HttpRequestHandle& r) { return !r.pending(); });
}

}  // namespace Halvo
