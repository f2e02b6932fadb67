#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/sched/Routine.h"

namespace engine {
class GameObject;
}

namespace Halvo {

/// The language list: one button per language of the localisation, made anew each time the
/// list becomes active, the first seven 0.1 s apart and the others one a frame. A button is a
/// copy of `languageEntryTemplate`, named "Language/<code>", whose child "Text" shows the
/// language's own name and whose LanguageSwitch makes it current.
class MenuLangSwitchGenerator : public engine::Component {
public:
    engine::GameObject* targetContainer = nullptr;
    engine::Template languageEntryTemplate;
    std::vector<engine::Handle<engine::GameObject>> entriesList;
    std::vector<std::string> languages;

    /// Destroys the buttons made before, reads the languages and starts making the buttons.
    void onEnable() override;

private:
    engine::Routine buildEntries();
    void createEntry(std::size_t index);
};

}  // namespace Halvo
