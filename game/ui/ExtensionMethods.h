#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "engine/core/Math.h"

#include "engine/audio/AudioClip.h"

namespace engine {
class SpriteRenderer;
class Transform;
class UiImage;
}  // namespace engine

namespace Halvo {

/// A span of time as the text helpers see it.
using TimeSpan = std::chrono::duration<double>;

/// Small helpers the whole game shares: rich-text decoration, colour conversion, a short
/// duration format, a linear remap, transform conveniences and hashes.
struct ExtensionMethods {
    enum class EmphasizeType : std::int32_t { Bold = 0, Italic = 1, Brackets = 2 };

    /// "<b>str</b>", "<i>str</i>" or "[str]"; any other type returns `str` unchanged.
    static std::string Emphasize(const std::string& str, EmphasizeType emphasizeType);
    static std::string AddBold(const std::string& str);
    static std::string AddItalic(const std::string& str);
    static std::string AddBrackets(const std::string& str);

    /// "<color=" + hexColor + ">" + str + "</color>".
    static std::string Colorize(const std::string& str, const std::string& hexColor);
    /// The same with "#RRGGBB" from the colour (alpha ignored).
    static std::string Colorize(const std::string& str, engine::Color color);
    /// f clamped to 0..1, times 255, truncated (1 gives 255, 0.5 gives 127).
    static std::uint8_t ToByte(float f);

    /// Hours, minutes and seconds components above 0, as "1h5s", "1m30s"; days are not shown.
    static std::string ToShortForm(TimeSpan t);
    /// (value - from1) / (to1 - from1) * (to2 - from2) + from2, unclamped.
    static float Remap(float value, float from1, float to1, float from2, float to2);
    static engine::Color SetAlpha(engine::Color color, float alphaValue);
    /// The red, green and blue of `color` with the renderer's own alpha.
    static void SetColorButKeepAlpha(engine::SpriteRenderer& renderer, engine::Color color);
    /// World position (0, 0, 0), no local rotation, local scale 1.
    static void ResetTransformation(engine::Transform& transform);

    /// Plays the clip on the audio manager's effect channel (nothing without a manager).
    static void PlayAsEffect(const engine::AudioClipPtr& clip);
    /// Makes the clip the audio manager's music (nothing without a manager).
    static void SetAsMusic(const engine::AudioClipPtr& clip);
    /// Loads the picture file at `pathInResourceFolder` under the "Resources" folder of the
    /// game's assets into `image` as the sprite "Resources/" + path (added to the running
    /// engine's sprite library when it has one), `PixelsPerUnit` pixels to a unit. False when
    /// the file is missing or is no picture; the error is logged in development builds.
    static bool SetFromResourceBinary(engine::UiImage& image,
                                      const std::string& pathInResourceFolder,
                                      float PixelsPerUnit = 100);

    /// MD5 of the ASCII bytes of `input` (other characters become '?'), 32 lower-case hex digits.
    static std::string MD5(const std::string& input);
    /// A fresh random 32-byte salt and PBKDF2-HMAC-SHA1 of `input` (UTF-8) over it, 20 bytes:
    /// Base64(salt) + "|" + Base64(hash).
    static std::string HashPBKDF2(const std::string& input, int iterations = 10000);
    /// True when Base64 of PBKDF2-HMAC-SHA1(input, Base64-decoded salt, iterations, 20 bytes)
    /// equals `hash`. A salt that is not Base64 gives false.
    static bool HashPBKDF2Check(const std::string& input, const std::string& salt,
                                const std::string& hash, int iterations = 10000);
};

}  // namespace Halvo
