// The `save` scenario: one encrypted write of a player's save (SecurePlayerPrefs through the
// local save system into the preferences file, flushed as the game flushes it), and the
// secure storage's encryption and decryption of the same document alone.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "bench/ChildProcess.h"
#include "bench/Figure.h"
#include "bench/Samples.h"
#include "bench/SaveDocument.h"
#include "engine/platform/FilePreferences.h"
#include "engine/scene/Engine.h"
#include "game/persistence/DESEncryption.h"
#include "game/persistence/LocalSaveSystem.h"
#include "game/persistence/SecurePlayerPrefs.h"

namespace bench {

namespace {
constexpr int kRepeats = 200;
constexpr const char* kKey = "save";
constexpr const char* kPassword = "a-player-password";

double medianMs(const std::function<void()>& work) {
    std::vector<double> times;
    for (int i = 0; i < kRepeats; ++i) {
        const double start = wallMilliseconds();
        work();
        times.push_back(wallMilliseconds() - start);
    }
    return Samples(times).median();
}

void save(benchmark::State& state) {
    state.counters[kRecordsOwnFigures] = 1;
    const std::string document = typicalSaveDocument();
    const std::string folder = freshTempFolder();
    double write = 0, encrypt = 0, decrypt = 0;
    for (auto _ : state) {
        engine::FilePreferences prefs(std::filesystem::path(folder) /
                                      engine::FilePreferences::kFileName);
        auto& local = Halvo::LocalSaveSystem::Instance();
        {
            engine::Engine device;
            device.setService<engine::Preferences>(&prefs);
            write = medianMs(
                [&] { Halvo::SecurePlayerPrefs::SetString(kKey, document, kPassword, local); });
        }
        const Halvo::DESEncryption des;
        encrypt = medianMs([&] { benchmark::DoNotOptimize(des.Encrypt(document, kPassword)); });
        const std::string stored = des.Encrypt(document, kPassword);
        std::string plain;
        decrypt =
            medianMs([&] { benchmark::DoNotOptimize(des.TryDecrypt(stored, kPassword, plain)); });
        if (plain != document)
            state.SkipWithError("the save did not decrypt to itself");
    }
    std::filesystem::remove_all(folder);
    const std::string size = fmt::format("{} B save document", document.size());
    // The game does this on its writer thread (see save-frame for the frame's own cost).
    record({"save/write_median", write, "ms", std::nullopt,
            fmt::format("{}, encrypted and written with fsync to the preferences file in {} "
                        "(the writer thread's work), median of {}",
                        size, std::filesystem::temp_directory_path().string(), kRepeats)});
    record({"save/encrypt_median", encrypt, "ms", std::nullopt, size});
    record({"save/decrypt_median", decrypt, "ms", std::nullopt, size});
}
}  // namespace

BENCHMARK(save)->Name("save")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace bench
