#include "server/GameServer.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>

#include "engine/platform/Crypto.h"
#include "protocol/RequestCheck.h"
#include "server/Form.h"

namespace halvo_server {
namespace {

constexpr std::int64_t kEpoch2016 = 1451606400;  // 2016-01-01 00:00:00 UTC

// Takes bare digits, so a sign or a space is refused. The digit limit also keeps std::stoll from
// throwing: the callers pass 6 and 12, and 18 digits still fit 64 bits.
std::optional<std::int64_t> decimal(const std::string& text, std::size_t maxDigits) {
    if (text.empty() || text.size() > maxDigits ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stoll(text);
}

// Goes through the whole text even after a difference, so the time taken does not show where the
// texts part. Unequal lengths return at once.
bool sameText(const std::string& a, const std::string& b) {
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

bool isForm(const HttpRequest& request) {
    return request.contentType.rfind("application/x-www-form-urlencoded", 0) == 0;
}

HttpAnswer refusal(int status, const char* why) {
    HttpAnswer answer;
    answer.status = status;
    answer.contentType = "text/plain; charset=utf-8";
    answer.body = why;
    return answer;
}

HttpAnswer text(const char* body) {
    HttpAnswer answer;
    answer.body = body;
    return answer;
}

HttpSettings httpSettings(const ServerConfig& c) {
    HttpSettings s;
    s.host = c.host;
    s.port = c.port;
    s.certFile = c.certFile;
    s.keyFile = c.keyFile;
    s.eventThreads = c.threads;
    s.blockingThreads = c.threads;
    s.maxBodyBytes = c.maxBodyBytes;
    s.maxHeaderBytes = c.maxHeaderBytes;
    s.maxHeaders = c.maxHeaders;
    s.headerSeconds = c.headerSeconds;
    s.bodySeconds = c.bodySeconds;
    return s;
}

}  // namespace

// Rounds down before 2016 too: one second before the epoch gives -((1 + 86399) / 86400) = -1,
// where plain division would give 0.
std::int64_t dayNumber(std::int64_t unixSeconds) {
    std::int64_t elapsed = unixSeconds - kEpoch2016;
    return elapsed >= 0 ? elapsed / 86400 : -((-elapsed + 86399) / 86400);
}

GameServer::GameServer(const ServerConfig& config, std::unique_ptr<FeedbackStore> store)
    : config_(config),
      store_(std::move(store)),
      limiter_(config.ratePerSecond, config.rateBurst),
      log_(config.accessLog) {
    // What follows "d" never changes while the server runs: written once, as the JSON
    // writer writes it ({"d":…,"v":…,"um":false,"m":…}).
    nlohmann::ordered_json tail = {{"v", config_.version}, {"um", false}, {"m", config_.message}};
    dayTail_ = "," + tail.dump().substr(1);
    if (!config_.webDir.empty())
        site_ = std::make_unique<StaticSite>(config_.webDir);
    http_ = std::make_unique<HttpServer>(
        httpSettings(config_),
        [this](HttpRequest&& request, HttpReply reply) { handle(std::move(request), reply); },
        [this](const HttpExchange& e) {
            log_.write(e.remoteAddress, e.method, e.path, e.status, e.requestBytes, e.answerBytes);
        });
}

// Defined here because the header only declares httplib::Server, and the unique_ptr needs the
// complete type to delete it.
GameServer::~GameServer() = default;

void GameServer::handle(HttpRequest&& request, HttpReply reply) {
    if (!limiter_.allow(request.remoteAddress)) {
        HttpAnswer answer = refusal(429, "slow down");
        answer.headers.emplace_back("Retry-After", "1");
        return reply(std::move(answer));
    }
    const std::string& m = request.method;
    if (request.path == "/gameday.php" && m == "POST")
        return reply(day(request));
    if (request.path == "/api.php" && m == "POST")
        return api(request, std::move(reply));
    if (request.path == "/healthz" && m == "GET")
        return reply(text("ok"));
    if (site_ && m == "GET")
        return reply(page(request));
    reply(refusal(404, "not found"));
}

HttpAnswer GameServer::page(const HttpRequest& request) const {
    auto file = site_->find(request.path, request.acceptEncoding);
    if (!file)
        return refusal(404, "not found");
    HttpAnswer out;
    out.headers = {{"Cache-Control", "no-cache"},
                   {"ETag", file->etag},
                   {"Vary", "Accept-Encoding"},
                   {"X-Content-Type-Options", "nosniff"}};
    if (request.ifNoneMatch == file->etag) {
        out.status = 304;
        return out;
    }
    if (!file->contentEncoding.empty())
        out.headers.emplace_back("Content-Encoding", file->contentEncoding);
    out.contentType = std::move(file->contentType);
    out.body = std::move(file->body);
    return out;
}

HttpAnswer GameServer::day(const HttpRequest& request) const {
    auto form = isForm(request) ? Form::parse(request.body, config_.maxFields) : std::nullopt;
    auto oText = form ? form->single("o") : std::nullopt;
    auto o = oText ? decimal(*oText, 6) : std::nullopt;
    if (!o || *o < config_.offsetMin || *o > config_.offsetMax)
        return refusal(400, "bad request");
    HttpAnswer out;
    out.contentType = "application/json; charset=utf-8";
    out.body = "\xEF\xBB\xBF{\"d\":" + std::to_string(dayNumber(unixNow()) + *o) + dayTail_;
    return out;
}

void GameServer::api(const HttpRequest& request, HttpReply reply) {
    auto form = isForm(request) ? Form::parse(request.body, config_.maxFields) : std::nullopt;
    if (!form)
        return reply(refusal(400, "bad request"));
    static const char* required[] = {"action", "product",   "version", "platform", "model",
                                     "lang",   "timestamp", "ck",      "content"};
    for (const char* name : required) {
        auto v = form->single(name);
        if (!v || !engine::crypto::isValidUtf8(*v))
            return reply(refusal(400, "bad request"));
        // Not every store can keep a NUL inside a text: refused alike whatever the store.
        if (v->find('\0') != std::string::npos)
            return reply(refusal(400, "a field holds a NUL character"));
    }
    std::string ts = *form->single("timestamp");
    auto when = decimal(ts, 12);
    if (!when)
        return reply(refusal(400, "bad request"));
    std::string expected = halvo_protocol::checkValue(
        *form->single("product"), *form->single("version"), ts, config_.checkSalt);
    if (!sameText(expected, *form->single("ck")))
        return reply(refusal(403, "forbidden"));
    // A captured request can be sent again only while its timestamp is recent.
    if (std::llabs(unixNow() - *when) > config_.maxClockSkewSeconds)
        return reply(refusal(403, "forbidden"));
    if (*form->single("action") != "feedback")
        return reply(refusal(400, "unknown action"));
    http_->runBlocking([this, form = std::move(*form), request, reply = std::move(reply)] {
        reply(store(form, request));
    });
}

HttpAnswer GameServer::store(const Form& form, const HttpRequest& request) const {
    FeedbackRecord r;
    r.action = *form.single("action");
    r.product = *form.single("product");
    r.version = *form.single("version");
    r.platform = *form.single("platform");
    r.model = *form.single("model");
    r.lang = *form.single("lang");
    r.timestamp = std::stoll(*form.single("timestamp"));
    r.content = *form.single("content");
    r.clientAddress = request.remoteAddress;
    r.receivedAt = utcNowIso();
    r.checkValue = *form.single("ck");
    try {
        // The check value covers no content: a captured one must not carry another text in.
        if (store_->add(r) == AddResult::SeenBefore)
            return refusal(409, "request seen before");
        return text("ok");
    } catch (const StoreError& e) {
        std::fprintf(stderr, "halvo-server: %s\n", e.what());
        return refusal(503, "store unavailable");
    }
}

int GameServer::bind() {
    return http_->bind();
}

bool GameServer::serve() {
    return http_->serve();
}

void GameServer::stop() {
    http_->stop();
}

}  // namespace halvo_server
