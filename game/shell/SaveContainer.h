#pragma once

#include "game/persistence/SaveContent.h"

namespace Halvo {

class GameManager;

/// The save document's records: one per persistent class, in the document's order, applied
/// back in the order the classes depend on each other.
class SaveContainer : public SaveContent {
public:
    explicit SaveContainer(GameManager& root) : root_(root) {}

    float gameplayTime() const override;
    std::string recordsText() const override;
    std::vector<std::string> apply(const nlohmann::json& document, bool sameUser) override;

    /// The members every document has, in order (an imported document must have them all).
    static const std::vector<std::string>& memberNames();

private:
    GameManager& root_;
};

}  // namespace Halvo
