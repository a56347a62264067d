// Analytics: one JSON object a line, parameters in order and with their types, both services in one file,
// rotation by size, and what a broken file or folder does (an error line, never a crash or a torn line).
#include "ServiceTestFixture.h"

#include "engine/services/Analytics.h"
#include "engine/services/ProgressionAnalytics.h"

#include <nlohmann/json.hpp>

#include <thread>

using namespace Engine;
using Engine::Testing::LogCapture;
using Engine::Testing::ServiceTest;
using Json = nlohmann::ordered_json;

namespace {

// Logs events through the static analytics services, then reads the file back and parses it line
// by line to see what was really stored. Events fails the test on a line that isn't JSON. Folder,
// settings and line counter belong to the process and not to a test object, so a test applies its
// settings before it logs. Lines written by the progression service are found in the same file and
// told apart by their service field.
class AnalyticsTest : public ServiceTest {
protected:
    std::vector<Json> Events(const std::filesystem::path& path) {
        std::vector<Json> out;
        for (const auto& line : ReadLines(path)) {
            // Exceptions are off, so a broken line gives a discarded value. It is still added to
            // the result, which keeps the event count equal to the line count.
            Json j = Json::parse(line, nullptr, false);
            EXPECT_FALSE(j.is_discarded()) << "not JSON: " << line;
            out.push_back(j);
        }
        return out;
    }
    std::vector<Json> Events() { return Events(Analytics::filePath()); }
};

TEST_F(AnalyticsTest, EachEventIsOneJsonObjectOnItsOwnLineWithItsParametersInOrder) {
    EXPECT_EQ(Analytics::filePath(), dir_ / "analytics.jsonl");
    Analytics::LogEvent("myFirstOpen");
    Analytics::LogEvent("Select_Weapon", "Katana", 3);
    Analytics::LogEvent("shopPurchase", {{"itemType", "Gun"},
                                         {"itemName", "Pistol \"Mk 2\"\n"},
                                         {"purchaseType", std::string("gameCurrPurchase")},
                                         {"currencyType", "cash"},
                                         {"itemPrice", 300}});
    // 2 to the power of 40 doesn't fit in 32 bits, so a narrowing on the way to the file would
    // show. 0.25 is exact in binary.
    Analytics::LogEvent("playerQuitInfo", {{"qTotalMinutes", std::int64_t{1} << 40}, {"ratio", 0.25}});

    const auto events = Events();
    // An assertion, because the checks below index into the list.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(Analytics::linesWritten(), 4u);
    for (const auto& e : events) {
        ASSERT_TRUE(e.is_object());
        EXPECT_EQ(e["service"], "analytics");
        EXPECT_TRUE(e["time"].is_string());
        EXPECT_EQ(e["time"].get<std::string>().back(), 'Z');
        EXPECT_TRUE(e["params"].is_object());
    }
    EXPECT_EQ(events[0]["event"], "myFirstOpen");
    EXPECT_TRUE(events[0]["params"].empty());
    EXPECT_EQ(events[1]["params"]["Katana"], 3);
    std::vector<std::string> order;
    // The order is visible only because Json is the ordered variant. The library's default json
    // type sorts its keys.
    for (const auto& [k, v] : events[2]["params"].items()) order.push_back(k);
    EXPECT_EQ(order, (std::vector<std::string>{"itemType", "itemName", "purchaseType", "currencyType", "itemPrice"}));
    // The line break inside the name has to be escaped in the file, or this event would be split
    // over two lines.
    EXPECT_EQ(events[2]["params"]["itemName"], "Pistol \"Mk 2\"\n");
    EXPECT_TRUE(events[2]["params"]["itemPrice"].is_number_integer());
    EXPECT_EQ(events[3]["params"]["qTotalMinutes"].get<std::int64_t>(), std::int64_t{1} << 40);
    EXPECT_TRUE(events[3]["params"]["ratio"].is_number_float());
}

TEST_F(AnalyticsTest, ProgressionGoesIntoTheSameFileOnceInitialised) {
    LogCapture log;
    ProgressionAnalytics::NewProgressionEvent(ProgressionStatus::Start, "MMission", 1);
    ProgressionAnalytics::NewProgressionEvent(ProgressionStatus::Start, "MMission", 2);
    // Two events came too early but only one warning is logged, so repeated calls don't flood the
    // log.
    EXPECT_EQ(log.Count("not initialised", LogLevel::Warning), 1);
    EXPECT_EQ(Analytics::linesWritten(), 0u);

    ProgressionAnalytics::Initialize();
    Analytics::LogEvent("mainMissionStart_3");
    ProgressionAnalytics::NewProgressionEvent(ProgressionStatus::Fail, "ruvoMission", 7);
    // This event and the next each break one rule, a valid status and a non-empty name, and each
    // is dropped with its own warning.
    ProgressionAnalytics::NewProgressionEvent(ProgressionStatus::Undefined, "ruvoMission", 7);
    ProgressionAnalytics::NewProgressionEvent(ProgressionStatus::Complete, "", 7);
    const auto events = Events();
    // Two lines only: the events sent before Initialize aren't written later, and the two
    // malformed ones are gone.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["service"], "analytics");
    EXPECT_EQ(events[1]["service"], "progression");
    EXPECT_EQ(events[1]["event"], "Fail:ruvoMission");
    EXPECT_EQ(events[1]["params"], (Json{{"status", "Fail"}, {"progression", "ruvoMission"}, {"score", 7}}));
    EXPECT_EQ(log.Count("without a valid status was dropped", LogLevel::Warning), 1);
    EXPECT_EQ(log.Count("without a progression name was dropped", LogLevel::Warning), 1);
}

TEST_F(AnalyticsTest, AFileAboutToOutgrowItsLimitIsRotatedAndOnlyTheNewestAreKept) {
    struct Case {
        int keep;
        int expectedOldFiles;
    };
    for (const Case& c : {Case{2, 2}, Case{0, 0}}) {
        SCOPED_TRACE(c.keep);
        Runtime::Reset();
        // The second case needs an empty folder, since the files left by the first would be
        // counted too.
        for (const auto& f : std::filesystem::directory_iterator(dir_)) std::filesystem::remove(f.path());
        Change([&](ServiceSettings& s) {
            s.analytics.maxFileBytes = 400;
            s.analytics.keepFiles = c.keep;
        });
        // Every line carries a time, service, event name and parameters, so only a few fit into
        // 400 bytes and 60 events force many rotations.
        for (int i = 0; i < 60; ++i) Analytics::LogEvent("tick", "n", i);

        const auto main = Analytics::filePath();
        EXPECT_LE(std::filesystem::file_size(main), 400u);
        std::vector<std::filesystem::path> files;
        // A higher number is an older file. With keep 2 the reading order is analytics.2,
        // analytics.1, then the current file.
        for (int i = c.keep; i >= 1; --i) files.push_back(dir_ / ("analytics." + std::to_string(i) + ".jsonl"));
        files.push_back(main);
        for (const auto& f : files) EXPECT_TRUE(std::filesystem::exists(f)) << f;
        EXPECT_FALSE(std::filesystem::exists(dir_ / ("analytics." + std::to_string(c.keep + 1) + ".jsonl")));
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir_)) count += entry.is_regular_file();
        // The extra one is the current file. With keep 0 it is the only file left, so a full file
        // is discarded and not renamed.
        EXPECT_EQ(count, c.expectedOldFiles + 1);

