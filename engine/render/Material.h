#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

/// Shared drawing settings of several sprites: named colour properties. A sprite renderer
/// with a material multiplies its colour by the material's "_Tint" when it has one, so one
/// change recolours every sprite that shares it.
class Material {
public:
    /// The colour property, or white when it was never set.
    Color getColor(std::string_view name) const;
    void setColor(const std::string& name, Color c) { colors_[name] = c; }
    bool hasColor(std::string_view name) const { return colors_.find(name) != colors_.end(); }

private:
    std::map<std::string, Color, std::less<>> colors_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
