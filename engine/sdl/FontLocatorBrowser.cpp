#include "engine/sdl/FontLocator.h"

#include "engine/core/Log.h"
#include "engine/platform/FileReader.h"

// The page packages its fonts into the module's file system; there is no fontconfig.
namespace engine {
namespace {

constexpr const char* kRegular = "/fonts/DejaVuSans.ttf";
constexpr const char* kBold = "/fonts/DejaVuSans-Bold.ttf";

}  // namespace

bool FontLocator::readable(const std::string& path) {
    if (path.empty())
        return false;
    return FileReader::probe(path, FileReader::kFontLimit) == FileReader::Failure::None;
}

std::string FontLocator::find(bool bold, bool /*italic*/, const std::string& preferred) {
    if (!preferred.empty()) {
        if (readable(preferred))
            return preferred;
        Log::warning("font file '{}' cannot be read; using the page's own font", preferred);
    }
    if (bold && readable(kBold))
        return kBold;
    if (readable(kRegular))
        return kRegular;
    throw FontError(std::string("no font found: the page's font ") + kRegular +
                    " is missing from its packaged files");
}

}  // namespace engine
