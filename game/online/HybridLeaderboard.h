#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace engine {
class RandomSource;
struct ScoreEntry;
struct UserProfile;
}  // namespace engine

namespace Halvo {

/// A game mode's leaderboard split into leagues. The board of a league always looks full: it
/// is made of filler entries (names from the "lb_filler" text, scores spread over the league
/// by a generator seeded with `randomKey`), into which the social games service's real scores
/// are merged when the mode is `hybrid` and the player is signed in. Without the service the
/// player's own line ("Me") is placed among the fillers. Main thread only; answers of the
/// social service arrive through its poll. Copies are independent leaderboards: an answer in
/// flight only ever reaches the object that asked.
class HybridLeaderboard {
public:
    enum class Mode : std::int32_t { offline = 0, hybrid = 1 };

    /// A score range, both ends inclusive, with the board's nominal number of lines.
    struct League {
        std::string name;
        int startScore = 0;
        int endScore = 0;
        int maxLines = 100;
        bool operator==(const League&) const = default;
        // Member by member, as a defaulted <=> would (spelled out: the browser build's
        // standard library has no <=> for strings).
        bool operator<(const League& o) const {
            return std::tie(name, startScore, endScore, maxLines) <
                   std::tie(o.name, o.startScore, o.endScore, o.maxLines);
        }
    };

    /// One line of a board; rank 1 is the best.
    struct LeaderboardLine {
        int rank = 0;
        std::string userName;
        int score = 0;
        bool isPlayer = false;
        bool operator==(const LeaderboardLine&) const = default;
    };

    /// The board of one league: best first, ranked 1, 2, 3, ... without gaps.
    struct LeagueResult {
        std::string leagueName;
        std::vector<LeaderboardLine> leaderboard;
        bool operator==(const LeagueResult&) const = default;
    };

    using Lines = std::vector<LeaderboardLine>;
    using Callback = std::function<void(const LeagueResult&)>;

    static inline const std::string filler_source_filename = "lb_filler";
    static constexpr int cache_seconds = 1200;

    HybridLeaderboard(Mode mode, std::string leaderboardId);

    /// A leaderboard with the default filler options and no league.
    static HybridLeaderboard CreateHybridLeaderboard(Mode mode, std::string leaderboardId);
    /// Stores the filler options; fillers already generated are dropped.
    HybridLeaderboard& SetFillerOptions(int randomKey, int fillerLowerScore, int fillerHigherScore,
                                        float fillerVariation, int fillerSnap = 1,
                                        float fillerSnapProbability = 0);
    /// Shares `maxScore` out evenly among the leagues (lowest first), the width rounded down to
    /// a multiple of `roundTo`; the last league is open-ended. Replaces earlier leagues, drops
    /// generated fillers and the cache. Throws std::invalid_argument, changing nothing, when
    /// there is no name or `roundTo` is below 1.
    HybridLeaderboard& CreateLeagues(std::vector<std::string> leagueNamesFromLowToHigh,
                                     int maxScore, int maxLines = 100, int roundTo = 1);

    /// Delivers the board of the league that `score` lies in: at once for a cached or
    /// offline board, on a later poll of the social service for a hybrid one. A null callback
    /// is skipped. When the social service never answers, the callback is never called.
    void GetLeagueRanking(int score, Callback callback);
    /// Makes the cached board stale.
    void ResetCache();

    /// The filler names: the lines of the "lb_filler" text (none when it is absent).
    static std::vector<std::string> GetFillerNamesFromFile();
    /// Builds every league's fillers once; does nothing when they exist.
    void GenerateFillerEntries();
    /// The fillers of `league` (generated if needed); empty for a league of another board.
    const Lines& GetLeagueFillerEntries(const League& league);
    /// Merges real lines into the fillers of `league` within the league's bounds.
    Lines MergeFillerAndActualBoards(const Lines& ActualBoard, const League& league);
    /// Each filler is replaced by the first real line within the tolerance of its score (and
    /// inside [minScore, maxScore]); the signed-in player's real line, when it replaced no
    /// filler, takes the place of the lowest line. Ranked 1, 2, 3, ...; other real lines drop.
    Lines MergeFillerAndActualBoards(const Lines& FillerBoard, const Lines& ActualBoard,
                                     int minScore, int maxScore, int maxLines);
    /// The fillers without the lowest one, plus "Me" with `score`, ranked; kept as the last
    /// result and given to `callback`.
    void HandleOfflineBoard(const League& league, const Lines& leaderboardLeague, int score,
                            const Callback& callback);
    /// Writes every league's fillers to the log.
    void LogFillerEntries() const;

    Mode mode;
    std::string leaderboardId;
    int randomKey = 0;
    int fillerLowerScore = 1;
    int fillerHigherScore = 1000;
    float fillerVariation = 0.03f;
    int fillerSnap = 1;
    float fillerSnapProbability = 0;
    std::optional<std::map<League, Lines>> dummyLeaderboardEntries;
    std::vector<League> leaguesList;
    int leagueMinScore = 0;
    int leagueMaxScore = 0;
    /// Seconds of unscaled time at which the cached board was made.
    double cache_start_time = -5000;
    int cache_user_score = 0;
    std::optional<LeagueResult> cache_result;

private:
    // Lives and dies with this object, never shared with a copy: answers in flight check it
    // before they touch the object that asked.
    class Lifetime {
    public:
        Lifetime() : token_(std::make_shared<char>()) {}
        Lifetime(const Lifetime&) : Lifetime() {}
        // An object given another leaderboard's content is a new leaderboard: answers asked
        // for by the old one no longer reach it.
        Lifetime& operator=(const Lifetime&) {
            token_ = std::make_shared<char>();
            return *this;
        }
        std::weak_ptr<char> watch() const { return token_; }

    private:
        std::shared_ptr<char> token_;
    };

    // What one query keeps while the social service answers.
    struct Query {
        League league;
        Lines fillers;
        int score = 0;
        Callback callback;
    };

    const League* leagueOf(int score) const;
    Lines generateLeague(const League& league, const std::vector<std::string>& names,
                         engine::RandomSource& seeded) const;
    double fillerScore(int k, int count, int low, int high, engine::RandomSource& seeded) const;
    void queryScores(Query query);
    void onScores(Query query, const std::vector<engine::ScoreEntry>& scores);
    void onProfiles(const Query& query, const std::vector<engine::ScoreEntry>& scores,
                    const std::vector<engine::UserProfile>& profiles);
    void keepResult(int score, LeagueResult result, bool fromService, const Callback& callback);

    Lifetime lifetime_;
};

}  // namespace Halvo
