#include "server/HttpServer.h"

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include <atomic>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <thread>

namespace halvo_server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using error_code = beast::error_code;

using PlainStream = beast::tcp_stream;
using TlsStream = beast::ssl_stream<beast::tcp_stream>;

// What the sessions share: the settings, the routes and the count of requests in flight.
struct Shared {
    HttpSettings settings;
    HttpServer::Handler handler;
    HttpServer::Logger logger;
    std::atomic<int> inFlight{0};
};

// After a refusal the peer may still be sending: read a little of it before closing, so
// that our answer is not lost to the reset a close with unread data causes.
constexpr std::size_t kDrainBytes = 64 * 1024;
constexpr auto kDrainTime = std::chrono::milliseconds(500);

std::string pathOf(beast::string_view target) {
    std::string text(target.data(), target.size());
    return text.substr(0, text.find('?'));
}

template <class Stream>
class Session : public std::enable_shared_from_this<Session<Stream>> {
public:
    template <class... Args>
    Session(std::shared_ptr<Shared> shared, tcp::socket&& socket, Args&&... args)
        : shared_(std::move(shared)), stream_(std::move(socket), std::forward<Args>(args)...) {
        error_code ec;
        auto endpoint = beast::get_lowest_layer(stream_).socket().remote_endpoint(ec);
        if (!ec)
            remote_ = endpoint.address().to_string();
    }

    void start() {
        if constexpr (std::is_same_v<Stream, TlsStream>) {
            lowest().expires_after(std::chrono::seconds(limits().headerSeconds));
            stream_.async_handshake(ssl::stream_base::server,
                                    [self = this->shared_from_this()](error_code ec) {
                                        if (!ec)
                                            self->readHead();
                                    });
        } else {
            readHead();
        }
    }

private:
    const HttpSettings& limits() const { return shared_->settings; }
    beast::tcp_stream& lowest() { return beast::get_lowest_layer(stream_); }

    void readHead() {
        parser_.emplace();
        parser_->header_limit(static_cast<std::uint32_t>(limits().maxHeaderBytes));
        parser_->body_limit(limits().maxBodyBytes);
        // Waiting for the next request and reading its head share one deadline: an idle
        // kept-alive connection and a head sent byte by byte both end with it.
        lowest().expires_after(std::chrono::seconds(limits().headerSeconds));
        http::async_read_header(
            stream_, buffer_, *parser_,
            [self = this->shared_from_this()](error_code ec, std::size_t) { self->onHead(ec); });
    }

    void onHead(error_code ec) {
        if (ec == http::error::header_limit)
            return refuse(431, "request header fields too large");
        // A Content-Length above the limit is caught with the head.
        if (ec == http::error::body_limit)
            return refuse(413, "request body too large");
        if (ec == http::error::end_of_stream || ec == beast::error::timeout ||
            ec == asio::error::eof || ec == asio::error::connection_reset ||
            ec == asio::error::operation_aborted || ec == ssl::error::stream_truncated)
            return close();
        if (ec)
            return refuse(400, "bad request");
        const auto& head = parser_->get();
        if (static_cast<std::size_t>(std::distance(head.begin(), head.end())) > limits().maxHeaders)
            return refuse(431, "request header fields too large");
        auto length = parser_->content_length();
        if (length && *length > limits().maxBodyBytes)
            return refuse(413, "request body too large");
        // curl asks before sending a larger body, and waits a second for the answer.
        if (beast::iequals(head[http::field::expect], "100-continue")) {
            out_ = "HTTP/1.1 100 Continue\r\n\r\n";
            lowest().expires_after(std::chrono::seconds(limits().bodySeconds));
            asio::async_write(stream_, asio::buffer(out_),
                              [self = this->shared_from_this()](error_code ec, std::size_t) {
                                  if (ec)
                                      return self->close();
                                  self->readBody();
                              });
            return;
        }
        readBody();
    }

    void readBody() {
        // A body that came with its head (the usual case) is taken without another wait.
        while (!parser_->is_done() && buffer_.size() > 0) {
            error_code ec;
            std::size_t used = parser_->put(buffer_.data(), ec);
            buffer_.consume(used);
            if (ec == http::error::need_more || (!ec && used == 0))
                break;
            if (ec)
                return onBody(ec);
        }
        if (parser_->is_done())
            return onBody({});
        lowest().expires_after(std::chrono::seconds(limits().bodySeconds));
        http::async_read(
            stream_, buffer_, *parser_,
            [self = this->shared_from_this()](error_code ec, std::size_t) { self->onBody(ec); });
    }

