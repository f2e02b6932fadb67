/*
 * Routes save requests through one non-owning pointer, which must be reset with install(nullptr)
 * before the link it names is destroyed.
 */
#include "game/progression/SaveManagerLink.h"

#include "game/progression/RecordingSaveManager.h"

namespace Halvo {

namespace {
SaveManagerLink* gInstalled = nullptr;
}

SaveManagerLink& SaveManagerLink::current() {
    static RecordingSaveManager fallback;
    return gInstalled ? *gInstalled : fallback;
}

void SaveManagerLink::install(SaveManagerLink* link) {
    gInstalled = link;
}

void RequestSave(const std::string& dataname) {
    SaveManagerLink::current().Save(dataname);
}

}  // namespace Halvo