        // Oldest to newest the numbers run on without a gap and end with the last event.
        std::vector<int> seen;
        for (const auto& f : files) {
            EXPECT_LE(std::filesystem::file_size(f), 400u);
            for (const auto& e : Events(f)) seen.push_back(e["params"]["n"].get<int>());
        }
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.back(), 59);
        // The first number isn't fixed, because the oldest files are deleted, but a line lost
        // during a rotation would show up as a jump.
        for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_EQ(seen[i], seen[i - 1] + 1);
    }
}

TEST_F(AnalyticsTest, NothingIsWrittenWhileCollectionIsOff) {
    Change([](ServiceSettings& s) { s.analytics.enabled = false; });
    Analytics::LogEvent("a");
    // Initialised on purpose, so that switched-off collection is the only reason left for dropping
    // the event.
    ProgressionAnalytics::Initialize();
    ProgressionAnalytics::NewProgressionEvent(ProgressionStatus::Start, "MMission", 1);
    // Not even an empty file is created.
    EXPECT_FALSE(std::filesystem::exists(Analytics::filePath()));
    Analytics::SetCollectionEnabled(true);
    Analytics::LogEvent("b");
    Analytics::SetCollectionEnabled(false);
    Analytics::LogEvent("c");
    const auto events = Events();
    // Events logged while collection was off are lost for good, not held back until it is on
    // again.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["event"], "b");
}

