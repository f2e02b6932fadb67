#include "game/online/ServerAPI.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Log.h"
#include "game/persistence/GameConfig.h"
#include "game/ui/ExtensionMethods.h"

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
    forgetEnded();
    Installation installation = installation_;
    if (currentLanguage) {
        if (std::string lang = currentLanguage(); !lang.empty())
            installation.lang = std::move(lang);
    }
    auto fields = BuildForm(installation, action, content, clock_());
    requests_.push_back(
        client_.postForm(installation_.url, fields, [](const engine::HttpResponse& response) {
            if (!response.ok())
                engine::Log::error("[ServerAPI] {}", response.error);
        }));
}

engine::FormFields ServerAPI::BuildForm(const Installation& in, const std::string& action,
                                        const std::string& content, std::int64_t timestamp) {
    return {{"action", action},
            {"product", in.product},
            {"version", in.version},
            {"platform", in.platform},
            {"model", in.model},
            {"lang", in.lang},
            {"timestamp", std::to_string(timestamp)},
            {"ck", CheckValue(in.product, in.version, timestamp, in.salt)},
            {"content", content}};
}

std::string ServerAPI::CheckValue(const std::string& product, const std::string& version,
                                  std::int64_t timestamp, const std::string& salt) {
    return ExtensionMethods::MD5(product + version + std::to_string(timestamp) + salt);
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
    return static_cast<std::size_t>(std::count_if(requests_.begin(), requests_.end(),
                                                  [](const auto& r) { return r.pending(); }));
}

void ServerAPI::forgetEnded() {
    std::erase_if(requests_, [](const engine::HttpRequestHandle& r) { return !r.pending(); });
}

}  // namespace Halvo
