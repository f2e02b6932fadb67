#include "server/GroupCommit.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "server/FeedbackStore.h"
#include "tests/platform/TempFolder.h"

namespace {

using halvo_server::AddResult;
using halvo_server::FeedbackRecord;
using halvo_server::GroupCommit;

FeedbackRecord record(const std::string& content, std::int64_t timestamp, std::string ck) {
    FeedbackRecord r;
    r.action = "feedback";
    r.product = "Halvo";
    r.version = "1.0.0";
    r.platform = "Linux";
    r.model = "rig";
    r.lang = "English";
    r.timestamp = timestamp;
    r.content = content;
    r.clientAddress = "127.0.0.1";
    r.receivedAt = "2027-01-01T00:00:00Z";
    r.checkValue = std::move(ck);
    return r;
}

// A batch that fails (here: one holding a record the writer cannot take) is tried again one
// record at a time, so only that record's caller sees the failure.
TEST(GroupCommit, OneFailingRecordFailsOnlyItsOwnCaller) {
    std::atomic<int> batches{0};
    std::atomic<std::size_t> largest{0};
    GroupCommit commits(1, [&](std::vector<GroupCommit::Entry*>& batch) {
        ++batches;
        largest = std::max(largest.load(), batch.size());
        for (auto* e : batch)
            if (e->record->content == "bad")
                throw std::runtime_error("cannot take it");
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        for (auto* e : batch)
            e->result = e->record->content == "old" ? AddResult::SeenBefore : AddResult::Stored;
    });
    constexpr int kCallers = 32;
    std::vector<std::string> outcome(kCallers);
    std::vector<std::thread> callers;
    for (int i = 0; i < kCallers; ++i) {
        callers.emplace_back([&, i] {
            std::string content = i == 7 ? "bad" : i % 5 == 0 ? "old" : "fine";
            FeedbackRecord r = record(content, i, "ck");
            try {
                outcome[i] = commits.add(r) == AddResult::Stored ? "stored" : "seen";
            } catch (const std::runtime_error&) {
                outcome[i] = "failed";
            }
        });
    }
    for (auto& t : callers)
        t.join();
    for (int i = 0; i < kCallers; ++i) {
        std::string expected = i == 7 ? "failed" : i % 5 == 0 ? "seen" : "stored";
        EXPECT_EQ(outcome[i], expected) << i;
    }
    // Callers that came while a batch was written shared the next one.
    EXPECT_GT(largest.load(), 1u);
    EXPECT_LT(batches.load(), 2 * kCallers);
}

// The same request sent at once by many clients is stored once, whichever batch each lands in.
TEST(GroupCommit, ManyCopiesOfOneRequestAtOnceAreStoredOnce) {
    TempFolder folder;
    const std::string db = (folder / "feedback.db").string();
    auto store = halvo_server::openSqliteStore(db, 300);
    const std::int64_t now = halvo_server::unixNow();
    constexpr int kCallers = 24;
    std::atomic<int> stored{0}, seen{0};
    std::vector<std::thread> callers;
    for (int i = 0; i < kCallers; ++i) {
        callers.emplace_back([&, i] {
            // Half send the captured body, half another text under the same key; every fourth
            // caller sends a request of its own.
            bool own = i % 4 == 3;
            FeedbackRecord r = record(i % 2 ? "captured" : "other", own ? now - i : now,
                                      own ? "own" + std::to_string(i) : "shared");
            (store->add(r) == AddResult::Stored ? stored : seen)++;
        });
    }
    for (auto& t : callers)
        t.join();
    EXPECT_EQ(stored.load(), 1 + kCallers / 4);
    EXPECT_EQ(seen.load(), kCallers - 1 - kCallers / 4);
    EXPECT_EQ(store->list().size(), static_cast<std::size_t>(1 + kCallers / 4));
}

}  // namespace
