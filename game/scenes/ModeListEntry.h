#pragma once

#include "engine/scene/Template.h"

namespace Halvo {

/// One entry of the mode list (a MenuGameModeButton with every part), as wide as the list.
engine::Template modeListEntryTemplate();
/// The closing entry telling that more modes unlock with the levels.
engine::Template modeListMoreTemplate();

}  // namespace Halvo
