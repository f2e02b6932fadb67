#include "game/services/ResourceLoader.h"

#include "game/services/DrawnPictures.h"
#include "game/services/Services.h"

namespace Halvo {
namespace {

engine::Resources* installed() {
    return Service<engine::Resources>();
}

}  // namespace

std::optional<std::string> ResourceLoader::Text(const std::string& path) {
    engine::Resources* resources = installed();
    return resources ? resources->text(path) : std::nullopt;
}

std::vector<std::string> ResourceLoader::Lines(const std::string& path) {
    engine::Resources* resources = installed();
    return resources ? resources->lines(path) : std::vector<std::string>{};
}

std::shared_ptr<const engine::Picture> ResourceLoader::Picture(const std::string& name) {
    engine::Resources* resources = installed();
    return resources ? resources->picture(name) : nullptr;
}

bool ResourceLoader::HasPicture(const std::string& name) {
    if (Picture(name))
        return true;
    const DrawnPictures* drawn = Service<DrawnPictures>();
    return drawn && drawn->has(name);
}

}  // namespace Halvo
