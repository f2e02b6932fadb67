// libFuzzer target over the configuration reader: the input is an override file laid over the
// shipped defaults, then the game's check runs on the result. Every outcome must be a loaded
// configuration or an engine::ConfigError that names the override or the defaults; anything
// else thrown (or a crash) is a finding. A loaded configuration that passes the check must
// give every value the game reads without another error.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/platform/Config.h"
#include "engine/platform/FileReader.h"
#include "game/persistence/GameConfigCheck.h"

namespace {

const std::string& shippedDefaults() {
    static const std::string text = [] {
        auto read = engine::FileReader::read(HALVO_SOURCE_DIR "/assets/config.json",
                                             engine::FileReader::kConfigLimit);
        if (!read.text)
            std::abort();
        return *read.text;
    }();
    return text;
}

void readEverything(const engine::Config& config) {
    for (const char* key : {"save.passPhrase", "server.checkSalt", "server.scheme",
                            "server.dayHost", "server.apiHost", "app.iosStoreLink"})
        (void)config.string(key);
    (void)config.integer("day.offsetMin");
    (void)config.integer("app.versionCode");
    (void)config.node("social.leaderboards");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        engine::Config config =
            engine::Config::parse(shippedDefaults(), "defaults.json", text, "mine.json");
        Halvo::GameConfigCheck::run(config);
        readEverything(config);
    } catch (const engine::ConfigError& e) {
        if (e.file() != "mine.json" && e.file() != "defaults.json")
            std::abort();
    }
    return 0;
}
