// What the libcurl client (HttpClient.cpp) and the browser's (HttpClientBrowser.cpp) share:
// the request handles, which reach their transport only through pendingIn and cancelIn, the
// delivery of ended requests, and the form encoding.

#include <cctype>
#include <vector>

#include "engine/platform/HttpClient.h"
#include "engine/platform/HttpFinished.h"

namespace engine {

HttpRequestHandle::HttpRequestHandle(HttpRequestHandle&& other) noexcept
    : client_(std::move(other.client_)), id_(other.id_) {
    other.id_ = 0;
}

HttpRequestHandle& HttpRequestHandle::operator=(HttpRequestHandle&& other) noexcept {
    if (this != &other) {
        cancel();
        client_ = std::move(other.client_);
        id_ = other.id_;
        other.id_ = 0;
    }
    return *this;
}

void HttpRequestHandle::cancel() {
    if (auto shared = client_.lock())
        cancelIn(*shared, id_);
    client_.reset();
    id_ = 0;
}

bool HttpRequestHandle::pending() const {
    auto shared = client_.lock();
    return shared && pendingIn(*shared, id_);
}

void deliverFinished(HttpFinishedRequests& finished) {
    std::vector<std::uint64_t> batch;
    for (const auto& [id, f] : finished)
        batch.push_back(id);
    for (std::uint64_t id : batch) {
        auto it = finished.find(id);
        if (it == finished.end())
            continue;
        HttpFinished f = std::move(it->second);
        finished.erase(it);
        if (f.callback)
            f.callback(f.response);
    }
}

std::string HttpClient::encodeForm(const FormFields& fields) {
    static const char* hex = "0123456789ABCDEF";
    auto encode = [](std::string& out, const std::string& text) {
        for (unsigned char c : text) {
            if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
                out += static_cast<char>(c);
            } else {
                out += '%';
                out += hex[c >> 4];
                out += hex[c & 15];
            }
        }
    };
    std::string out;
    for (const auto& [name, value] : fields) {
        if (!out.empty())
            out += '&';
        encode(out, name);
        out += '=';
        encode(out, value);
    }
    return out;
}

}  // namespace engine
