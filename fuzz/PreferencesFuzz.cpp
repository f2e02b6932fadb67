// libFuzzer target over the preferences file's reader: any text must parse without throwing,
// and what it gives must write out and read back to the very same values, with no problem
// reported the second time.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/platform/PreferencesFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::PreferencesFormat::Parsed first = engine::PreferencesFormat::parse(text);
    if (!first.readable && !first.values.empty())
        std::abort();
    if (first.problem.empty() != (first.readable && first.skipped == 0))
        std::abort();
    const std::string stored = engine::PreferencesFormat::serialise(first.values);
    engine::PreferencesFormat::Parsed again = engine::PreferencesFormat::parse(stored);
    if (!again.readable || !again.problem.empty() || again.values != first.values)
        std::abort();
    return 0;
}
