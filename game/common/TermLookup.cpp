#include "game/common/TermLookup.h"

#include "engine/platform/Localization.h"
#include "engine/scene/Engine.h"

namespace Halvo {
namespace {

// The localisation of the running engine, if any.
const engine::Localization* running() {
    const engine::Engine* e = engine::Engine::current();
    return e ? e->service<engine::Localization>() : nullptr;
}

}  // namespace

std::string TermFill(const TermLookup& lookup, const std::string& key,
                     const std::vector<std::string>& arguments) {
    const std::string text = TermText(lookup, key);
    if (const auto* localization = running())
        return localization->fill(text, arguments);
    return engine::Localization::formatPositional(text, arguments);
}

std::string TermFillNamed(const TermLookup& lookup, const std::string& key,
                          const std::map<std::string, std::string, std::less<>>& arguments) {
    return FillNamed(TermText(lookup, key), arguments);
}

std::string FillNamed(const std::string& text,
                      const std::map<std::string, std::string, std::less<>>& arguments) {
    if (const auto* localization = running())
        return localization->fillNamed(text, arguments);
    return engine::Localization::formatNamed(text, arguments);
}

}  // namespace Halvo
