/*
 * Writes a term's text into a UiText on enable, on setTerm and on each language change while
 * enabled. The subscription lasts from onEnable to onDisable, with the destructor as a second
 * place that ends it.
 */
#include "game/ui/LocalizedText.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/TextFit.h"
#include "engine/ui/UiText.h"
#include "game/ui/Terms.h"

namespace Halvo {

void LocalizedText::setTerm(std::string key, std::vector<std::string> values) {
    term = std::move(key);
    arguments = std::move(values);
    refresh();
}

void LocalizedText::refresh() {
    if (!text || term.empty())
        return;
    text->text = arguments.empty() ? Terms::Text(term) : Terms::Format(term, arguments);
    if (fitWidth > 0) {
        // Measures at font size 1 and scales up: with fitWidth 300 and a unit width of 15 the font
        // becomes 20, unless maxFontSize is lower.
        const float unitWidth = engine::TextFit::size(text->text, 1, text->bold).x;
        text->fontSize = unitWidth > 0 ? std::min(maxFontSize, fitWidth / unitWidth) : maxFontSize;
    }
}

LocalizedText::~LocalizedText() {
    Terms::LanguageChanged().remove(subscription_);
}

void LocalizedText::awake() {
    if (!text)
        text = gameObject().getComponent<engine::UiText>();
}

void LocalizedText::onEnable() {
    // A text hidden while the language changed is brought up to date when it shows again.
    refresh();
    // The handler captures this, so it must be removed before the component goes away.
    subscription_ = Terms::LanguageChanged().add([this](const std::string&) { refresh(); });
}

void LocalizedText::onDisable() {
    Terms::LanguageChanged().remove(subscription_);
    subscription_ = 0;
}

}  // namespace Halvo
