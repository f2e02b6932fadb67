#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/runner/CommandLine.h"
#include "tests/platform/TempFolder.h"

namespace runner_test {

/// One command line run in-process, with what it printed.
struct RunResult {
    int code = -1;
    std::string out;
    std::string err;
};

inline RunResult run(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    RunResult r;
    r.code = halvo::app::runCommandLine(args, out, err);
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
