#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class UiText;
}

namespace Halvo {

/// Keeps a text in the current language: holds the term key (and the values of its {0},
/// {1}, ... placeholders) and writes the text again whenever the player picks another
/// language. With `fitWidth` set, the font shrinks (never past `maxFontSize`) so that the text
/// keeps to one line of that width in every language.
class LocalizedText : public engine::Component {
public:
    std::string term;
    std::vector<std::string> arguments;
    engine::UiText* text = nullptr;  // the own text element when not set
    float fitWidth = 0;              // canvas units; 0 keeps the font size as it is
    float maxFontSize = 30;

    /// Changes the key (and its placeholder values) and writes the text at once.
    void setTerm(std::string key, std::vector<std::string> values = {});
    /// Writes the text of the term in the current language.
    void refresh();

    LocalizedText() = default;
    LocalizedText(const LocalizedText&) = delete;
    LocalizedText& operator=(const LocalizedText&) = delete;
    /// Stops listening even when the engine frees the object without its disable hook.
    ~LocalizedText() override;

    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    engine::SubscriptionId subscription_ = 0;
};

}  // namespace Halvo
