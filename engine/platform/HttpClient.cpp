#include "engine/platform/HttpClient.h"

#include <curl/curl.h>

#include <map>
#include <mutex>

#include "engine/platform/HttpFinished.h"
#include "engine/platform/HttpUrl.h"

namespace engine {
namespace {

// libcurl's global setup must come before its other calls and is needed once per process, however
// many clients are built.
void globalInitOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// curl keeps pointers to this struct and to `errorText` while the easy handle lives, so a Transfer
// must not move. It stays put because std::map never relocates its nodes.
struct Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string answer;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};
    HttpCallback callback;
};

using Finished = HttpFinished;

std::size_t collectAnswer(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    std::size_t n = size * count;
    // Counts the bytes that really arrive, so the limit also holds when the server announces no
    // length. `tooLarge` lets responseOf tell this abort from other write errors.
    if (t->answer.size() + n > t->maxBytes) {
        t->tooLarge = true;
        return 0;  // curl aborts the transfer with a write error
    }
    t->answer.append(data, n);
    return n;
}

// The easy handle has to leave the multi handle before its cleanup, and the header list is freed
// last because curl uses it without copying it.
void release(Transfer& t, CURLM* multi) {
    if (t.easy) {
        curl_multi_remove_handle(multi, t.easy);
        curl_easy_cleanup(t.easy);
        t.easy = nullptr;
    }
    curl_slist_free_all(t.headers);
    t.headers = nullptr;
}

}  // namespace

struct HttpRequestHandle::Shared {
    CURLM* multi = nullptr;
    std::uint64_t nextId = 1;
    std::map<std::uint64_t, Transfer> running;
    HttpFinishedRequests finished;

    bool pending(std::uint64_t id) const { return running.count(id) || finished.count(id); }

    // Also drops a request that has ended but whose callback is still waiting. An unknown id, 0
    // included, matches nothing and does no harm.
    void cancel(std::uint64_t id) {
        if (auto it = running.find(id); it != running.end()) {
            release(it->second, multi);
            running.erase(it);
        }
        finished.erase(id);
    }

    void releaseAll() {
        for (auto& [id, t] : running)
            release(t, multi);
        running.clear();
        finished.clear();
    }
};

bool HttpRequestHandle::pendingIn(const Shared& shared, std::uint64_t id) {
    return shared.pending(id);
}

void HttpRequestHandle::cancelIn(Shared& shared, std::uint64_t id) {
    shared.cancel(id);
}

HttpClient::HttpClient(HttpOptions options)
    : options_(std::move(options)), shared_(std::make_shared<HttpRequestHandle::Shared>()) {
    globalInitOnce();
    shared_->multi = curl_multi_init();
}

HttpClient::~HttpClient() {
    // Transfers must be released while the multi handle still exists, since release() detaches
    // each one from it.
    shared_->releaseAll();
    curl_multi_cleanup(shared_->multi);
}

namespace {

// Every option that bears on safety is set here, explicitly, whatever libcurl's defaults are.
void configure(CURL* easy, Transfer& t, const HttpOptions& options, const std::string& url,
               const std::string& body) {
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect could lead to a URL that isAllowedForRequests never saw. A 3xx status therefore
    // comes back as an ordinary answer.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options.caFile.empty())
        curl_easy_setopt(easy, CURLOPT_CAINFO, options.caFile.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, options.totalTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(options.maxAnswerBytes));
    // The size goes first because COPYPOSTFIELDS copies that many bytes. The copy is needed since
    // postForm passes a temporary that is gone before the transfer runs.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body.c_str());
    // No "Expect: 100-continue" round trip for the larger bodies.
    t.headers = curl_slist_append(t.headers, "Expect:");
    t.headers = curl_slist_append(t.headers, "Content-Type: application/x-www-form-urlencoded");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t.headers);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Halvo");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, collectAnswer);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t.errorText);
}

HttpResponse responseOf(Transfer& t, CURLcode code, std::size_t maxBytes) {
    HttpResponse r;
    if (code == CURLE_OK) {
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
        r.body = std::move(t.answer);
        return r;
    }
    // After collectAnswer aborts, curl reports only a write error, so the flag is what yields the
    // clearer message.
    if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        r.error = "answer larger than " + std::to_string(maxBytes) + " bytes";
    } else {
        // curl may leave the buffer empty; the generic text then keeps `error` filled, without
        // which ok() would be true.
        r.error = t.errorText[0] ? t.errorText : curl_easy_strerror(code);
    }
    return r;
}

}  // namespace

HttpRequestHandle HttpClient::postForm(const std::string& url, const FormFields& fields,
                                       HttpCallback callback) {
    auto& s = *shared_;
    std::uint64_t id = s.nextId++;
    // Past this check the URL is known to parse, which the dereference of parse() further down
    // relies on. A refusal waits in `finished`, so its callback runs from poll() like any other.
    if (!HttpUrl::isAllowedForRequests(url)) {
        HttpResponse refused;
        refused.error = "refused URL: https, or plain http to this machine only";
        s.finished.emplace(id, Finished{std::move(refused), std::move(callback)});
        return HttpRequestHandle(shared_, id);
    }
    Transfer& t = s.running[id];
    t.callback = std::move(callback);
    t.maxBytes = options_.maxAnswerBytes;
    t.easy = curl_easy_init();
    configure(t.easy, t, options_, url, encodeForm(fields));
    // A proxy from the environment would carry a plain http request to this machine off it.
    if (HttpUrl::parse(url)->isLoopback())
        curl_easy_setopt(t.easy, CURLOPT_NOPROXY, "*");
    // Carries the id rather than a pointer, so poll() can look the transfer up and skip it if it
    // is no longer in `running`.
    curl_easy_setopt(t.easy, CURLOPT_PRIVATE, reinterpret_cast<void*>(id));
    curl_multi_add_handle(s.multi, t.easy);
    return HttpRequestHandle(shared_, id);
}

void HttpClient::poll() {
    auto& s = *shared_;
    if (!s.running.empty()) {
        int stillRunning = 0;
        curl_multi_perform(s.multi, &stillRunning);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(s.multi, &left)) {
            if (msg->msg != CURLMSG_DONE)
                continue;
            void* idValue = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &idValue);
            auto id = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(idValue));
            auto it = s.running.find(id);
            if (it == s.running.end())
                continue;
            Finished f{responseOf(it->second, msg->data.result, it->second.maxBytes),
                       std::move(it->second.callback)};
            release(it->second, s.multi);
            s.running.erase(it);
            s.finished.emplace(id, std::move(f));
        }
    }
    deliverFinished(s.finished);
}

std::size_t HttpClient::inFlight() const {
    return shared_->running.size() + shared_->finished.size();
}

}  // namespace engine
