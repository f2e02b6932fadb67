/*
 * Keeps the save changing and reports which save version has reached the disk. One callback notes
 * the version under the preferences' latest ticket, and the other looks it up when a write
 * finishes; mutex_ guards the map they share.
 */
#include "app/runner/SaveStress.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "engine/platform/BackgroundWriter.h"
#include "engine/platform/FilePreferences.h"
#include "game/currency/IapMoney.h"
#include "game/persistence/SaveManager.h"

namespace halvo::app {

// Any value other than exactly "1" leaves it off.
bool SaveStress::requested() {
    const char* v = std::getenv("HALVO_SAVE_STRESS");
    return v && std::string(v) == "1";
}

SaveStress::SaveStress(engine::BackgroundWriter& writer, engine::FilePreferences& preferences)
    : preferences_(preferences) {
    stored_ = Halvo::SaveManager::OnDataStored().add([this](int version) {
        std::lock_guard lock(mutex_);
        versionByTicket_[preferences_.lastTicket()] = version;
    });
    writer.setWrittenHook([this](const engine::BackgroundWriter::Outcome& o) {
        if (!o.ok)
            return;
        int version = 0;
        {
            // With versions 8 and 10 noted at tickets 5 and 9, an outcome for ticket 7 reports 8.
            // A ticket before the first noted one reports nothing. The lock ends before the output
            // is written.
            std::lock_guard lock(mutex_);
            // The newest document at or before this content is the one it carries.
            auto it = versionByTicket_.upper_bound(o.ticket);
            if (it == versionByTicket_.begin())
                return;
            version = std::prev(it)->second;
        }
        const std::string line = "written " + std::to_string(version) + "\n";
        // Straight to the descriptor: the process may be killed right after.
        [[maybe_unused]] ssize_t n = ::write(1, line.data(), line.size());
    });
}

SaveStress::~SaveStress() {
    Halvo::SaveManager::OnDataStored().remove(stored_);
}

// Waits for the first load, then wins one unit of currency per frame.
void SaveStress::frameEnd(engine::Engine&) {
    if (!Halvo::SaveManager::hasLoadedOnce)
        return;
    Halvo::IapMoney::Instance().Win(1, "saveStress");
}

}  // namespace halvo::app
