#include "server/GameServer.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>

#include "engine/platform/Crypto.h"
#include "server/Form.h"

namespace halvo_server {
namespace {

constexpr std::int64_t kEpoch2016 = 1451606400;  // 2016-01-01 00:00:00 UTC

std::int64_t unixNow() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::optional<std::int64_t> decimal(const std::string& text, std::size_t maxDigits) {
    if (text.empty() || text.size() > maxDigits ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stoll(text);
}

bool sameText(const std::string& a, const std::string& b) {
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

bool isForm(const httplib::Request& req) {
    return req.get_header_value("Content-Type").rfind("application/x-www-form-urlencoded", 0) == 0;
}

void refuse(httplib::Response& res, int status, const char* why) {
    res.status = status;
    res.set_content(why, "text/plain; charset=utf-8");
}

}  // namespace

std::int64_t dayNumber(std::int64_t unixSeconds) {
    std::int64_t elapsed = unixSeconds - kEpoch2016;
    return elapsed >= 0 ? elapsed / 86400 : -((-elapsed + 86399) / 86400);
}

std::string checkValue(const std::string& product, const std::string& version,
                       const std::string& timestamp, const std::string& salt) {
    std::string ascii;
    for (unsigned char c : product + version + timestamp + salt) {
        if (c < 0x80)
            ascii += static_cast<char>(c);
        else if ((c & 0xC0) != 0x80)
            ascii += '?';  // the first byte of a character outside ASCII
    }
    return engine::crypto::hexLower(engine::crypto::md5(ascii));
}

GameServer::GameServer(const ServerConfig& config, std::unique_ptr<FeedbackStore> store)
    : config_(config),
      store_(std::move(store)),
      limiter_(config.ratePerSecond, config.rateBurst),
      log_(config.accessLog) {
    if (!config_.certFile.empty()) {
        auto tls =
            std::make_unique<httplib::SSLServer>(config_.certFile.c_str(), config_.keyFile.c_str());
        if (!tls->is_valid())
            throw std::runtime_error("cannot load the certificate or key for HTTPS");
        http_ = std::move(tls);
    } else {
        http_ = std::make_unique<httplib::Server>();
    }
    routes();
}

GameServer::~GameServer() = default;

void GameServer::routes() {
    auto& s = *http_;
    int threads = config_.threads;
    s.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    s.set_payload_max_length(config_.maxBodyBytes);
    // The head and the body go out in separate writes: without this, Nagle's algorithm and
    // the peer's delayed acknowledgement hold every answer back by tens of milliseconds.
    s.set_tcp_nodelay(true);
    s.set_keep_alive_max_count(10000);
    // An idle kept-alive connection holds a worker and delays a graceful stop this long.
    s.set_keep_alive_timeout(2);
    s.set_read_timeout(5, 0);
    s.set_write_timeout(5, 0);
    s.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
        if (limiter_.allow(req.remote_addr))
            return httplib::Server::HandlerResponse::Unhandled;
        res.set_header("Retry-After", "1");
        refuse(res, 429, "slow down");
        return httplib::Server::HandlerResponse::Handled;
    });
    s.set_logger([this](const httplib::Request& req, const httplib::Response& res) {
        log_.write(req.remote_addr, req.method, req.path, res.status, req.body.size(),
                   res.body.size());
    });
    s.Post("/gameday.php", [this](const auto& req, auto& res) { day(req, res); });
    s.Post("/api.php", [this](const auto& req, auto& res) { api(req, res); });
    s.Get("/healthz", [](const auto&, auto& res) { res.set_content("ok", "text/plain"); });
    if (!config_.webDir.empty()) {
        site_ = std::make_unique<StaticSite>(config_.webDir);
        s.Get(R"(/[^/]*)", [this](const auto& req, auto& res) { page(req, res); });
    }
}

void GameServer::page(const httplib::Request& req, httplib::Response& res) const {
    auto file = site_->find(req.path, req.get_header_value("Accept-Encoding"));
    if (!file) {
        refuse(res, 404, "not found");
        return;
    }
    res.set_header("Cache-Control", "no-cache");
    res.set_header("ETag", file->etag);
    res.set_header("Vary", "Accept-Encoding");
    res.set_header("X-Content-Type-Options", "nosniff");
    if (req.get_header_value("If-None-Match") == file->etag) {
        res.status = 304;
        return;
    }
    if (!file->contentEncoding.empty())
        res.set_header("Content-Encoding", file->contentEncoding);
    res.set_content(std::move(file->body), file->contentType);
}

void GameServer::day(const httplib::Request& req, httplib::Response& res) const {
    auto form = isForm(req) ? Form::parse(req.body, config_.maxFields) : std::nullopt;
    auto oText = form ? form->single("o") : std::nullopt;
    auto o = oText ? decimal(*oText, 6) : std::nullopt;
    if (!o || *o < config_.offsetMin || *o > config_.offsetMax)
        return refuse(res, 400, "bad request");
    nlohmann::ordered_json answer = {{"d", dayNumber(unixNow()) + *o},
                                     {"v", config_.version},
                                     {"um", false},
                                     {"m", config_.message}};
    res.set_content("\xEF\xBB\xBF" + answer.dump(), "application/json; charset=utf-8");
}

void GameServer::api(const httplib::Request& req, httplib::Response& res) const {
    auto form = isForm(req) ? Form::parse(req.body, config_.maxFields) : std::nullopt;
    if (!form)
        return refuse(res, 400, "bad request");
    static const char* required[] = {"action", "product",   "version", "platform", "model",
                                     "lang",   "timestamp", "ck",      "content"};
    for (const char* name : required) {
        auto v = form->single(name);
        if (!v || !engine::crypto::isValidUtf8(*v))
            return refuse(res, 400, "bad request");
    }
    std::string ts = *form->single("timestamp");
    auto when = decimal(ts, 12);
    if (!when)
        return refuse(res, 400, "bad request");
    std::string expected =
        checkValue(*form->single("product"), *form->single("version"), ts, config_.checkSalt);
    if (!sameText(expected, *form->single("ck")))
        return refuse(res, 403, "forbidden");
    // A captured request can be sent again only while its timestamp is recent.
    if (std::llabs(unixNow() - *when) > config_.maxClockSkewSeconds)
        return refuse(res, 403, "forbidden");
    if (*form->single("action") != "feedback")
        return refuse(res, 400, "unknown action");
    if (!storeFeedback(*form, req))
        return refuse(res, 503, "store unavailable");
    res.set_content("ok", "text/plain");
}

bool GameServer::storeFeedback(const Form& form, const httplib::Request& req) const {
    FeedbackRecord r;
    r.action = *form.single("action");
    r.product = *form.single("product");
    r.version = *form.single("version");
    r.platform = *form.single("platform");
    r.model = *form.single("model");
    r.lang = *form.single("lang");
    r.timestamp = std::stoll(*form.single("timestamp"));
    r.content = *form.single("content");
    r.clientAddress = req.remote_addr;
    r.receivedAt = utcNowIso();
    try {
        store_->add(r);
        return true;
    } catch (const StoreError& e) {
        std::fprintf(stderr, "halvo-server: %s\n", e.what());
        return false;
    }
}

int GameServer::bind() {
    if (config_.port == 0)
        return http_->bind_to_any_port(config_.host);
    return http_->bind_to_port(config_.host, config_.port) ? config_.port : -1;
}

bool GameServer::serve() {
    return http_->listen_after_bind();
}

void GameServer::stop() {
    http_->stop();
}

}  // namespace halvo_server
