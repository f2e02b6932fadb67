/*
 * Rebuilds the language buttons on each enable: old entries are destroyed, the names are read from
 * Terms, and a routine then creates one button per step. The routine and createEntry both index
 * into languages, so that list must stay unchanged while buttons are being made.
 */
#include "game/ui/MenuLangSwitchGenerator.h"

#include "engine/scene/Engine.h"
#include "engine/ui/UiText.h"
#include "game/ui/LanguageSwitch.h"
#include "game/ui/Terms.h"

namespace Halvo {
namespace {

constexpr int kPacedEntries = 7;
constexpr float kPace = 0.1f;

}  // namespace

void MenuLangSwitchGenerator::onEnable() {
    for (const auto& entry : entriesList)
        engine().destroy(entry.get());
    entriesList = {};
    languages = Terms::Languages();
    startRoutine(buildEntries());
}

engine::Routine MenuLangSwitchGenerator::buildEntries() {
    int i = 1;
    for (std::size_t index = 0; index < languages.size(); ++index) {
        // i counts from 1, so the first button appears after 0.1 s and the seventh after about 0.7
        // s; from the eighth on the wait is one frame.
        if (i <= kPacedEntries) {
            co_await engine::waitSeconds(kPace);
        } else {
            co_await engine::nextFrame();
        }
        ++i;
        createEntry(index);
    }
}

void MenuLangSwitchGenerator::createEntry(std::size_t index) {
    engine::GameObject* entry = engine().instantiate(languageEntryTemplate, targetContainer);
    if (!entry)
        return;
    entriesList.emplace_back(entry);
    const std::string& name = languages[index];
    const std::vector<std::string> codes = Terms::LanguageCodes();
    // Names and codes are paired by index, so Terms must list both in the same order. An entry
    // without a code keeps the name it was created with.
    if (index < codes.size())
        entry->setName("Language/" + codes[index]);
    if (auto* sw = entry->getComponent<LanguageSwitch>())
        sw->language = name;
    if (engine::GameObject* label = entry->findChild("Text")) {
        if (auto* text = label->getComponent<engine::UiText>())
            text->text = name;
    }
}

}  // namespace Halvo
