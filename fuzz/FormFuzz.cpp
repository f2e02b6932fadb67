// libFuzzer target over the server's form parser: any body must give a form or nullopt,
// never a crash. A form that parses holds at most the field limit, and encoding its fields
// again gives a body that parses to the same fields.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "server/Form.h"

namespace {

constexpr std::size_t kMaxFields = 32;

std::string encode(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    auto form = halvo_server::Form::parse(body, kMaxFields);
    if (!form)
        return 0;
    if (form->size() > kMaxFields)
        std::abort();
    std::string again;
    for (const auto& [name, value] : form->fields()) {
        if (name.empty())
            std::abort();
        (void)form->single(name);
        again += (again.empty() ? "" : "&") + encode(name) + "=" + encode(value);
    }
    auto reparsed = halvo_server::Form::parse(again, kMaxFields);
    if (!reparsed || reparsed->fields() != form->fields())
        std::abort();
    return 0;
}