    void onBody(error_code ec) {
        if (ec == http::error::body_limit)
            return refuse(413, "request body too large");
        if (ec == beast::error::timeout || ec == asio::error::eof ||
            ec == http::error::partial_message || ec == asio::error::connection_reset ||
            ec == asio::error::operation_aborted)
            return close();
        if (ec)
            return refuse(400, "bad request");
        lowest().expires_never();
        dispatch();
    }

    void dispatch() {
        auto& head = parser_->get();
        HttpRequest request;
        request.method = std::string(head.method_string());
        request.path = pathOf(head.target());
        request.contentType = std::string(head[http::field::content_type]);
        request.remoteAddress = remote_;
        request.acceptEncoding = std::string(head[http::field::accept_encoding]);
        request.ifNoneMatch = std::string(head[http::field::if_none_match]);
        keepAlive_ = head.keep_alive();
        requestBytes_ = head.body().size();
        request.body = std::move(head.body());
        method_ = request.method;
        path_ = request.path;
        ++shared_->inFlight;
        auto executor = lowest().get_executor();
        auto self = this->shared_from_this();
        // An answer given at once is written at once; one from a blocking thread goes back to
        // the connection's own loop.
        shared_->handler(std::move(request), [self, executor](HttpAnswer answer) {
            asio::dispatch(executor, [self, answer = std::move(answer)]() mutable {
                self->write(std::move(answer), self->keepAlive_);
                --self->shared_->inFlight;
            });
        });
    }

    void refuse(int status, const char* why) {
        method_ = parser_ && parser_->is_header_done() ? std::string(parser_->get().method_string())
                                                       : std::string("-");
        if (method_ != "-") {
            path_ = pathOf(parser_->get().target());
        }
        HttpAnswer answer;
        answer.status = status;
        answer.body = why;
        write(std::move(answer), false);
    }

    void write(HttpAnswer answer, bool keepAlive) {
        shared_->logger(HttpExchange{remote_, method_, path_, answer.status, requestBytes_,
                                     answer.body.size()});
        requestBytes_ = 0;
        out_ = serialized(answer, keepAlive);
        lowest().expires_after(std::chrono::seconds(limits().bodySeconds));
        asio::async_write(stream_, asio::buffer(out_),
                          [self = this->shared_from_this(), keepAlive](error_code ec, std::size_t) {
                              if (ec)
                                  return self->close();
                              if (keepAlive)
                                  return self->readHead();
                              self->drainAndClose();
                          });
    }

    // The answer as it goes on the wire. Written here rather than by Beast's serializer,
    // which costs more than all the rest of a small answer; every name and value comes from
    // the server itself, never from a request.
    static std::string serialized(const HttpAnswer& answer, bool keepAlive) {
        auto reason = http::obsolete_reason(static_cast<http::status>(answer.status));
        std::string out;
        out.reserve(160 + answer.body.size());
        out.append("HTTP/1.1 ").append(std::to_string(answer.status)).append(" ");
        out.append(reason.data(), reason.size()).append("\r\nContent-Type: ");
        out.append(answer.contentType).append("\r\nContent-Length: ");
        out.append(std::to_string(answer.body.size())).append("\r\n");
        for (const auto& [name, value] : answer.headers)
            out.append(name).append(": ").append(value).append("\r\n");
        if (!keepAlive)
            out.append("Connection: close\r\n");
        return out.append("\r\n").append(answer.body);
    }

    // Stops sending, takes what the peer still sends for a moment, then closes.
    void drainAndClose() {
        if constexpr (std::is_same_v<Stream, TlsStream>) {
            close();
        } else {
            error_code ignored;
            lowest().socket().shutdown(tcp::socket::shutdown_send, ignored);
            lowest().expires_after(kDrainTime);
            drain();
        }
    }

    void drain() {
        lowest().async_read_some(asio::buffer(scratch_),
                                 [self = this->shared_from_this()](error_code ec, std::size_t n) {
                                     self->drained_ += n;
                                     if (ec || self->drained_ >= kDrainBytes)
                                         return self->close();
                                     self->drain();
                                 });
    }

    void close() {
        error_code ignored;
        lowest().socket().shutdown(tcp::socket::shutdown_both, ignored);
        lowest().close();
    }

    std::shared_ptr<Shared> shared_;
    Stream stream_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    std::string out_;  // what is being written
    std::string remote_;
    std::string method_ = "-";
    std::string path_;
    std::size_t requestBytes_ = 0;
    bool keepAlive_ = false;
    std::array<char, 4096> scratch_{};
    std::size_t drained_ = 0;
};

}  // namespace

