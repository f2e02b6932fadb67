#include "game/progression/TermLookup.h"

#include "engine/platform/Localization.h"
#include "game/services/Services.h"

namespace Halvo {

std::string TermFill(const TermLookup& lookup, const std::string& key,
                     const std::vector<std::string>& arguments) {
    const std::string text = TermText(lookup, key);
    if (const auto* localization = Service<engine::Localization>())
        return localization->fill(text, arguments);
    return engine::Localization::formatPositional(text, arguments);
}

std::string TermFillNamed(const TermLookup& lookup, const std::string& key,
                          const std::map<std::string, std::string, std::less<>>& arguments) {
    return FillNamed(TermText(lookup, key), arguments);
}

std::string FillNamed(const std::string& text,
                      const std::map<std::string, std::string, std::less<>>& arguments) {
    if (const auto* localization = Service<engine::Localization>())
        return localization->fillNamed(text, arguments);
    return engine::Localization::formatNamed(text, arguments);
}

}  // namespace Halvo
