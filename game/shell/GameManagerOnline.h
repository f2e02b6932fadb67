#pragma once

#include <memory>

namespace engine {
class Engine;
class HttpClient;
class LocalRewardedAds;
class SystemUrlOpener;
}  // namespace engine

namespace Halvo {

class GameManager;
class ServerAPI;

/// What the root object owns for the online services: the HTTP client (an engine system,
/// polled at the start of every frame), the general endpoint's client and the platform
/// stand-ins. Each is registered in the engine unless a test registered its own first, and
/// taken out again by detach() when the root is destroyed.
struct RootOnline {
    explicit RootOnline(engine::Engine& engine);
    /// Touches no engine: when the root is deleted without its destroy hook the engine is
    /// already being taken apart.
    ~RootOnline();
    /// Takes out of the engine every service and system registered here.
    void detach();
    RootOnline(const RootOnline&) = delete;
    RootOnline& operator=(const RootOnline&) = delete;

    engine::Engine& engine;
    std::unique_ptr<engine::HttpClient> http;
    std::unique_ptr<ServerAPI> serverApi;
    std::unique_ptr<engine::LocalRewardedAds> ads;
    std::unique_ptr<engine::SystemUrlOpener> urlOpener;
};

}  // namespace Halvo
