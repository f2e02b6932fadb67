// The generated half of every board: filler names from the "lb_filler" text with scores that
// fall from the top of the league to its bottom, spread by a generator seeded with the
// leaderboard's key so that every device shows the same board.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Engine.h"
#include "game/online/HybridLeaderboard.h"
#include "game/services/ResourceLoader.h"
#include "game/ui/ExtensionMethods.h"

namespace Halvo {
namespace {

// Halves go to the even neighbour, whatever the floating-point rounding mode.
double roundHalfEven(double x) {
    if (std::fabs(x - std::trunc(x)) == 0.5)
        return 2.0 * std::round(x / 2.0);
    return std::round(x);
}

// A fraction in [0, 1) from the top 32 bits' worth of the seeded sequence.
float seededFraction(engine::RandomSource& seeded) {
    return static_cast<float>(static_cast<double>(seeded.nextU32()) / 4294967296.0);
}

// The snapping draws come from the engine's global source on purpose: they are not part of the
// reproducible board.
engine::RandomSource& globalRandom() {
    static engine::RandomSource fallback;
    engine::Engine* e = engine::Engine::current();
    return e ? e->random() : fallback;
}

}  // namespace

std::vector<std::string> HybridLeaderboard::GetFillerNamesFromFile() {
    return ResourceLoader::Lines(filler_source_filename);
}

void HybridLeaderboard::GenerateFillerEntries() {
    if (dummyLeaderboardEntries)
        return;
    const std::vector<std::string> names = GetFillerNamesFromFile();
    engine::RandomSource seeded(static_cast<std::uint32_t>(randomKey));
    std::map<League, Lines> entries;
    if (!leaguesList.empty()) {
        const std::size_t perLeague = names.size() / leaguesList.size();
        std::vector<const League*> visit;
        for (const League& league : leaguesList)
            visit.push_back(&league);
        std::stable_sort(visit.begin(), visit.end(), [](const League* a, const League* b) {
            return a->endScore > b->endScore;
        });
        std::size_t next = 0;
        for (const League* league : visit) {
            const std::vector<std::string> taken(names.begin() + next,
                                                 names.begin() + next + perLeague);
            next += perLeague;
            entries[*league] = generateLeague(*league, taken, seeded);
        }
    }
    dummyLeaderboardEntries = std::move(entries);
}

HybridLeaderboard::Lines HybridLeaderboard::generateLeague(const League& league,
                                                           const std::vector<std::string>& names,
                                                           engine::RandomSource& seeded) const {
    const int snap = std::max(1, fillerSnap);
    const auto snappedStart =
        static_cast<std::int64_t>(snap * std::ceil(static_cast<double>(league.startScore) / snap));
    const std::int64_t low = std::max<std::int64_t>(snappedStart, fillerLowerScore);
    const int high = std::min(league.endScore, fillerHigherScore);
    const int count = static_cast<int>(names.size());
    Lines lines;
    for (int k = 1; k <= count; ++k) {
        double score = fillerScore(k, count, static_cast<int>(low), high, seeded);
        if (snap != 1 && globalRandom().range(0.001f, 1.0f) <= fillerSnapProbability)
            score = roundHalfEven(score / snap) * snap;
        if (score < static_cast<double>(low))
            score = static_cast<double>(low);
        else if (score > high)
            score = high;
        lines.push_back(
            {k, names[static_cast<std::size_t>(k - 1)], static_cast<int>(score), false});
    }
    return lines;
}

double HybridLeaderboard::fillerScore(int k, int count, int low, int high,
                                      engine::RandomSource& seeded) const {
    const float top = std::floor((1.0f - 0.8f * fillerVariation) * static_cast<float>(high));
    const float bottom = std::floor((1.0f + 0.8f * fillerVariation) * static_cast<float>(low));
    // A league with a single filler has no spread: its one line sits at the top.
    const float base = count > 1 ? ExtensionMethods::Remap(static_cast<float>(k), 1.0f,
                                                           static_cast<float>(count), top, bottom)
                                 : top;
    const float from = 1.0f - fillerVariation;
    const float to = 1.0f + fillerVariation;
    const float factor = from + (to - from) * seededFraction(seeded);
    return roundHalfEven(static_cast<double>(base * factor));
}

const HybridLeaderboard::Lines& HybridLeaderboard::GetLeagueFillerEntries(const League& league) {
    static const Lines none;
    GenerateFillerEntries();
    auto it = dummyLeaderboardEntries->find(league);
    return it == dummyLeaderboardEntries->end() ? none : it->second;
}

void HybridLeaderboard::LogFillerEntries() const {
    engine::Log::message(">>> Leaderboard {} <<<", leaderboardId);
    if (!dummyLeaderboardEntries)
        return;
    for (const League& league : leaguesList) {
        auto it = dummyLeaderboardEntries->find(league);
        if (it == dummyLeaderboardEntries->end())
            continue;
        engine::Log::message("{}: {} to {} | {}", league.name, league.startScore, league.endScore,
                             league.maxLines);
        for (const LeaderboardLine& line : it->second)
            engine::Log::message("{}. {} {}", line.rank, line.userName, line.score);
    }
}

}  // namespace Halvo
