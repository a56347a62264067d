// Remote configuration: defaults, values fetched from the local file and activated, and what a bad file
// does (the values stay, one clear error).
#include "ServiceTestFixture.h"

#include "engine/services/RemoteConfig.h"

#include <optional>
#include <thread>

using namespace Engine;
using Engine::Testing::LogCapture;
using Engine::Testing::ServiceTest;

namespace {

// Drives remote configuration through its two stages: a fetch reads remote_config.json and holds
// the result back, and an activation makes that result visible to the getters. Fetch and Activate
// turn the callback calls into plain ones by running the main loop until the answer arrives. Waits
// that depend on the worker use PumpUntil, the others RunUntil. A test writes the file before it
// fetches, and sets defaults before that, because the type of a default decides which fetched
// values are accepted. Tests that loop over cases call Runtime::Reset first, so no case sees the
// values of the one before.
class RemoteConfigTest : public ServiceTest {
protected:
    // Fetches and waits for the answer (the file is read on a worker).
    TaskStatus Fetch(double cacheExpiration = 0) {
        // Empty means no answer yet. If the wait runs out, the expectation fails and Canceled is
        // returned, a status none of these tests accepts as a result.
        std::optional<TaskStatus> status;
        RemoteConfig::FetchAsync(cacheExpiration, [&](TaskStatus s) { status = s; });
        EXPECT_TRUE(PumpUntil([&] { return status.has_value(); }));
        return status.value_or(TaskStatus::Canceled);
    }
    // Returns whether the activation changed anything. False is also the result when no answer
    // comes, but then the expectation inside has already failed.
    bool Activate() {
        std::optional<bool> changed;
        RemoteConfig::ActivateAsync([&](bool c) { changed = c; });
        EXPECT_TRUE(RunUntil([&] { return changed.has_value(); }));
        return changed.value_or(false);
    }
};

TEST_F(RemoteConfigTest, DefaultsAnswerUntilFetchedValuesAreActivated) {
    // The explicit int64 makes this a whole-number default. The text "90" in the file still passes
    // against it because it reads as a whole number.
    RemoteConfig::SetDefaults({{"DisableAllADS", false}, {"RegularGamePlayAdTime", std::int64_t{120}}});
    WriteFile("remote_config.json", R"({"DisableAllADS": true, "RegularGamePlayAdTime": "90", "ratio": 0.5,
                                         "banner": "top"})");
    EXPECT_EQ(RemoteConfig::GetValue("DisableAllADS").source(), ValueSource::DefaultValue);
    // The stored default false wins over the argument true; the argument counts only when the key
    // has no usable value.
    EXPECT_FALSE(RemoteConfig::GetBool("DisableAllADS", true));
    EXPECT_EQ(RemoteConfig::GetValue("nothing").source(), ValueSource::StaticValue);
    EXPECT_EQ(RemoteConfig::info().lastFetchStatus, LastFetchStatus::Pending);

    EXPECT_EQ(Fetch(), TaskStatus::Completed);
    EXPECT_EQ(RemoteConfig::info().lastFetchStatus, LastFetchStatus::Success);
    EXPECT_GT(RemoteConfig::info().fetchTime, 1.6e9);
    EXPECT_FALSE(RemoteConfig::GetBool("DisableAllADS")) << "fetched values wait for the activation";

    EXPECT_TRUE(Activate());
    EXPECT_EQ(RemoteConfig::GetValue("DisableAllADS").source(), ValueSource::RemoteValue);
    EXPECT_TRUE(RemoteConfig::GetBool("DisableAllADS"));
    EXPECT_EQ(RemoteConfig::GetValue("RegularGamePlayAdTime").stringValue(), "90");
    EXPECT_EQ(RemoteConfig::GetLong("RegularGamePlayAdTime"), 90);
    EXPECT_DOUBLE_EQ(RemoteConfig::GetDouble("ratio"), 0.5);
    EXPECT_EQ(RemoteConfig::GetString("banner"), "top");
    // Keys of defaults and fetched values are merged without duplicates and sorted by character
    // code, so capitals come before small letters and "banner" before "ratio", unlike in the file.
    EXPECT_EQ(RemoteConfig::keys(),
              (std::vector<std::string>{"DisableAllADS", "RegularGamePlayAdTime", "banner", "ratio"}));
    EXPECT_FALSE(Activate()) << "nothing new to activate";
}

