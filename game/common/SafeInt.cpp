#include "game/common/SafeInt.h"

#include "engine/core/Log.h"

namespace Halvo {
namespace {

// Keys only need to differ between values and runs; they are not a secret and must not draw on
// the game's random sources, which replays depend on.
std::uint32_t nextKey() {
    static std::uint32_t state =
        static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(&state));
    state = state * 1664525u + 1013904223u;
    std::uint32_t k = state ^ (state >> 15);
    return k | 1u;
}

std::uint32_t checkOf(std::uint32_t plain, std::uint32_t key) {
    std::uint32_t x = plain * 0x9E3779B1u + (key ^ 0xA5A5A5A5u);
    return (x << 13) | (x >> 19);
}

}  // namespace

void SafeInt::store(int value) {
    key_ = nextKey();
    const auto plain = static_cast<std::uint32_t>(value);
    masked_ = plain ^ key_;
    check_ = checkOf(plain, key_);
    reported_ = false;
}

bool SafeInt::isTampered() const {
    return checkOf(masked_ ^ key_, key_) != check_;
}

int SafeInt::value() const {
    if (isTampered()) {
        if (!reported_) {
            reported_ = true;
            engine::Log::error("a protected value was altered in memory; it reads as 0");
            onTamperDetected().invoke();
        }
        return 0;
    }
    return static_cast<int>(masked_ ^ key_);
}

engine::Event<>& SafeInt::onTamperDetected() {
    static engine::Event<> event;
    return event;
}

}  // namespace Halvo
