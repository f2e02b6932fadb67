#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "server/AccessLog.h"
#include "server/FeedbackStore.h"
#include "server/RateLimiter.h"
#include "server/ServerConfig.h"
#include "server/StaticSite.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace halvo_server {

/// Whole days from 2016-01-01 00:00 UTC to `unixSeconds`.
std::int64_t dayNumber(std::int64_t unixSeconds);

/// The check value of a request: lower-case hex MD5 of product + version + timestamp + salt,
/// every character outside ASCII counted as '?', as the game computes it.
std::string checkValue(const std::string& product, const std::string& version,
                       const std::string& timestamp, const std::string& salt);

/// The HTTP(S) server with its routes, limits and access log over one feedback store.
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
    /// Makes serve() return; safe from any thread.
    void stop();

private:
    void routes();
    void day(const httplib::Request& req, httplib::Response& res) const;
    void api(const httplib::Request& req, httplib::Response& res) const;
    bool storeFeedback(const class Form& form, const httplib::Request& req) const;
    void page(const httplib::Request& req, httplib::Response& res) const;

    ServerConfig config_;
    std::unique_ptr<FeedbackStore> store_;
    std::unique_ptr<httplib::Server> http_;
    std::unique_ptr<StaticSite> site_;  // with --web
    RateLimiter limiter_;
    AccessLog log_;
};

}  // namespace halvo_server
