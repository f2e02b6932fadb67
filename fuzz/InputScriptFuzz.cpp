// libFuzzer target over the input-script parser: any text gives steps or an
// engine::InputScriptError naming a line of the text, whose message is short and holds no
// control character (what it repeats of the text is quoted); steps never go back in time and
// their positions lie on the screen.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/input/ScriptedInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const auto steps = engine::ScriptedInput::parse(text);
        double previous = 0;
        for (const auto& step : steps) {
            if (!std::isfinite(step.time) || step.time < previous)
                std::abort();
            if (!(step.x >= 0 && step.x <= 1 && step.y >= 0 && step.y <= 1))
                std::abort();
            previous = step.time;
        }
    } catch (const engine::InputScriptError& e) {
        const long lines = std::count(text.begin(), text.end(), '\n') + 1;
        if (e.line() < 1 || e.line() > lines)
            std::abort();
        const std::string message = e.what();
        if (message.size() > 600)
            std::abort();
        for (unsigned char c : message) {
            if (c < 0x20 || c == 0x7F)
                std::abort();
        }
    }
    return 0;
}
