#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace halvo_server {

/// One request as the routes see it: read whole, within the limits.
struct HttpRequest {
    std::string method;
    std::string path;  ///< the target without its query
    std::string contentType;
    std::string body;
    std::string remoteAddress;
    std::string acceptEncoding;  ///< the Accept-Encoding header (the page's files)
    std::string ifNoneMatch;     ///< the If-None-Match header (the page's files)
};

/// One answer. The server adds Content-Length, and "Connection: close" when it closes.
struct HttpAnswer {
    int status = 200;
    std::string contentType = "text/plain";
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
};

/// Answers a request; call it exactly once, from any thread.
using HttpReply = std::function<void(HttpAnswer)>;

/// Where the server listens and what it allows a connection.
struct HttpSettings {
    std::string host = "127.0.0.1";
    int port = 0;          ///< 0 picks a free one
    std::string certFile;  ///< with keyFile: HTTPS
    std::string keyFile;
    int eventThreads = 4;     ///< threads that serve every connection, however many wait
    int blockingThreads = 4;  ///< threads for work that may block (the store)
    std::size_t maxBodyBytes = 64 * 1024;    ///< larger bodies get 413
    std::size_t maxHeaderBytes = 16 * 1024;  ///< a longer head gets 431
    std::size_t maxHeaders = 64;             ///< more header lines get 431
    int headerSeconds = 10;  ///< from the end of the last answer to the end of the next head
    int bodySeconds = 10;    ///< from the end of the head to the end of the body
};

/// What the access log needs of every answer, the server's own refusals included.
struct HttpExchange {
    std::string remoteAddress;
    std::string method;  ///< "-" when no head was read
    std::string path;
    int status = 0;
    std::size_t requestBytes = 0;
    std::size_t answerBytes = 0;
};

/// An event-driven HTTP/1.1 server (Boost.Beast over Asio): a few event threads serve every
/// connection, so a connection that waits (kept alive, or sending slowly) costs memory and a
/// timer, never a thread. Each connection gets a deadline for its head and one for its body;
/// heads and bodies beyond the limits are refused while they are read.
class HttpServer {
public:
    using Handler = std::function<void(HttpRequest&&, HttpReply)>;
    using Logger = std::function<void(const HttpExchange&)>;

    /// Throws std::runtime_error when the certificate or key cannot be loaded.
    HttpServer(HttpSettings settings, Handler handler, Logger logger);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    /// Binds the address; the port in use, or -1.
    int bind();
    /// Serves until stop(); false when serving could not start.
    bool serve();
    /// Stops taking connections, lets the requests in flight finish (a few seconds at most)
    /// and makes serve() return. Safe from any thread.
    void stop();
    /// Runs `work` on a blocking thread, so the event threads never wait for it.
    void runBlocking(std::function<void()> work);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace halvo_server