TEST_F(AnalyticsTest, TextThatIsNotUtf8StillMakesAValidLine) {
    // FF is never valid in UTF-8, and C3 needs a continuation byte, which 28, an opening bracket,
    // is not. The test requires a parseable line but leaves open which replacement text is stored.
    Analytics::LogEvent("powerUpN_\xff_used", "name", std::string("bad \xc3\x28 text"));
    const auto events = Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(events[0]["event"].is_string());
}

TEST_F(AnalyticsTest, ALineCutShortByAnEarlierCrashStaysOnItsOwn) {
    // The text stops in the middle of a word without a line break. Appending straight after it
    // would join the new event to the fragment and spoil both.
    WriteFile("analytics.jsonl", "{\"time\":\"2025-01-01T00:00:00.000Z\",\"service\":\"anal");
    Analytics::LogEvent("after");
    // Read as raw lines, because Events would fail on the fragment.
    const auto lines = ReadLines(Analytics::filePath());
    ASSERT_EQ(lines.size(), 2u);
    const Json last = Json::parse(lines[1], nullptr, false);
    ASSERT_FALSE(last.is_discarded());
    EXPECT_EQ(last["event"], "after");
}

TEST_F(AnalyticsTest, AFolderThatCannotBeUsedDropsEventsWithOneErrorUntilItWorksAgain) {
    const auto blocked = dir_ / "blocked";
    { std::ofstream(blocked) << "a file where the folder should be"; }
    // A regular file already has this path, so no folder can be created or opened there.
    Analytics::UseFolder(blocked);
    LogCapture log;
    for (int i = 0; i < 20; ++i) Analytics::LogEvent("lost", "i", i);
    // Twenty events fail but only one error is logged.
    EXPECT_EQ(log.Count("Analytics:", LogLevel::Error), 1);
    EXPECT_EQ(Analytics::linesWritten(), 0u);

    Analytics::UseFolder(dir_ / "fine");
    Analytics::LogEvent("kept");
    // One event: the lost ones aren't carried over to the new folder.
    EXPECT_EQ(Events(dir_ / "fine" / "analytics.jsonl").size(), 1u);
    EXPECT_EQ(log.Count("writing to", LogLevel::Info), 1);
}

TEST_F(AnalyticsTest, EventsFromManyThreadsAreWholeLines) {
    constexpr int kThreads = 4, kEach = 250;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t] {
            // The padding makes each line longer, which gives overlapping writes more chance to
            // show.
            for (int i = 0; i < kEach; ++i) Analytics::LogEvent("worker", {{"t", t}, {"i", i}, {"pad", std::string(50, 'x')}});
        });
    }
    // The file is read only after every thread has finished.
    for (auto& th : threads) th.join();
    const auto events = Events();
    ASSERT_EQ(events.size(), static_cast<std::size_t>(kThreads * kEach));
    std::vector<int> next(kThreads, 0);
    for (const auto& e : events) {
        const int t = e["params"]["t"].get<int>();
        // Threads may interleave freely, so each has its own counter. For one thread the numbers
        // must come in the order 0, 1, 2 up to 249.
        EXPECT_EQ(e["params"]["i"].get<int>(), next[static_cast<std::size_t>(t)]++) << "each thread's events keep their order";
    }
}

TEST_F(AnalyticsTest, EventsWithoutANameAreDropped) {
    LogCapture log;
    Analytics::LogEvent("");
    EXPECT_EQ(log.Count("without a name", LogLevel::Warning), 1);
    // A dropped event doesn't create the file either.
    EXPECT_FALSE(std::filesystem::exists(Analytics::filePath()));
}

TEST_F(AnalyticsTest, TheDependencyCheckAnswersOnTheMainThread) {
    struct Case {
        bool available;
        DependencyStatus expected;
    };
    for (const Case& c : {Case{true, DependencyStatus::Available}, Case{false, DependencyStatus::UnavailableMissing}}) {
        Change([&](ServiceSettings& s) { s.analytics.available = c.available; });
        std::optional<DependencyStatus> status;
        bool onMain = false;
        // Asked from another thread, since a call from the main thread couldn't show that the
        // answer is moved there.
        std::thread asker([&] {
            Analytics::CheckDependencies([&](DependencyStatus st) {
                onMain = MainThreadQueue::IsMainThread();
                status = st;
            });
        });
        asker.join();
        // The answer arrives while this loop runs the world on the main thread, so the two
        // captured variables need no lock. The assertion keeps an empty status from being read
        // below.
        ASSERT_TRUE(RunUntil([&] { return status.has_value(); }));
        EXPECT_EQ(*status, c.expected);
        EXPECT_TRUE(onMain);
    }
}

}  // namespace
