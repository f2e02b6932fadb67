#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "server/AccessLog.h"
#include "server/FeedbackStore.h"
#include "server/HttpServer.h"
#include "server/RateLimiter.h"
#include "server/ServerConfig.h"
#include "server/StaticSite.h"

namespace halvo_server {

class Form;

/// Whole days from 2016-01-01 00:00 UTC to `unixSeconds`.
std::int64_t dayNumber(std::int64_t unixSeconds);

/// The game's routes, limits and access log over one feedback store, served over HTTP(S).
class GameServer {
public:
    /// Builds the server (HTTPS when the configuration names a certificate and key). Throws
    /// std::runtime_error when the certificate cannot be loaded or the --web folder is unusable.
    GameServer(const ServerConfig& config, std::unique_ptr<FeedbackStore> store);
    ~GameServer();

    /// Binds the configured address; returns the port in use, or -1.
    int bind();
    /// Serves until stop(); returns false when serving failed.
    bool serve();
    /// Makes serve() return after the requests in flight; safe from any thread.
    void stop();

private:
    void handle(HttpRequest&& request, HttpReply reply);
    HttpAnswer day(const HttpRequest& request) const;
    /// Answers at once when the request is refused; otherwise stores it on a blocking thread
    /// and answers from there.
    void api(const HttpRequest& request, HttpReply reply);
    HttpAnswer store(const Form& form, const HttpRequest& request) const;
    /// A file of the browser game (--web), or 404.
    HttpAnswer page(const HttpRequest& request) const;

    ServerConfig config_;
    std::unique_ptr<FeedbackStore> store_;
    RateLimiter limiter_;
    AccessLog log_;
    std::string dayTail_;  ///< the day answer after its "d" member, closing brace included
    std::unique_ptr<StaticSite> site_;  // with --web
    std::unique_ptr<HttpServer> http_;
};

}  // namespace halvo_server
