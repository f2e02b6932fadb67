#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/PictureDecoder.h"
#include "engine/platform/Resources.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiImage.h"
#include "game/services/AudioChannels.h"
#include "game/services/Services.h"
#include "game/ui/ExtensionMethods.h"

namespace Halvo {
namespace {

// Without HALVO_DEV_BUILD the body is empty, and maybe_unused keeps the idle parameters from
// raising warnings. The arguments are still evaluated at the call.
template <typename... Args>
void devError([[maybe_unused]] fmt::format_string<Args...> f, [[maybe_unused]] Args&&... args) {
#ifdef HALVO_DEV_BUILD
    engine::Log::error(f, std::forward<Args>(args)...);
#endif
}

// A file that cannot be opened gives an empty vector, not an error; the caller then leaves it to
// the decoder to turn that down.
std::vector<std::uint8_t> readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

engine::Image toImage(const engine::Picture& p) {
    engine::Image out(p.width, p.height);
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            // Pixels lie row by row with red in the top byte and alpha in the lowest: 0xFF0000FF
            // becomes (1, 0, 0, 1).
            const std::uint32_t v = p.pixels[static_cast<std::size_t>(y * p.width + x)];
            out.set(
                x, y,
                {static_cast<float>(v >> 24 & 0xFF) / 255, static_cast<float>(v >> 16 & 0xFF) / 255,
                 static_cast<float>(v >> 8 & 0xFF) / 255, static_cast<float>(v & 0xFF) / 255});
        }
    }
    return out;
}

}  // namespace

void ExtensionMethods::SetColorButKeepAlpha(engine::SpriteRenderer& renderer, engine::Color c) {
    renderer.color = {c.r, c.g, c.b, renderer.color.a};
}

void ExtensionMethods::PlayAsEffect(const engine::AudioClipPtr& clip) {
    if (IAudioChannels* audio = Service<IAudioChannels>())
        audio->Play(clip);
}

void ExtensionMethods::SetAsMusic(const engine::AudioClipPtr& clip) {
    if (IAudioChannels* audio = Service<IAudioChannels>())
        audio->SetAsMusic(clip);
}

bool ExtensionMethods::SetFromResourceBinary(engine::UiImage& image, const std::string& path,
                                             float PixelsPerUnit) {
    engine::Resources* resources = Service<engine::Resources>();
    const std::filesystem::path full =
        (resources ? resources->folder() : std::filesystem::path()) / "Resources" / path;
    std::error_code ec;
    // The error_code overload makes a failed lookup count as a missing file instead of throwing.
    if (!resources || !std::filesystem::is_regular_file(full, ec)) {
        devError("Unable to find resource: {}", full.string());
        return false;
    }
    const std::vector<std::uint8_t> bytes = readAll(full);
    std::optional<engine::Picture> picture = engine::PictureDecoder::decode(bytes);
    if (!picture) {
        devError("Unable to load resource: {}", path);
        return false;
    }
    engine::Sprite sprite{"Resources/" + path, toImage(*picture), PixelsPerUnit, 0};
    if (auto* library = Service<engine::SpriteLibrary>())
        library->add(std::move(sprite));
    // The image refers to its sprite by name, so this string must equal the name given to the
    // sprite above.
    image.sprite = "Resources/" + path;
    image.type = engine::UiImage::Type::Simple;
    return true;
}

}  // namespace Halvo
