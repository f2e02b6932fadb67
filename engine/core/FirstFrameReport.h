#pragma once

namespace engine {

/// A development switch for start-up timing: with HALVO_REPORT_FIRST_FRAME=1 in the
/// environment, the first call writes "halvo: first frame after N ms" to standard error, N
/// being the time since the program was loaded. Later calls, and every call without the
/// switch, do nothing. The front-ends call it once their first frame is out (ticked headless,
/// presented in a window).
void reportFirstFrame();

}  // namespace engine
