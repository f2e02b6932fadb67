/*
 * Unlocks achievements when their objectives complete, keeps their score and reports them to the
 * social service. Constructed objects enter one registry of raw pointers, which the static methods
 * walk; ownership stays with whoever holds the object. A completion travels from the objective's
 * callback into Complete, which sets the state first because the score and the sync both read it.
 * The score is cached in stats, dropped when an achievement is created or destroyed, and rebuilt
 * on demand.
 */
#include "game/progression/Achievement.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "game/progression/IAchievementReporter.h"
#include "game/persistence/SaveManager.h"
#include "game/services/Services.h"
#include "game/ui/MessageAlert.h"

namespace Halvo {

namespace {

std::vector<Achievement*>& registry() {
    static std::vector<Achievement*> all;
    return all;
}

}  // namespace

Achievement::Achievement(int id, int rank, int points, std::unique_ptr<Objective> objective)
    : id(id), points(points), objective(std::move(objective)) {
    // Runs before the object is registered: if the pair is taken, the throw leaves no pointer to a
    // half-built object behind, since the destructor would not run to remove it.
    Rank(rank);
    if (!this->objective)
        this->objective = Objective::Create();
    this->objective->AddCallback([this] { Complete(); });
    this->objective->setActive(true);
    registry().push_back(this);
    stats.reset();
}

Achievement::~Achievement() {
    auto& all = registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    stats.reset();
}

std::unique_ptr<Achievement> Achievement::Create(int id, int rank, int points,
                                                 std::unique_ptr<Objective> objective) {
    return std::make_unique<Achievement>(id, rank, points, std::move(objective));
}

Achievement& Achievement::setGooglePlayAchievement(std::string keyString) {
    googlePlayAchievement = std::move(keyString);
    return *this;
}

void Achievement::Rank(int value) {
    for (const Achievement* other : registry()) {
        if (other != this && other->id == id && other->rank == value)
            throw std::runtime_error(
                fmt::format("Achievement (id,rank) ({},{}) must be unique", id, value));
    }
    rank = value;
}

void Achievement::Complete() {
    // A repeated completion stops here, so one unlock gives one alert and one save request.
    if (state == AchievementState::Unlock)
        return;
    state = AchievementState::Unlock;
    objective->setActive(false);
    RequestSave("data");
    MessageAlert::Add(objective->description, MessageAlert::AlertType::Achievement);
    AchievementsChanged();
    SyncWithSocialService();
}

void Achievement::AchievementsChanged() {
    StatClass s;
    for (const Achievement* a : registry()) {
        s.pointsMax += a->points;
        ++s.quantityMax;
        if (a->IsUnlocked()) {
            s.pointsCurrent += a->points;
            ++s.quantityCurrent;
        }
    }
    // With points 10, 20 and 30 and the first two unlocked, the factor is 30 / 60 = 0.5. A maximum
    // of 0 skips the division.
    s.pointsCompletionFactor =
        s.pointsMax == 0 ? 0.0f
                         : static_cast<float>(s.pointsCurrent) / static_cast<float>(s.pointsMax);
    // Stored before the event, so a listener calling Stats() reads the new score instead of
    // starting another recompute.
    stats = s;
    OnAchievementChanged.invoke();
}

// A call that finds the cache empty also fires OnAchievementChanged. The reference points into the
// cache, so do not keep it while achievements are created or destroyed.
const Achievement::StatClass& Achievement::Stats() {
    if (!stats)
        AchievementsChanged();
    return *stats;
}

void Achievement::SyncWithSocialService() {
    IAchievementReporter* reporter = Service<IAchievementReporter>();
    if (!reporter || !reporter->canReport())
        return;
    // Walks the whole registry rather than the newest unlock, so a report that failed or could not
    // be sent earlier is tried again.
    for (const Achievement* a : registry()) {
        if (!a->IsUnlocked() || a->isUnlockStateSyncWithGooglePlayGames ||
            a->googlePlayAchievement.empty())
            continue;
        // Found again by its pair when the answer comes: the object may be gone by then.
        reporter->report(a->googlePlayAchievement, 100.0,
                         [id = a->id, rank = a->rank](bool success) {
                             Achievement* done = getByIdAndRank(id, rank);
                             // Two syncs before an answer send the same report twice; the later
                             // success finds the flag set and requests no second save.
                             if (!success || !done || done->isUnlockStateSyncWithGooglePlayGames)
                                 return;
                             done->isUnlockStateSyncWithGooglePlayGames = true;
                             RequestSave("data");
                         });
    }
}

Achievement* Achievement::getByIdAndRank(int id, int rank) {
    for (Achievement* a : registry()) {
        if (a->id == id && a->rank == rank)
            return a;
    }
    return nullptr;
}

const std::vector<Achievement*>& Achievement::thisSet() {
    return registry();
}

std::string Achievement::LogLine() const {
    return fmt::format(
        "<color=#44bb77>[Achievement]</color> {}-{} <i>{}</i> | Progress: <b>{}%</b>. GPGunlock:{}",
        id, rank, objective->description, objective->getOverallCompletion() * 100,
        isUnlockStateSyncWithGooglePlayGames);
}

void Achievement::LogAll() {
    if (!engine::Log::enabled())
        return;
    engine::Log::message("<color=#44bb77>[Achievement]</color> Listing {} achievements --->",
                         registry().size());
    for (const Achievement* a : registry())
        engine::Log::message("{}", a->LogLine());
}

}  // namespace Halvo
