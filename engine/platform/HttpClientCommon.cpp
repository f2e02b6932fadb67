// What the libcurl client (HttpClient.cpp) and the browser's (HttpClientBrowser.cpp) share:
// the request handles, which reach their transport only through pendingIn and cancelIn, and
// the form encoding.

#include <cctype>

#include "engine/platform/HttpClient.h"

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
