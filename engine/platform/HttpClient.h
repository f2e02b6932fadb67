#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/EngineSystem.h"

namespace engine {

/// The outcome of one request. `error` is empty when an answer arrived (whatever its status);
/// otherwise it says why none did (refused URL, connection, TLS, timeout, answer too large,
/// cancelled client) and `status` is 0.
struct HttpResponse {
    long status = 0;
    std::string body;   ///< the answer's bytes as they came
    std::string error;  ///< empty on a transport success
    bool ok() const { return error.empty(); }
};

/// Form fields in the order they are sent; names and values are UTF-8 text.
using FormFields = std::vector<std::pair<std::string, std::string>>;
/// Called once on the main thread from HttpClient::poll when a request ends.
using HttpCallback = std::function<void(const HttpResponse&)>;

/// Limits of every request of one client.
struct HttpOptions {
    std::string caFile;                     ///< certificate authorities (PEM); empty: system's
    long connectTimeoutMs = 10000;          ///< time to connect, TLS included
    long totalTimeoutMs = 30000;            ///< time for the whole request
    std::size_t maxAnswerBytes = 1u << 20;  ///< a longer answer is aborted as an error
};

class HttpClient;

/// A request in flight. Destroying the handle (or calling cancel) ends the request without
/// calling its callback, so an owner that keeps its handles never hears from a request after
/// it is gone. Move-only; a default handle refers to nothing.
class HttpRequestHandle {
public:
    /// A handle that refers to no request.
    HttpRequestHandle() = default;
    /// Cancels the request (see cancel).
    ~HttpRequestHandle() { cancel(); }
    /// Takes over `other`'s request; `other` then refers to none. Assigning cancels the
    /// request this handle had.
    HttpRequestHandle(HttpRequestHandle&& other) noexcept;
    HttpRequestHandle& operator=(HttpRequestHandle&& other) noexcept;
    HttpRequestHandle(const HttpRequestHandle&) = delete;
    HttpRequestHandle& operator=(const HttpRequestHandle&) = delete;

    /// Ends the request if it is still in flight; its callback is not called. Safe at any
    /// time, also after the client is gone.
    void cancel();
    /// True while the request has neither finished (callback called) nor been cancelled.
    bool pending() const;

private:
    friend class HttpClient;
    struct Shared;
    HttpRequestHandle(std::weak_ptr<Shared> client, std::uint64_t id)
        : client_(std::move(client)), id_(id) {}
    // The transport's own answers (each client's source defines them): whether request `id`
    // is in flight or waiting for its callback, and its end without a callback.
    static bool pendingIn(const Shared& shared, std::uint64_t id);
    static void cancelIn(Shared& shared, std::uint64_t id);
    std::weak_ptr<Shared> client_;
    std::uint64_t id_ = 0;
};

/// HTTP form posts over libcurl's multi interface, for the main thread. Nothing blocks:
/// poll() moves every transfer as far as it can go without waiting and calls the callbacks
/// of those that ended. As an engine system it polls at the start of every frame; register
/// it with Engine::addSystem and, for components to find, Engine::setService.
/// TLS certificates and host names are always verified; plain http goes to loopback hosts
/// only (HttpUrl::isAllowedForRequests); redirects are not followed.
class HttpClient : public EngineSystem {
public:
    explicit HttpClient(HttpOptions options = {});
    /// Ends every request in flight without calling any callback.
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// Starts a POST of `fields` as an application/x-www-form-urlencoded body to `url`. The
    /// callback runs from a later poll(), never from inside this call, also for a URL that
    /// is refused at once. Keep the handle for as long as the callback may run.
    [[nodiscard]] HttpRequestHandle postForm(const std::string& url, const FormFields& fields,
                                             HttpCallback callback);

    /// Advances the transfers without waiting and calls the callbacks of those that ended,
    /// in the order they were started. A callback may start or cancel requests; it must not destroy
    /// the client.
    void poll();
    /// Requests neither finished nor cancelled.
    std::size_t inFlight() const;
    const HttpOptions& options() const { return options_; }

    /// The fields URL-encoded in order ("a=1&b=x%20y"): letters, digits and "-._~" stay,
    /// every other byte becomes %XX (UTF-8 text byte by byte), as a browser's form would.
    static std::string encodeForm(const FormFields& fields);

    /// The engine's start-of-frame hook: one poll() per frame.
    void frameBegin(Engine&) override { poll(); }

private:
    HttpOptions options_;
    std::shared_ptr<HttpRequestHandle::Shared> shared_;
};

}  // namespace engine
