/*
 * Decodes an URL-encoded body in one pass and then answers lookups by name. The body is cut at "&"
 * and each piece at its first "="; both halves go through decode, and one bad piece rejects the
 * whole body. Lookups scan the decoded fields in order.
 */
#include "server/Form.h"

namespace halvo_server {
namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<std::string> decode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%') {
            // Both digits must be there: "%4" has i + 2 equal to its size and is refused, while
            // "%41" gives 4 * 16 + 1 = 65, the letter "A".
            if (i + 2 >= text.size())
                return std::nullopt;
            int hi = hexValue(text[i + 1]);
            int lo = hexValue(text[i + 2]);
            if (hi < 0 || lo < 0)
                return std::nullopt;
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

std::optional<Form> Form::parse(std::string_view body, std::size_t maxFields) {
    Form form;
    if (body.empty())
        return form;
    std::size_t start = 0;
    // The `<=` makes a trailing "&" count: after "a=1&" start is 4, the size, and the empty last
    // part fails for want of "=".
    while (start <= body.size()) {
        std::size_t end = body.find('&', start);
        if (end == std::string_view::npos)
            end = body.size();
        std::string_view part = body.substr(start, end - start);
        std::size_t eq = part.find('=');
        if (eq == std::string_view::npos || eq == 0 || form.fields_.size() >= maxFields)
            return std::nullopt;
        // Decoding comes after the split, so an escaped "%26" or "%3D" stays data.
        auto name = decode(part.substr(0, eq));
        auto value = decode(part.substr(eq + 1));
        if (!name || !value)
            return std::nullopt;
        form.fields_.emplace_back(std::move(*name), std::move(*value));
        start = end + 1;
    }
    return form;
}

std::optional<std::string> Form::single(std::string_view name) const {
    std::optional<std::string> found;
    for (const auto& [n, v] : fields_) {
        if (n != name)
            continue;
        if (found)
            return std::nullopt;
        found = v;
    }
    return found;
}

}  // namespace halvo_server