TEST_F(RemoteConfigTest, TheFetchAnswersLaterOnTheMainThreadEvenWhenAskedFromAWorker) {
    WriteFile("remote_config.json", R"({"a": 1})");
    std::optional<TaskStatus> status;
    bool onMain = false;
    std::thread asker([&] {
        RemoteConfig::FetchAsync(0, [&](TaskStatus s) {
            onMain = MainThreadQueue::IsMainThread();
            status = s;
        });
    });
    // After the join the request has been made, yet no answer may have been delivered. The join
    // also makes it sound to read status here without a lock, as the callback runs later on this
    // same thread.
    asker.join();
    EXPECT_FALSE(status.has_value());
    ASSERT_TRUE(PumpUntil([&] { return status.has_value(); }));
    EXPECT_TRUE(onMain);
    EXPECT_EQ(*status, TaskStatus::Completed);
}

TEST_F(RemoteConfigTest, ABadFileFailsTheFetchLeavesTheValuesAndLogsOneClearError) {
    struct Case {
        const char* what;
        std::string text;
        const char* says;
    };
    // The expected type comes from the default, so 1 is refused for DisableAllADS although a key
    // without a default reads 1 as true. The largest double is about 1.8e308: 400 sevens exceed it
    // and are out of range, while 300 sevens fit a double but no 64-bit integer, so they fail as
    // not whole. The range check covers "other" too, which has no default. Long numbers are cut
    // short in the message.
    const std::vector<Case> cases = {
        {"empty", "", "not valid JSON"},
        {"half-written", R"({"DisableAllADS": tr)", "not valid JSON"},
        {"a list", R"([true, false])", "should hold a JSON object"},
        {"an object value", R"({"DisableBanner": {"on": true}})", "\"DisableBanner\" should be a boolean, number or text"},
        {"a null value", R"({"DisableBanner": null})", "\"DisableBanner\" should be"},
        {"a list value", R"({"modesetting": [1]})", "\"modesetting\" should be"},
        {"text for a boolean default", R"({"DisableAllADS": "maybe"})", "\"DisableAllADS\" should be a boolean"},
        {"a number for a boolean default", R"({"DisableAllADS": 1})", "\"DisableAllADS\" should be a boolean"},
        {"a fraction for a whole-number default", R"({"RegularGamePlayAdTime": 12.5})",
         "\"RegularGamePlayAdTime\" should be a whole number"},
        {"text for a whole-number default", R"({"RegularGamePlayAdTime": "soon"})",
         "\"RegularGamePlayAdTime\" should be a whole number"},
        {"text for a number default", R"({"ratio": "half"})", "\"ratio\" should be a number"},
        {"a number beyond a double", R"({"ratio": 1e400})", "\"ratio\" holds a number out of range (1e400)"},
        {"a negative number beyond a double", R"({"other": -2e308})", "\"other\" holds a number out of range (-2e308)"},
        {"a 400-digit whole number", R"({"RegularGamePlayAdTime": )" + std::string(400, '7') + "}",
         "\"RegularGamePlayAdTime\" holds a number out of range (7777777777777777777777777777777777777...)"},
        {"a 300-digit whole number", R"({"RegularGamePlayAdTime": )" + std::string(300, '7') + "}",
         "\"RegularGamePlayAdTime\" should be a whole number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the values activated by the previous case. The defaults go with them, so they are
        // set again below.
        Runtime::Reset();
        RemoteConfig::SetDefaults({{"DisableAllADS", false},
                                   {"RegularGamePlayAdTime", std::int64_t{120}},
                                   {"ratio", 1.0}});
        // Values of an earlier good fetch are active.
        WriteFile("remote_config.json", R"({"DisableBanner": true, "RegularGamePlayAdTime": 60})");
        ASSERT_EQ(Fetch(), TaskStatus::Completed);
        ASSERT_TRUE(Activate());

        WriteFile("remote_config.json", c.text);
        // Created after the good fetch, so the counts cover the bad one alone. Three counts of one
        // together mean that a single line names both the file and the problem.
        LogCapture log;
        EXPECT_EQ(Fetch(), TaskStatus::Faulted);
        EXPECT_EQ(RemoteConfig::info().lastFetchStatus, LastFetchStatus::Failure);
        EXPECT_EQ(RemoteConfig::info().lastFetchFailureReason, FetchFailureReason::Error);
        EXPECT_EQ(log.Count("", LogLevel::Error), 1);
        EXPECT_EQ(log.Count("remote_config.json", LogLevel::Error), 1);
        EXPECT_EQ(log.Count(c.says, LogLevel::Error), 1) << (log.lines().empty() ? "" : log.lines().back());
        // A failed fetch leaves nothing waiting to be activated.
        EXPECT_FALSE(Activate());
        EXPECT_TRUE(RemoteConfig::GetBool("DisableBanner"));
        EXPECT_FALSE(RemoteConfig::GetBool("DisableAllADS", true));
        // 60 is the earlier fetched value; 120 would mean the failure had thrown the active values
        // away and fallen back to the default. DisableAllADS and ratio were not in the good file,
        // so their defaults answer.
        EXPECT_EQ(RemoteConfig::GetLong("RegularGamePlayAdTime"), 60);
        EXPECT_DOUBLE_EQ(RemoteConfig::GetDouble("ratio"), 1.0);
    }
}

TEST_F(RemoteConfigTest, EveryBadKeyIsNamedInTheOneErrorLine) {
    RemoteConfig::SetDefaults({{"a", false}});
    // "a" clashes with its boolean default and "b" is a list, which no key may hold. "c" is a
    // valid number, so it must not appear in the error even though the whole file is refused.
    WriteFile("remote_config.json", R"({"a": "x", "b": [], "c": 3})");
    LogCapture log;
    EXPECT_EQ(Fetch(), TaskStatus::Faulted);
    ASSERT_EQ(log.Count("", LogLevel::Error), 1);
    EXPECT_EQ(log.Count("\"a\" should be a boolean", LogLevel::Error), 1);
    EXPECT_EQ(log.Count("\"b\" should be", LogLevel::Error), 1);
    EXPECT_EQ(log.Count("\"c\"", LogLevel::Error), 0);
}

TEST_F(RemoteConfigTest, WithoutAFileTheFetchFindsNothingAndOfflineItFails) {
    // A missing file counts as a completed fetch with no values, not as a failure.
    EXPECT_EQ(Fetch(), TaskStatus::Completed);
    EXPECT_TRUE(Activate() == false);
    EXPECT_TRUE(RemoteConfig::keys().empty());

    Application::SetInternetReachability(NetworkReachability::NotReachable);
    // The file is now present and valid, so only the lost network can make this fetch fail. That
    // is logged as a warning, not as an error like a bad file.
    WriteFile("remote_config.json", R"({"a": true})");
    LogCapture log;
    EXPECT_EQ(Fetch(), TaskStatus::Faulted);
    EXPECT_EQ(RemoteConfig::info().lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(log.Count("not reachable", LogLevel::Warning), 1);
    EXPECT_FALSE(RemoteConfig::GetBool("a"));
}

TEST_F(RemoteConfigTest, FetchAndActivateRightAfterAFetchAppliesAtOnce) {
    // The game's start-up: the fetch completes, then it starts a fetch-and-activate and reads at once.
    WriteFile("remote_config.json", R"({"DisableAllADS": true})");
    ASSERT_EQ(Fetch(), TaskStatus::Completed);
    std::optional<bool> activated;
    RemoteConfig::FetchAndActivateAsync([&](bool c) { activated = c; });
    // Read before the loop runs again: with a completed fetch waiting, the values are applied
    // inside the call, and the callback is only awaited afterwards.
    EXPECT_TRUE(RemoteConfig::GetBool("DisableAllADS"));
    ASSERT_TRUE(RunUntil([&] { return activated.has_value(); }));
    EXPECT_TRUE(*activated);

    // Without a fresh fetch it fetches first.
    Runtime::Reset();
    WriteFile("remote_config.json", R"({"DisableBanner": true})");
    // Without this the answer from the first half would end the wait below at once.
    activated.reset();
    RemoteConfig::FetchAndActivateAsync([&](bool c) { activated = c; });
    // After the reset nothing has been fetched, so the call cannot apply anything yet and the
    // built-in false answers.
    EXPECT_FALSE(RemoteConfig::GetBool("DisableBanner"));
    ASSERT_TRUE(PumpUntil([&] { return activated.has_value(); }));
    EXPECT_TRUE(*activated);
    EXPECT_TRUE(RemoteConfig::GetBool("DisableBanner"));
}

TEST_F(RemoteConfigTest, AFetchWithinTheCacheExpirationAnswersFromTheLastOne) {
    WriteFile("remote_config.json", R"({"v": 1})");
    ASSERT_EQ(Fetch(), TaskStatus::Completed);
    WriteFile("remote_config.json", R"({"v": 2})");
    // Completes without taking up the changed file, because the last fetch is younger than the
    // limit. The activation that follows therefore applies v = 1; the later Fetch(0) accepts no
    // cached result and brings 2.
    ASSERT_EQ(Fetch(3600), TaskStatus::Completed);
    Activate();
    EXPECT_EQ(RemoteConfig::GetLong("v"), 1);
    ASSERT_EQ(Fetch(0), TaskStatus::Completed);
    Activate();
    EXPECT_EQ(RemoteConfig::GetLong("v"), 2);
}

TEST_F(RemoteConfigTest, ValuesReadAsEachType) {
    struct Case {
        const char* json;
        std::string text;
        bool isBool, boolValue, isLong;
        std::int64_t longValue;
        bool isDouble;
        double doubleValue;
    };
    // Text is converted by its content, so "90" in quotes reads as a number, but a leading space
    // spoils it. The 22 nines exceed the 64-bit limit of about 9.2e18, so they are no long, yet
    // they read as a double near 1e22. Words such as YES and off count as booleans in either case
    // of letters, and of the numbers only 1 and 0 do.
    const std::vector<Case> cases = {
        {"true", "true", true, true, false, 0, false, 0},
        {"false", "false", true, false, false, 0, false, 0},
        {"\"YES\"", "YES", true, true, false, 0, false, 0},
        {"\"off\"", "off", true, false, false, 0, false, 0},
        {"1", "1", true, true, true, 1, true, 1},
        {"0", "0", true, false, true, 0, true, 0},
        {"-5", "-5", false, false, true, -5, true, -5},
        {"\"90\"", "90", false, false, true, 90, true, 90},
        {"\" 90\"", " 90", false, false, false, 0, false, 0},
        {"12.5", "12.5", false, false, false, 0, true, 12.5},
        {"\"9999999999999999999999\"", "9999999999999999999999", false, false, false, 0, true, 1e22},
        {"\"\"", "", false, false, false, 0, false, 0},
        {"\"abc\"", "abc", false, false, false, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Runtime::Reset();
        // The JSON is pasted in raw, so the quotes in the table decide whether the value arrives
        // as text or as a number.
        WriteFile("remote_config.json", std::string("{\"k\": ") + c.json + "}");
        ASSERT_EQ(Fetch(), TaskStatus::Completed);
        Activate();
        const ConfigValue v = RemoteConfig::GetValue("k");
        EXPECT_EQ(v.stringValue(), c.text);
        EXPECT_EQ(v.isBoolean(), c.isBool);
        EXPECT_EQ(v.booleanValue(), c.boolValue);
        EXPECT_EQ(v.isLong(), c.isLong);
        EXPECT_EQ(v.longValue(), c.longValue);
        EXPECT_EQ(v.isDouble(), c.isDouble);
        EXPECT_DOUBLE_EQ(v.doubleValue(), c.doubleValue);
        // The getters tell an unreadable value from a real zero: for 12.5, longValue() gives 0 but
        // GetLong gives the fallback 7. For "abc", booleanValue() is false while GetBool returns
        // true.
        EXPECT_EQ(RemoteConfig::GetBool("k", true), c.isBool ? c.boolValue : true);
        EXPECT_EQ(RemoteConfig::GetLong("k", 7), c.isLong ? c.longValue : 7);
    }
}

}  // namespace
