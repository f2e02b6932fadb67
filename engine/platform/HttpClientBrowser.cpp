#include "engine/platform/HttpClient.h"

#include <emscripten.h>
#include <emscripten/fetch.h>

#include <cstdlib>
#include <map>

#include "engine/platform/HttpFinished.h"
#include "engine/platform/HttpUrl.h"

// Requests through the browser's own fetch. The browser verifies TLS and applies its own
// origin rules; on top of the game's rule (https, or plain http to this machine) a request to
// the page's own origin is allowed, since the page and its game server share one.
EM_JS(char*, halvo_page_origin, (), {
    var origin = (typeof location == "object" && location.origin) ? location.origin : "";
    var size = lengthBytesUTF8(origin) + 1;
    var out = _malloc(size);
    stringToUTF8(origin, out, size);
    return out;
});

namespace engine {
namespace {

struct Transfer {
    emscripten_fetch_t* fetch = nullptr;
    std::string body;
    std::size_t maxBytes = 0;
    HttpCallback callback;
};

using Finished = HttpFinished;

std::string pageOrigin() {
    static const std::string origin = [] {
        char* raw = halvo_page_origin();
        std::string s = raw ? raw : "";
        std::free(raw);
        return s;
    }();
    return origin;
}

bool sameOrigin(const std::string& url) {
    const std::string origin = pageOrigin();
    return !origin.empty() && origin != "null" && url.rfind(origin + "/", 0) == 0;
}

}  // namespace

struct HttpRequestHandle::Shared {
    std::uint64_t nextId = 1;
    std::map<std::uint64_t, Transfer> running;
    HttpFinishedRequests finished;

    bool pending(std::uint64_t id) const { return running.count(id) || finished.count(id); }

    void cancel(std::uint64_t id) {
        if (auto it = running.find(id); it != running.end()) {
            release(it->second);
            running.erase(it);
        }
        finished.erase(id);
    }

    // What a fetch's callbacks find in its user data.
    struct Context {
        std::weak_ptr<Shared> shared;
        std::uint64_t id = 0;
    };
    // Closing a fetch in flight aborts it; with its context gone its callbacks do nothing.
    static void release(Transfer& t);
    static void onFetchEnded(emscripten_fetch_t* fetch);
    void releaseAll() {
        for (auto& [id, t] : running)
            release(t);
        running.clear();
        finished.clear();
    }

    void end(std::uint64_t id, HttpResponse response) {
        auto it = running.find(id);
        if (it == running.end())
            return;
        Finished f{std::move(response), std::move(it->second.callback)};
        release(it->second);
        running.erase(it);
        finished.emplace(id, std::move(f));
    }
};

namespace {

HttpResponse responseOf(const emscripten_fetch_t* fetch, std::size_t maxBytes) {
    HttpResponse r;
    if (fetch->status == 0) {
        r.error = "no answer from the server (offline, refused or blocked by the browser)";
        return r;
    }
    if (static_cast<std::size_t>(fetch->numBytes) > maxBytes) {
        r.error = "answer larger than " + std::to_string(maxBytes) + " bytes";
        return r;
    }
    r.status = fetch->status;
    r.body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
    return r;
}

}  // namespace

void HttpRequestHandle::Shared::release(Transfer& t) {
    if (!t.fetch)
        return;
    delete static_cast<Context*>(t.fetch->userData);
    t.fetch->userData = nullptr;
    emscripten_fetch_close(t.fetch);
    t.fetch = nullptr;
}

// Success and failure both end the transfer: a status outside 2xx is an answer too.
void HttpRequestHandle::Shared::onFetchEnded(emscripten_fetch_t* fetch) {
    auto* context = static_cast<Context*>(fetch->userData);
    if (!context)
        return;
    fetch->userData = nullptr;
    if (auto shared = context->shared.lock()) {
        auto it = shared->running.find(context->id);
        std::size_t maxBytes = it != shared->running.end() ? it->second.maxBytes : 0;
        HttpResponse response = responseOf(fetch, maxBytes);
        if (it != shared->running.end())
            it->second.fetch = nullptr;  // closed below
        shared->end(context->id, std::move(response));
    }
    delete context;
    emscripten_fetch_close(fetch);
}

bool HttpRequestHandle::pendingIn(const Shared& shared, std::uint64_t id) {
    return shared.pending(id);
}

void HttpRequestHandle::cancelIn(Shared& shared, std::uint64_t id) {
    shared.cancel(id);
}

HttpClient::HttpClient(HttpOptions options)
    : options_(std::move(options)), shared_(std::make_shared<HttpRequestHandle::Shared>()) {}

HttpClient::~HttpClient() {
    shared_->releaseAll();
}

HttpRequestHandle HttpClient::postForm(const std::string& url, const FormFields& fields,
                                       HttpCallback callback) {
    auto& s = *shared_;
    std::uint64_t id = s.nextId++;
    if (!HttpUrl::isAllowedForRequests(url) && !sameOrigin(url)) {
        HttpResponse refused;
        refused.error = "refused URL: https, plain http to this machine, or the page's own server";
        s.finished.emplace(id, Finished{std::move(refused), std::move(callback)});
        return HttpRequestHandle(shared_, id);
    }
    Transfer& t = s.running[id];
    t.callback = std::move(callback);
    t.maxBytes = options_.maxAnswerBytes;
    t.body = encodeForm(fields);

    static const char* headers[] = {"Content-Type", "application/x-www-form-urlencoded", nullptr};
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::snprintf(attr.requestMethod, sizeof attr.requestMethod, "POST");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.requestHeaders = headers;
    attr.requestData = t.body.data();
    attr.requestDataSize = t.body.size();
    attr.timeoutMSecs = static_cast<unsigned>(options_.totalTimeoutMs);
    attr.onsuccess = HttpRequestHandle::Shared::onFetchEnded;
    attr.onerror = HttpRequestHandle::Shared::onFetchEnded;
    attr.userData = new HttpRequestHandle::Shared::Context{shared_, id};
    emscripten_fetch_t* fetch = emscripten_fetch(&attr, url.c_str());
    // A fetch may end inside the call; then its transfer is gone already.
    if (auto it = s.running.find(id); it != s.running.end())
        it->second.fetch = fetch;
    return HttpRequestHandle(shared_, id);
}

void HttpClient::poll() {
    auto& s = *shared_;
    deliverFinished(s.finished);
}

std::size_t HttpClient::inFlight() const {
    return shared_->running.size() + shared_->finished.size();
}

}  // namespace engine
