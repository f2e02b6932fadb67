#include "app/runner/SaveExchange.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <optional>

#include "app/runner/GamePlatform.h"
#include "app/runner/RunnerServices.h"
#include "engine/platform/AtomicFile.h"
#include "engine/scene/Engine.h"
#include "game/persistence/SaveManager.h"
#include "game/progression/DailyObjective.h"
#include "game/progression/ProgressionJson.h"
#include "game/shell/GameManager.h"
#include "game/shell/RootGamemodeServices.h"
#include "game/shell/SaveContainer.h"

namespace halvo::app {
namespace {

constexpr std::size_t kMaxDocumentBytes = 4 * 1024 * 1024;

// A save document from outside: never waits on a pipe or a device, never reads without bound.
std::optional<std::string> readDocument(const std::string& file, std::string& error) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        error = "cannot be opened";
        return std::nullopt;
    }
    struct stat info {};
    std::optional<std::string> text;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = "is not a regular file";
    } else if (static_cast<std::size_t>(info.st_size) > kMaxDocumentBytes) {
        error = "is larger than a save document can be (4 MB)";
    } else {
        std::string buffer(static_cast<std::size_t>(info.st_size), '\0');
        std::size_t got = 0;
        while (got < buffer.size()) {
            const ssize_t n = ::read(fd, buffer.data() + got, buffer.size() - got);
            if (n <= 0)
                break;
            got += static_cast<std::size_t>(n);
        }
        if (got == buffer.size())
            text = std::move(buffer);
        else
            error = "could not be read whole";
    }
    ::close(fd);
    return text;
}

// What a document lacks to be a save document; empty when it has everything.
std::string missingMember(const nlohmann::json& doc) {
    for (const std::string& name : Halvo::SaveContainer::memberNames()) {
        if (!doc.contains(name))
            return name;
    }
    return {};
}

// The application as far as the save needs it: an engine with the root (and the modes'
// services, so that the catalogues are those of a game), the save loaded. A read-only session
// writes nothing, whatever loading asked for.
struct SaveSession {
    SaveSession(GamePlatform& p, bool readOnly) : platform(p), readOnly(readOnly) {
        // The modes' services first: the root builds the catalogue as it is created.
        platform.attach(engine);
        engine.createObject("GameManager")->addComponent<Halvo::GameManager>();
    }
    ~SaveSession() {
        if (readOnly)
            Halvo::SaveManager::markForSaving = false;
        platform.detach(engine);
    }
    SaveSession(const SaveSession&) = delete;
    SaveSession& operator=(const SaveSession&) = delete;

    GamePlatform& platform;
    bool readOnly;
    engine::Engine engine;
    Halvo::RootGamemodeServices modes;
    ScopedGamemodeServices installed{engine, modes};
};

}  // namespace

int exportSave(const std::string& file, GamePlatform& platform, std::ostream& out,
               std::ostream& err) {
    SaveSession session(platform, true);
    const std::string document = Halvo::SaveManager::lastSavedString.empty()
                                     ? Halvo::SaveManager::BuildDocument()
                                     : Halvo::SaveManager::lastSavedString;
    if (file == "-") {
        out << document << '\n';
        return out ? 0 : 1;
    }
    engine::AtomicFile::Result r = engine::AtomicFile::write(file, document + "\n");
    if (!r.ok) {
        err << "halvo: cannot write the save to '" << file << "': " << r.error << '\n';
        return 1;
    }
    return 0;
}

int listCatalogue(ListWhat what, std::optional<long> day, GamePlatform& platform, std::ostream& out,
                  std::ostream& err) {
    SaveSession session(platform, true);
    nlohmann::ordered_json list;
    switch (what) {
        case ListWhat::Achievements:
            list = Halvo::achievementsJson();
            break;
        case ListWhat::Rewards:
            list = Halvo::rewardsJson();
            break;
        case ListWhat::Modes:
            list = Halvo::modesJson();
            break;
        case ListWhat::Daily:
            list = Halvo::dailyJson(static_cast<int>(day.value_or(Halvo::DailyObjective::Today())));
            break;
    }
    out << list.dump(2) << '\n' << std::flush;
    if (!out) {
        err << "halvo: cannot write the list to standard output\n";
        return 1;
    }
    return 0;
}

int importSave(const std::string& file, GamePlatform& platform, std::ostream& err) {
    std::string error;
    std::optional<std::string> text = readDocument(file, error);
    if (!text) {
        err << "halvo: the save document '" << file << "' " << error << '\n';
        return 2;
    }
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_object()) {
        err << "halvo: '" << file << "' is not a save document: it is not a JSON object\n";
        return 2;
    }
    if (std::string missing = missingMember(doc); !missing.empty()) {
        err << "halvo: '" << file << "' is not a save document: the member \"" << missing
            << "\" is missing\n";
        return 2;
    }
    SaveSession session(platform, false);
    for (const std::string& problem : Halvo::SaveManager::ImportDocument(doc.dump()))
        err << "halvo: imported with a gap: " << problem << '\n';
    return 0;
}

}  // namespace halvo::app
