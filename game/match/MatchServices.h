#pragma once

namespace Halvo {

struct GameServices;

/// The outward services of the running game (the root object's), or recording stand-ins when
/// there is no root object (a bare match in tests).
GameServices& matchServices();

}  // namespace Halvo
