#include "game/services/ResourceLoader.h"

namespace Halvo {
namespace {

engine::Resources*& installed() {
    static engine::Resources* resources = nullptr;
    return resources;
}

}  // namespace

void ResourceLoader::Install(engine::Resources* resources) {
    installed() = resources;
}

engine::Resources* ResourceLoader::Installed() {
    return installed();
}

std::optional<std::string> ResourceLoader::Text(const std::string& path) {
    return installed() ? installed()->text(path) : std::nullopt;
}

std::vector<std::string> ResourceLoader::Lines(const std::string& path) {
    return installed() ? installed()->lines(path) : std::vector<std::string>{};
}

std::shared_ptr<const engine::Picture> ResourceLoader::Picture(const std::string& name) {
    return installed() ? installed()->picture(name) : nullptr;
}

}  // namespace Halvo
