// The browser's variant: the page runs on one thread, so every pair is derived when asked for;
// the last ones handed out are remembered as in the native build.
#include <deque>
#include <string>

#include "game/persistence/SaveKeys.h"

namespace Halvo {
namespace {
std::uint64_t gOnTheSpot = 0;
constexpr std::size_t kRemembered = 8;

struct Remembered {
    std::string password;
    std::deque<IvAndKey> pairs;  // newest last
};
Remembered& remembered() {
    static Remembered r;
    return r;
}
}  // namespace

void SaveKeys::prepare(std::string_view) {}

IvAndKey SaveKeys::take(std::string_view password) {
    ++gOnTheSpot;
    IvAndKey pair = derive(password);
    Remembered& r = remembered();
    if (r.password != password) {
        r.password.assign(password);
        r.pairs.clear();
    }
    r.pairs.push_back(pair);
    if (r.pairs.size() > kRemembered)
        r.pairs.pop_front();
    return pair;
}

std::optional<engine::crypto::Bytes> SaveKeys::knownKey(std::string_view password,
                                                        const engine::crypto::Bytes& iv) {
    const Remembered& r = remembered();
    if (r.password != password)
        return std::nullopt;
    for (const IvAndKey& p : r.pairs) {
        if (p.iv == iv)
            return p.key;
    }
    return std::nullopt;
}

bool SaveKeys::readyFor(std::string_view) {
    return false;
}

std::uint64_t SaveKeys::derivedOnTheSpot() {
    return gOnTheSpot;
}

}  // namespace Halvo
