#pragma once

// Runs another program for a scenario that measures a whole process (start-up, memory,
// instruction counts) and collects what it printed.

#include <optional>
#include <string>
#include <vector>

namespace bench {

struct ChildResult {
    int exitCode = -1;  ///< -1 when it did not exit normally
    std::string out, err;
    double wallMs = 0;             ///< from just before the spawn to its exit
    std::optional<double> markMs;  ///< from just before the spawn to the first marked line
    long peakRssKb = 0;            ///< its largest resident set, as the kernel kept it
};

/// Runs `argv` (argv[0] a path) with `extraEnv` ("NAME=value") added to this environment and
/// waits for it. When `mark` is not empty, notes when a line holding it first arrives on the
/// child's standard error. Throws std::runtime_error when it cannot be started.
ChildResult runChild(const std::vector<std::string>& argv,
                     const std::vector<std::string>& extraEnv = {}, const std::string& mark = {});

/// The path of this program, for scenarios that run a part of it in a fresh process.
std::string selfPath();

/// A fresh empty folder under the temporary folder; the caller removes it.
std::string freshTempFolder();

}  // namespace bench
