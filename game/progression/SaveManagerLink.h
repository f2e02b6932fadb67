#pragma once

#include <string>

namespace Halvo {

/// What the persistent classes need from the save manager: whether a load has been attempted
/// (saving is refused before it) and the save request. The save manager installs itself here;
/// until it does, a RecordingSaveManager stands in.
class SaveManagerLink {
public:
    virtual ~SaveManagerLink() = default;

    /// True once the save manager has attempted its first load.
    virtual bool hasLoadedOnce() const = 0;
    /// Asks for the slot to be written (the "data" slot is batched to one write per frame).
    virtual void Save(const std::string& dataname = "data") = 0;

    /// The installed link, or the built-in recorder when none is installed.
    static SaveManagerLink& current();
    /// Installs a link (not owned); null goes back to the built-in recorder.
    static void install(SaveManagerLink* link);
};

/// Shorthand for SaveManagerLink::current().Save(dataname).
void RequestSave(const std::string& dataname = "data");

}  // namespace Halvo
