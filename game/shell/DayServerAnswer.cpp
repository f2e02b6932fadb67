/*
 * Builds the parts of a day-check request and turns the reply's text into a checked record.
 * DrawOffset() supplies the number that Form() sends as "o", and the caller keeps it to compare
 * with "d" in the reply. Reading is all or nothing: one field of the wrong type rejects the whole
 * reply.
 */
#include "game/shell/DayServerAnswer.h"

#include <cstdint>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/platform/Crypto.h"

namespace Halvo {
namespace {

// A missing key leaves `out` untouched and fails only when required. The value is read wide and
// then checked, so 3000000000 is refused instead of being cut down to an int.
bool readInt(const nlohmann::json& j, const char* key, int& out, bool required) {
    auto it = j.find(key);
    if (it == j.end())
        return !required;
    if (!it->is_number_integer())
        return false;
    const auto v = it->get<long long>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return false;
    out = static_cast<int>(v);
    return true;
}

// The caller passes the type test as a member pointer. A missing key keeps the default, but a key
// that is present with null fails the test.
template <typename T>
bool readOptional(const nlohmann::json& j, const char* key, T& out,
                  bool (nlohmann::json::*isType)() const noexcept) {
    auto it = j.find(key);
    if (it == j.end())
        return true;
    if (!((*it).*isType)())
        return false;
    out = it->get<T>();
    return true;
}

// A random version-4 identifier in its usual text form (8-4-4-4-12 lower-case digits).
std::string freshUniqueId() {
    engine::crypto::Bytes b = engine::crypto::randomBytes(16);
    // The high half of this byte becomes the version digit 4: 0xAB turns into 0x4B.
    b[6] = static_cast<std::uint8_t>((b[6] & 0x0F) | 0x40);
    // The top two bits become 10, so the fourth group starts with 8, 9, a or b: 0xFF turns into
    // 0xBF.
    b[8] = static_cast<std::uint8_t>((b[8] & 0x3F) | 0x80);
    std::string hex = engine::crypto::hexLower(b);
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" +
           hex.substr(16, 4) + "-" + hex.substr(20);
}

// 32-bit FNV-1a: a short, well-spread hash of the identifier's text.
std::uint32_t textHash(const std::string& text) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : text) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

}  // namespace

std::optional<serverAnswer> serverAnswer::Read(const std::string& body) {
    // Shorter bodies would put the start of the parse past the end of the text.
    if (body.size() < 3)
        return std::nullopt;
    // The last argument turns exceptions off; bad JSON, or nothing after the first 3 bytes, comes
    // back as a discarded value.
    nlohmann::json j = nlohmann::json::parse(body.begin() + 3, body.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object())
        return std::nullopt;
    serverAnswer a;
    if (!readInt(j, "d", a.d, true) || !readInt(j, "v", a.v, false) ||
        !readOptional(j, "um", a.um, &nlohmann::json::is_boolean) ||
        !readOptional(j, "m", a.m, &nlohmann::json::is_string))
        return std::nullopt;
    return a;
}

engine::FormFields DayRequest::Form(int offset, const std::string& applicationId, int versionCode) {
    return {
        {"o", std::to_string(offset)}, {"i", applicationId}, {"v", std::to_string(versionCode)}};
}

long long DayRequest::Ticks(std::chrono::system_clock::time_point now) {
    using namespace std::chrono;
    constexpr long long kTicksAtUnixEpoch = 621355968000000000LL;
    // One tick is 100 ns, so one second after the Unix epoch adds 10000000 to the constant.
    return kTicksAtUnixEpoch + duration_cast<nanoseconds>(now.time_since_epoch()).count() / 100;
}

std::string DayRequest::UniqueQuery(std::chrono::system_clock::time_point now) {
    return fmt::format("?x={:x}u{}", textHash(freshUniqueId()), Ticks(now));
}

int DayRequest::DrawOffset(int low, int high) {
    if (high <= low)
        return low;
    engine::crypto::Bytes b = engine::crypto::randomBytes(4);
    std::uint32_t v = (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) |
                      (std::uint32_t{b[2]} << 8) | std::uint32_t{b[3]};
    // The added 1 makes `high` reachable: for 5 to 9 the span is 5, the remainder runs from 0 to
    // 4, and the result from 5 to 9.
    const auto span = static_cast<std::uint32_t>(high - low) + 1u;
    return low + static_cast<int>(v % span);
}

}  // namespace Halvo
