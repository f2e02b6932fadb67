/*
 * Echoes each notice at once, then holds it until take() swaps the queue for an empty one.
 */
#include "engine/platform/PlayerNotices.h"

namespace engine {

void PlayerNotices::post(PlayerNotice::Kind kind, std::string text) {
    if (echo_)
        *echo_ << "halvo: " << text << '\n' << std::flush;
    queue_.push_back({kind, std::move(text)});
}

std::vector<PlayerNotice> PlayerNotices::take() {
    std::vector<PlayerNotice> out;
    out.swap(queue_);
    return out;
}

}  // namespace engine
