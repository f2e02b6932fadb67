#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/runner/App.h"
#include "tests/platform/TempFolder.h"

namespace runner_test {

/// One command line run in-process, with what it printed.
struct RunResult {
    int code = -1;
    std::string out;
    std::string err;
};

/// Runs the program headless with its data folder in a fresh temporary folder.
inline RunResult run(const std::vector<std::string>& args) {
    TempFolder data;
    std::vector<std::string> all = {"--headless", "--data-dir", data.path().string()};
    all.insert(all.end(), args.begin(), args.end());
    std::ostringstream out, err;
    RunResult r;
    r.code = halvo::app::runApp(all, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void writeFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace runner_test
