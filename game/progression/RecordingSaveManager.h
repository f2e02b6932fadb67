#pragma once

#include <string>
#include <vector>

#include "game/progression/SaveManagerLink.h"

namespace Halvo {

/// A save manager that only remembers what it was asked. Used until the real one is installed,
/// and by tests, which set `loaded` to pretend a load happened.
class RecordingSaveManager : public SaveManagerLink {
public:
    bool loaded = false;
    std::vector<std::string> saveRequests;

    bool hasLoadedOnce() const override { return loaded; }
    void Save(const std::string& dataname = "data") override;
};

}  // namespace Halvo
