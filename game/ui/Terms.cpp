#include "game/ui/Terms.h"

#include "game/persistence/LocalSaveSystem.h"

namespace Halvo {
namespace {

engine::Localization*& installed() {
    static engine::Localization* localization = nullptr;
    return localization;
}

// The installed localisation's subscription that passes its changes on to LanguageChanged().
engine::SubscriptionId& forwarding() {
    static engine::SubscriptionId id = 0;
    return id;
}

}  // namespace

void Terms::Install(engine::Localization* localization) {
    if (installed())
        installed()->languageChanged.remove(forwarding());
    installed() = localization;
    forwarding() = 0;
    if (localization) {
        forwarding() = localization->languageChanged.add(
            [](const std::string& code) { LanguageChanged().invoke(code); });
    }
}

engine::Event<const std::string&>& Terms::LanguageChanged() {
    // Never freed: objects that outlive the end of main may still unsubscribe from it.
    static auto* changed = new engine::Event<const std::string&>();
    return *changed;
}

engine::Localization* Terms::Installed() {
    return installed();
}

std::string Terms::Text(const std::string& key) {
    return installed() ? installed()->text(key) : key;
}

std::string Terms::Format(const std::string& key, const std::vector<std::string>& arguments) {
    return engine::Localization::formatPositional(Text(key), arguments);
}

std::string Terms::FormatNamed(const std::string& key,
                               const std::map<std::string, std::string, std::less<>>& arguments) {
    return engine::Localization::formatNamed(Text(key), arguments);
}

std::vector<std::string> Terms::Languages() {
    return installed() ? installed()->languages() : std::vector<std::string>{};
}

std::vector<std::string> Terms::LanguageCodes() {
    return installed() ? installed()->codes() : std::vector<std::string>{};
}

bool Terms::ChooseLanguage(const std::string& nameOrCode) {
    return installed() &&
           installed()->chooseLanguage(nameOrCode, LocalSaveSystem::Instance().preferences());
}

TermLookup Terms::Lookup() {
    return [](const std::string& key) { return Text(key); };
}

}  // namespace Halvo
