#include <gtest/gtest.h>

#include <sstream>

#include <nlohmann/json.hpp>

#include "app/runner/App.h"
#include "game/feedback/ColourSymbol.h"
#include "tests/platform/TempFolder.h"

namespace {

// With the colour-blind aid off (a first start), every element's symbol is hidden: the frames
// of the benchmark match must not call a single one of them. Counted, not timed.
TEST(BenchmarkFrameCost, TheBenchmarkMatchCallsNoHiddenColourSymbol) {
    TempFolder tmp;
    std::ostringstream out, err;
    const std::uint64_t before = Halvo::ColourSymbol::FrameCalls();
    const int code = halvo::app::runApp({"--headless", "--mode", "Benchmark", "--frames", "900",
                                         "--data-dir", (tmp / "data").string(), "--report"},
                                        out, err);
    ASSERT_EQ(code, 0) << err.str();
    // The match really played: elements were launched, each with its symbol.
    const nlohmann::json report = nlohmann::json::parse(out.str(), nullptr, false);
    ASSERT_TRUE(report.is_object()) << out.str();
    EXPECT_GT(report["spawned"].get<int>(), 20);
    EXPECT_EQ(Halvo::ColourSymbol::FrameCalls() - before, 0u);
}

}  // namespace
