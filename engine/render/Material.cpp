/*
 * Looks up named colours, with white as the neutral factor for tinting.
 */
#include "engine/render/Material.h"

namespace engine {

Color Material::getColor(std::string_view name) const {
    auto it = colors_.find(name);
    return it == colors_.end() ? Color::white() : it->second;
}

}  // namespace engine
