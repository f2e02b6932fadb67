#include "game/ui/Terms.h"

#include "game/persistence/LocalSaveSystem.h"
#include "game/services/Services.h"

namespace Halvo {
namespace {

engine::Localization* installed() {
    return Service<engine::Localization>();
}

}  // namespace

std::string Terms::Text(const std::string& key) {
    const engine::Localization* localization = installed();
    return localization ? localization->text(key) : key;
}

std::string Terms::Format(const std::string& key, const std::vector<std::string>& arguments) {
    const engine::Localization* localization = installed();
    return localization ? localization->fill(localization->text(key), arguments)
                        : engine::Localization::formatPositional(key, arguments);
}

std::string Terms::FormatNamed(const std::string& key,
                               const std::map<std::string, std::string, std::less<>>& arguments) {
    const engine::Localization* localization = installed();
    return localization ? localization->fillNamed(localization->text(key), arguments)
                        : engine::Localization::formatNamed(key, arguments);
}

namespace {

const engine::LocaleFormat& rules() {
    static const std::unique_ptr<engine::LocaleFormat> root = engine::makeLocaleFormat("root");
    const engine::Localization* localization = installed();
    return localization ? localization->rules() : *root;
}

}  // namespace

std::string Terms::Number(double value, int fractionDigits) {
    return rules().number(value, fractionDigits);
}

std::string Terms::Percent(double percent) {
    return rules().percent(percent);
}

std::string Terms::Duration(long long seconds) {
    return rules().duration(seconds);
}

std::string Terms::DateTime(long long msSinceEpoch) {
    return rules().dateTime(msSinceEpoch);
}

std::vector<std::string> Terms::Languages() {
    const engine::Localization* localization = installed();
    return localization ? localization->languages() : std::vector<std::string>{};
}

std::vector<std::string> Terms::LanguageCodes() {
    const engine::Localization* localization = installed();
    return localization ? localization->codes() : std::vector<std::string>{};
}

bool Terms::ChooseLanguage(const std::string& nameOrCode) {
    engine::Localization* localization = installed();
    if (!localization ||
        !localization->chooseLanguage(nameOrCode, LocalSaveSystem::Instance().preferences()))
        return false;
    // Fired only after the choice succeeded, so subscribers that call `Text` read the new
    // language. They get the current code because `nameOrCode` may be a name.
    LanguageChanged().invoke(localization->currentCode());
    return true;
}

engine::Event<const std::string&>& Terms::LanguageChanged() {
    // Never freed: objects that outlive the end of main may still unsubscribe from it.
    static auto* changed = new engine::Event<const std::string&>();
    return *changed;
}

engine::Localization* Terms::Installed() {
    return installed();
}

// Captures nothing and asks `Text` each time, so a stored lookup follows later language changes.
TermLookup Terms::Lookup() {
    return [](const std::string& key) { return Text(key); };
}

}  // namespace Halvo
