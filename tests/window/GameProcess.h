#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace window_test {

/// A picture read back from a screenshot, as 8-bit RGBA.
struct Picture {
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgba;

    bool empty() const { return w == 0 || h == 0; }
    const std::uint8_t* at(int x, int y) const { return &rgba[(y * w + x) * 4]; }
};

inline Picture loadPicture(const std::string& path) {
    Picture p;
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw)
        return p;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!s)
        return p;
    p.w = s->w;
    p.h = s->h;
    p.rgba.resize(static_cast<std::size_t>(p.w * p.h * 4));
    for (int y = 0; y < p.h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
        std::copy(row, row + p.w * 4, p.rgba.begin() + y * p.w * 4);
    }
    SDL_FreeSurface(s);
    return p;
}

/// The share of pixels in the square of half size `half` around (cx, cy) whose colour differs
/// by more than `tolerance` (sum over the channels) between the two pictures.
inline double differingShare(const Picture& a, const Picture& b, int cx, int cy, int half,
                             int tolerance = 30) {
    int changed = 0, total = 0;
    for (int y = cy - half; y < cy + half; ++y) {
        for (int x = cx - half; x < cx + half; ++x) {
            if (x < 0 || y < 0 || x >= a.w || y >= a.h || x >= b.w || y >= b.h)
                continue;
            const auto* p = a.at(x, y);
            const auto* q = b.at(x, y);
            int d = std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]);
            changed += d > tolerance ? 1 : 0;
            ++total;
        }
    }
    return total ? static_cast<double>(changed) / total : 0;
}

/// What a run of the game printed and returned.
struct RunResult {
    int exitCode = -1;
    std::string errors;
};

/// Where the screenshots of the window tests go: the build folder, to be looked at.
inline std::string shotPath(const std::string& name) {
    return std::string(HALVO_BINARY_DIR) + "/window-shots/" + name;
}

/// The path of the screenshot `name` in the shots folder, the folder made and the file of an
/// earlier run removed, so that a run that draws nothing leaves no picture to read.
inline std::string freshShot(const std::string& name) {
    const std::string file = shotPath(name);
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    std::filesystem::remove(file);
    return file;
}

/// A fresh folder for one run's home and data, removed with everything in it.
class RunHome {
public:
    RunHome() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "halvo-window-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~RunHome() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    RunHome(const RunHome&) = delete;
    RunHome& operator=(const RunHome&) = delete;
    std::string path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

/// Runs the game in a window with `args` (and `env`, "NAME=value ..." prefixed to the command)
/// and waits for it. Without a display (no Xvfb) the window opens on SDL's off-screen driver,
/// which still draws with the software renderer. Sound always goes to OpenAL's null output.
/// The game never sees the real home folder: HOME and XDG_DATA_HOME point into a temporary
/// folder, and so does --data-dir unless `args` name one.
inline RunResult runGame(const std::string& args, const std::string& env = "") {
    RunHome home;
    std::string homeEnv = "HOME='" + home.path() + "' XDG_DATA_HOME='" + home.path() + "/data' ";
    std::string dataArg = args.find("--data-dir") == std::string::npos
                              ? " --data-dir '" + home.path() + "/data/halvo'"
                              : "";
    std::string dir = std::string(HALVO_BINARY_DIR) + "/window-shots";
    // ctest runs the window tests side by side: each run keeps its own error log.
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string log = dir + "/" + (test ? std::string(test->name()) : "run") + "-" +
                      std::to_string(::getpid()) + ".log";
    std::string video = std::getenv("DISPLAY") ? "" : "SDL_VIDEODRIVER=dummy ";
    // Under AddressSanitizer the game's memory errors still stop it; its leak check is off,
    // because the window system and GL driver libraries SDL loads and unloads at run time keep
    // allocations that cannot be traced to a library (the game's own code is leak-checked by
    // the unit tests).
    std::string sanitizer = "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 ";
    std::string cmd = "mkdir -p '" + dir + "' && env ALSOFT_DRIVERS=null " + sanitizer + video +
                      homeEnv + env + " '" + std::string(HALVO_BINARY_DIR) + "/app/halvo' " + args +
                      dataArg + " 2>'" + log + "'";
    int status = std::system(cmd.c_str());
    RunResult r;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::ifstream in(log);
    std::stringstream ss;
    ss << in.rdbuf();
    r.errors = ss.str();
    std::remove(log.c_str());
    return r;
}

/// Writes an input script for the run and returns its path.
inline std::string writeScript(const std::string& name, const std::string& text) {
    std::string path = shotPath(name);
    std::system(("mkdir -p '" + std::string(HALVO_BINARY_DIR) + "/window-shots'").c_str());
    std::ofstream(path) << text;
    return path;
}

}  // namespace window_test
