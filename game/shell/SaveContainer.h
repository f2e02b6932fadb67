#pragma once

#include <memory>

#include "game/persistence/SaveContent.h"

namespace Halvo {

class GameManager;

/// The save document's records: one per persistent class, in the document's order, applied
/// back in the order the classes depend on each other. Each record's text is kept and written
/// again only when its record changed.
class SaveContainer : public SaveContent {
public:
    explicit SaveContainer(GameManager& root);
    ~SaveContainer() override;

    float gameplayTime() const override;
    std::string recordsText() const override;
    std::vector<std::string> apply(const nlohmann::json& document, bool sameUser) override;

    /// The members every document has, in order (an imported document must have them all).
    static const std::vector<std::string>& memberNames();

private:
    struct Texts;

    GameManager& root_;
    std::unique_ptr<Texts> texts_;
};

}  // namespace Halvo
