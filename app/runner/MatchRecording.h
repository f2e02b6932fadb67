#pragma once

#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "app/runner/Options.h"
#include "app/runner/RunReport.h"
#include "app/runner/RunTrace.h"
#include "engine/core/Event.h"
#include "engine/scene/EngineSystem.h"

namespace engine {
class Engine;
}

namespace Halvo {
class Gamemode;
}

namespace halvo::app {

/// A command the run cannot carry out; the message goes out as it is, exit code 2.
struct RunError {
    std::string message;
};

/// Output the run could not write (a full disk, a closed pipe); exit code 1.
struct WriteError {
    std::string message;
};

/// What a match started from the command line records, the same in both front-ends: the
/// trace file (`--trace`) and the report (`--report`, `--report-file`). Made before the mode
/// plays; observes every frame while it lives. Throws RunError when the trace file cannot be
/// created.
class MatchRecording : public engine::EngineSystem {
public:
    MatchRecording(engine::Engine& engine, const Options& options, const Halvo::Gamemode& mode);
    ~MatchRecording() override;
    MatchRecording(const MatchRecording&) = delete;
    MatchRecording& operator=(const MatchRecording&) = delete;

    void frameEnd(engine::Engine& engine) override;

    /// True a few seconds of game time after the match ended, or once it left its scene.
    bool matchIsOver() const;
    /// Writes the last save asked for, then the trace and the report as the options ask.
    /// Throws WriteError when one cannot be written.
    void finish(std::ostream& out);
    /// The report's text as `--report` prints it.
    nlohmann::ordered_json report() const;

private:
    engine::Engine& engine_;
    const Options& options_;
    std::ofstream traceFile_;
    std::unique_ptr<RunTrace> trace_;
    RunReport report_;
    engine::SubscriptionId sceneLoaded_ = 0;
};

/// Writes `stream` out and throws WriteError naming `what` when it could not be.
void requireWritten(std::ostream& stream, const std::string& what);

}  // namespace halvo::app
