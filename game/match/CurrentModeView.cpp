#include "game/match/CurrentModeView.h"

namespace Halvo {

CurrentModeView CurrentModeView::read() {
    return {};
}

}  // namespace Halvo
