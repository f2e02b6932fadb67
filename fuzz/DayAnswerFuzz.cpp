// libFuzzer target over the reader of the day endpoint's answer: any body gives an answer or
// nothing, never a throw; an answer read back from the body the server would write for it is
// the same answer.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "game/shell/DayServerAnswer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string body(reinterpret_cast<const char*>(data), size);
    const std::optional<Halvo::serverAnswer> answer = Halvo::serverAnswer::Read(body);
    if (!answer)
        return 0;
    const nlohmann::json written = {
        {"d", answer->d}, {"v", answer->v}, {"um", answer->um}, {"m", answer->m}};
    const std::optional<Halvo::serverAnswer> again =
        Halvo::serverAnswer::Read("\xEF\xBB\xBF" + written.dump());
    if (!again || again->d != answer->d || again->v != answer->v || again->um != answer->um ||
        again->m != answer->m)
        std::abort();
    return 0;
}
