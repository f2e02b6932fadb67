#include "game/ui/ExtensionMethods.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/platform/Crypto.h"
#include "engine/scene/Transform.h"
#include "protocol/RequestCheck.h"

namespace Halvo {

std::string ExtensionMethods::Emphasize(const std::string& str, EmphasizeType type) {
    switch (type) {
        case EmphasizeType::Bold:
            return "<b>" + str + "</b>";
        case EmphasizeType::Italic:
            return "<i>" + str + "</i>";
        case EmphasizeType::Brackets:
            return "[" + str + "]";
    }
    // Reached when the value is none of the three enumerators, such as one cast from another
    // integer.
    return str;
}

std::string ExtensionMethods::AddBold(const std::string& s) {
    return Emphasize(s, EmphasizeType::Bold);
}
std::string ExtensionMethods::AddItalic(const std::string& s) {
    return Emphasize(s, EmphasizeType::Italic);
}
std::string ExtensionMethods::AddBrackets(const std::string& s) {
    return Emphasize(s, EmphasizeType::Brackets);
}

std::string ExtensionMethods::Colorize(const std::string& str, const std::string& hexColor) {
    return "<color=" + hexColor + ">" + str + "</color>";
}

std::string ExtensionMethods::Colorize(const std::string& str, engine::Color c) {
    // Two upper-case digits per channel: (1, 0.5, 0) becomes "#FF7F00".
    return Colorize(str, fmt::format("#{:02X}{:02X}{:02X}", ToByte(c.r), ToByte(c.g), ToByte(c.b)));
}

std::uint8_t ExtensionMethods::ToByte(float f) {
    if (!(f >= 0))
        f = 0;  // also catches NaN
    if (f > 1)
        f = 1;
    // The clamps above keep the product within 0..255, since casting a float outside the target's
    // range is undefined. The cast truncates, so 0.999 gives 254.
    return static_cast<std::uint8_t>(f * 255.0f);
}

std::string ExtensionMethods::ToShortForm(TimeSpan t) {
    // Components truncate towards zero, so a negative span shows nothing.
    const auto total = static_cast<long long>(t.count());
    // The modulo drops whole days: 90000 seconds are 25 hours and come out as "1h", and exactly
    // one day gives an empty string.
    const long long hours = (total / 3600) % 24;
    const long long minutes = (total / 60) % 60;
    const long long seconds = total % 60;
    std::string out;
    if (hours > 0)
        out += fmt::format("{}h", hours);
    if (minutes > 0)
        out += fmt::format("{}m", minutes);
    if (seconds > 0)
        out += fmt::format("{}s", seconds);
    return out;
}

float ExtensionMethods::Remap(float value, float from1, float to1, float from2, float to2) {
    // from1 and to1 must differ, as their difference is the divisor. Remap(15, 0, 10, 100, 200)
    // gives 250, beyond the target range.
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

engine::Color ExtensionMethods::SetAlpha(engine::Color color, float alphaValue) {
    color.a = alphaValue;
    return color;
}

void ExtensionMethods::ResetTransformation(engine::Transform& transform) {
    transform.setPosition({0, 0, 0});
    transform.setLocalRotation(0);
    transform.setLocalScale({1, 1, 1});
}

namespace {
constexpr std::size_t kSaltBytes = 32;
constexpr std::size_t kHashBytes = 20;
}  // namespace

std::string ExtensionMethods::MD5(const std::string& input) {
    return halvo_protocol::asciiMd5(input);
}

std::string ExtensionMethods::HashPBKDF2(const std::string& input, int iterations) {
    // A new salt per call makes two hashes of the same input differ, so compare through
    // HashPBKDF2Check and not by string equality.
    auto salt = engine::crypto::randomBytes(kSaltBytes);
    auto hash = engine::crypto::pbkdf2HmacSha1(input, salt, iterations, kHashBytes);
    // '|' is not a Base64 character, so the caller can split the result at it.
    return engine::crypto::base64Encode(salt) + "|" + engine::crypto::base64Encode(hash);
}

bool ExtensionMethods::HashPBKDF2Check(const std::string& input, const std::string& salt,
                                       const std::string& hash, int iterations) {
    auto saltBytes = engine::crypto::base64Decode(salt);
    if (!saltBytes)
        return false;
    auto derived = engine::crypto::pbkdf2HmacSha1(input, *saltBytes, iterations, kHashBytes);
    return engine::crypto::base64Encode(derived) == hash;
}

}  // namespace Halvo
