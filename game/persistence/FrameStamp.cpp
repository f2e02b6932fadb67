/*
 * Supplies the frame number for log prefixes: an installed source comes first, then the current
 * engine, and 0 stands in when there is neither.
 */
#include "game/persistence/FrameStamp.h"

#include "engine/scene/Engine.h"

namespace Halvo {
namespace {

FrameStamp::Source& source() {
    static FrameStamp::Source s;
    return s;
}

}  // namespace

void FrameStamp::setSource(Source s) {
    source() = std::move(s);
}
std::int64_t FrameStamp::frame() {
    if (source())
        return source()();
    const engine::Engine* engine = engine::Engine::current();
    return engine ? engine->clock().frameCount() : 0;
}
std::string FrameStamp::prefix() {
    return "@" + std::to_string(frame());
}

}  // namespace Halvo