struct HttpServer::Impl {
    std::shared_ptr<Shared> shared = std::make_shared<Shared>();
    // One event loop per thread: a connection stays on the loop that accepted it for good,
    // so its handlers never run at once and need no lock.
    std::vector<std::unique_ptr<asio::io_context>> loops;
    std::vector<asio::executor_work_guard<asio::io_context::executor_type>> guards;
    std::unique_ptr<asio::thread_pool> blocking;
    std::unique_ptr<ssl::context> tls;
    std::optional<tcp::acceptor> acceptor;
    std::size_t next = 0;
    std::atomic<bool> stopping{false};
    std::optional<asio::steady_timer> pause;

    void accept() {
        auto& loop = *loops[next++ % loops.size()];
        acceptor->async_accept(asio::any_io_executor(loop.get_executor()),
                               [this](error_code ec, tcp::socket socket) {
                                   if (ec == asio::error::operation_aborted || stopping)
                                       return;
                                   if (!ec) {
                                       startSession(std::move(socket));
                                       return accept();
                                   }
                                   // Out of descriptors, most likely: try again shortly
                                   // instead of spinning.
                                   pause->expires_after(std::chrono::milliseconds(50));
                                   pause->async_wait([this](error_code) { accept(); });
                               });
    }

    void startSession(tcp::socket&& socket) {
        error_code ignored;
        socket.set_option(tcp::no_delay(true), ignored);
        if (tls)
            std::make_shared<Session<TlsStream>>(shared, std::move(socket), *tls)->start();
        else
            std::make_shared<Session<PlainStream>>(shared, std::move(socket))->start();
    }
};

HttpServer::HttpServer(HttpSettings settings, Handler handler, Logger logger)
    : impl_(std::make_unique<Impl>()) {
    impl_->shared->settings = std::move(settings);
    impl_->shared->handler = std::move(handler);
    impl_->shared->logger = std::move(logger);
    const HttpSettings& s = impl_->shared->settings;
    for (int i = 0; i < std::max(1, s.eventThreads); ++i) {
        impl_->loops.push_back(std::make_unique<asio::io_context>(1));
        impl_->guards.push_back(asio::make_work_guard(*impl_->loops.back()));
    }
    impl_->blocking = std::make_unique<asio::thread_pool>(
        static_cast<std::size_t>(std::max(1, s.blockingThreads)));
    if (!s.certFile.empty()) {
        try {
            impl_->tls = std::make_unique<ssl::context>(ssl::context::tls_server);
            impl_->tls->set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 |
                                    ssl::context::no_sslv3 | ssl::context::no_tlsv1 |
                                    ssl::context::no_tlsv1_1);
            impl_->tls->use_certificate_chain_file(s.certFile);
            impl_->tls->use_private_key_file(s.keyFile, ssl::context::pem);
        } catch (const boost::system::system_error&) {
            throw std::runtime_error("cannot load the certificate or key for HTTPS");
        }
    }
}

HttpServer::~HttpServer() {
    impl_->blocking->join();
}

int HttpServer::bind() {
    const HttpSettings& s = impl_->shared->settings;
    error_code ec;
    auto address = asio::ip::make_address(s.host, ec);
    if (ec)
        return -1;
    tcp::endpoint endpoint(address, static_cast<unsigned short>(s.port));
    impl_->acceptor.emplace(*impl_->loops.front());
    impl_->pause.emplace(*impl_->loops.front());
    auto& a = *impl_->acceptor;
    a.open(endpoint.protocol(), ec);
    if (!ec)
        a.set_option(asio::socket_base::reuse_address(true), ec);
    if (!ec)
        a.bind(endpoint, ec);
    if (!ec)
        a.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) {
        impl_->acceptor.reset();
        return -1;
    }
    return a.local_endpoint().port();
}

bool HttpServer::serve() {
    if (!impl_->acceptor)
        return false;
    asio::post(*impl_->loops.front(), [this] { impl_->accept(); });
    std::vector<std::thread> threads;
    for (auto& loop : impl_->loops)
        threads.emplace_back([&loop] { loop->run(); });
    for (auto& t : threads)
        t.join();
    return true;
}

void HttpServer::stop() {
    if (impl_->stopping.exchange(true))
        return;
    if (impl_->acceptor)
        asio::post(*impl_->loops.front(), [this] {
            error_code ignored;
            impl_->acceptor->close(ignored);
            impl_->pause->cancel();
        });
    // The requests being served get a few seconds to finish; waiting connections are closed.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (impl_->shared->inFlight > 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    impl_->guards.clear();
    for (auto& loop : impl_->loops)
        loop->stop();
}

void HttpServer::runBlocking(std::function<void()> work) {
    asio::post(*impl_->blocking, std::move(work));
}

}  // namespace halvo_server
