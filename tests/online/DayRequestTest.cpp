/*
 * Covers the request for the day number and the answer to it, the clock behind the daily reset,
 * the check on links and the reporting of events. Most tests call static functions with fixed
 * input and compare the results with worked values. The clock and the analytics service are
 * installed from outside, so those tests take them out again before they end.
 */
#include <gtest/gtest.h>

#include <regex>

#include "engine/platform/UrlOpener.h"
#include "engine/scene/Engine.h"
#include "game/online/AnalyticManager.h"
#include "game/online/LocalAnalytics.h"
#include "game/shell/DayManager.h"
#include "game/shell/DayServerAnswer.h"
#include "tests/platform/TempFolder.h"

using namespace Halvo;

namespace {

TEST(DayRequest, FormHasOffsetIdentifierAndVersionInOrder) {
    EXPECT_EQ(DayRequest::Form(123456, "org.halvo.arcade", 7),
              (engine::FormFields{{"o", "123456"}, {"i", "org.halvo.arcade"}, {"v", "7"}}));
}

TEST(DayRequest, QueryIsAFreshHexHashAndTheUtcTicks) {
    using namespace std::chrono;
    // 2016-01-01 00:00:00 UTC: 621355968000000000 (the Unix epoch) + 1451606400 s in ticks.
    const sys_days epoch = year{2016} / January / 1;
    // A tick is 100 ns, so a second has 10,000,000 of them: 1451606400 s add 14516064000000000 to
    // the epoch's count.
    EXPECT_EQ(DayRequest::Ticks(epoch), 635872032000000000LL);
    const std::string a = DayRequest::UniqueQuery(epoch);
    const std::string b = DayRequest::UniqueQuery(epoch);
    EXPECT_TRUE(std::regex_match(a, std::regex("\\?x=[0-9a-f]{1,8}u635872032000000000"))) << a;
    // Both queries have the same time, so only the hash can make them differ.
    EXPECT_NE(a, b);
}

TEST(DayRequest, OffsetsStayInsideTheRangeBothEndsIncluded) {
    // The range holds just three values, so 2000 draws are practically certain to reach both ends,
    // and a step beyond either would show.
    for (int i = 0; i < 2000; ++i) {
        int o = DayRequest::DrawOffset(100000, 100002);
        ASSERT_GE(o, 100000);
        ASSERT_LE(o, 100002);
    }
}

TEST(ServerDayAnswer, ReadsOnlyTheExpectedShapeAfterThreeDroppedBytes) {
    const std::string bom = "\xEF\xBB\xBF";
    struct Case {
        std::string body;
        bool readable;
    };
    // Only the day is required; the other fields may be absent but must have the right type when
    // present. A fraction, a number too large for an int, an array or a body shorter than three
    // bytes gives no answer. Without the mark, the three dropped bytes come out of the JSON itself
    // and leave it unreadable.
    for (const Case& c :
         {Case{bom + R"({"d":5,"v":2,"um":true,"m":"hi"})", true}, Case{bom + R"({"d":5})", true},
          Case{R"({"d":5,"v":2})", false},  // the first 3 bytes are not a mark
          Case{bom + R"({"d":"5"})", false}, Case{bom + R"({"d":5.5})", false},
          Case{bom + R"({"d":5,"um":1})", false}, Case{bom + R"({"d":5,"m":3})", false},
          Case{bom + R"({"d":99999999999})", false}, Case{bom + "[5]", false}, Case{bom, false},
          Case{"ab", false}}) {
        auto a = serverAnswer::Read(c.body);
        EXPECT_EQ(a.has_value(), c.readable) << c.body;
    }
    auto full = serverAnswer::Read(bom + R"({"d":5,"v":2,"um":true,"m":"Grüße"})");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->d, 5);
    EXPECT_EQ(full->v, 2);
    EXPECT_TRUE(full->um);
    EXPECT_EQ(full->m, "Grüße");
}

TEST(DayManagerClock, RemainingTimeRunsToTheNextUtcMidnight) {
    using namespace std::chrono;
    const sys_days day = year{2026} / December / 25;
    struct Case {
        seconds at;
        seconds left;
    };
    // Time is counted to 23:59:59, so midnight gives one second less than a full day and the last
    // second gives 0. At 13:30:15 there are 10:29:44 left.
    for (Case c :
         {Case{hours(0), hours(23) + minutes(59) + seconds(59)},
          Case{hours(13) + minutes(30) + seconds(15), hours(10) + minutes(29) + seconds(44)},
          Case{hours(23) + minutes(59) + seconds(59), seconds(0)}}) {
        // The clock holds references to the case and the day, so it must be replaced before they
        // go out of scope.
        DayManager::SetUtcClock([&] { return day + c.at; });
        EXPECT_EQ(DayManager::getRemainingTimeUntilReset(), c.left) << c.at.count();
    }
    DayManager::SetUtcClock([&] { return day; });
    // The first day of 2016 is day 0: ten years with three leap days make 3653, and 25 December is
    // 358 days into its year.
    EXPECT_EQ(DayManager::getNowDayNumber(), 4011);  // 2026-12-25 is day 4011 since 2016-01-01
    DayManager::SetUtcClock(nullptr);
}

TEST(SystemUrlOpener, HandsOnlyWellFormedHttpsLinksToTheOpener) {
    struct Case {
        const char* url;
        bool accepted;
    };
    for (Case c : {Case{"https://store.halvo.example/app/halvo", true},
                   Case{"http://store.halvo.example/app", false}, Case{"file:///etc/passwd", false},
                   Case{"--help", false}, Case{"https://user@store.halvo.example/", false},
                   Case{"market://details?id=org.halvo.arcade", false}, Case{"", false}}) {
        EXPECT_EQ(engine::SystemUrlOpener::acceptable(c.url), c.accepted) << c.url;
    }
    engine::SystemUrlOpener opener;
    EXPECT_FALSE(opener.open("$(touch /tmp/x) http://a"));
}

TEST(AnalyticManager, ReportsTheServicesResult) {
    engine::Engine e;
    EXPECT_EQ(AnalyticManager::Send("rating", {}), AnalyticsResult::NotInitialized);
    TempFolder folder;
    LocalAnalytics local(folder / "analytics.jsonl");
    e.setService<IAnalytics>(&local);
    EXPECT_EQ(AnalyticManager::Send("rating", {{"rating", 0.5f}}), AnalyticsResult::Ok);
    EXPECT_EQ(AnalyticManager::Send("", {}), AnalyticsResult::InvalidData);
    LocalAnalytics unwritable(folder / "no-such-folder" / "analytics.jsonl");
    e.setService<IAnalytics>(&unwritable);
    // The folder does not exist, so the file cannot be written, and the caller learns of it
    // through this result.
    EXPECT_EQ(AnalyticManager::Send("rating", {}), AnalyticsResult::SizeLimitReached);
    // The engine was declared first and so outlives both services, which makes it necessary to
    // clear its pointer here.
    e.setService<IAnalytics>(nullptr);
}

}  // namespace
