#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Halvo {

/// What goes into the save document besides the save manager's own members: the records of
/// every persistent class. The root object provides it, since only it knows all those classes.
class SaveContent {
public:
    virtual ~SaveContent() = default;

    /// The overall play time in seconds ("gameplayTime").
    virtual float gameplayTime() const = 0;
    /// The records as the members of a JSON object in the document's order, written compactly
    /// and joined by commas, without the braces: `"GameSettings":{...},"Gamemode":{...}`.
    virtual std::string recordsText() const = 0;
    /// Writes the records of `document` back into the live classes, in the order they must be
    /// applied. A record that is missing or damaged keeps its class as it was; each such record
    /// adds a line to the returned problems. Never throws.
    virtual std::vector<std::string> apply(const nlohmann::json& document, bool sameUser) = 0;
};

}  // namespace Halvo
