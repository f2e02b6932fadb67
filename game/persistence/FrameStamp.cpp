#include "game/persistence/FrameStamp.h"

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
    return source() ? source()() : 0;
}
std::string FrameStamp::prefix() {
    return "@" + std::to_string(frame());
}

}  // namespace Halvo
