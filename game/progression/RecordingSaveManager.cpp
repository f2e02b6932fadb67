/*
 * Appends each requested name in call order, repeats included.
 */
#include "game/progression/RecordingSaveManager.h"

namespace Halvo {

void RecordingSaveManager::Save(const std::string& dataname) {
    saveRequests.push_back(dataname);
}

}  // namespace Halvo
