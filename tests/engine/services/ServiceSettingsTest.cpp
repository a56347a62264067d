// Settings from the data folder and the command line: what reaches the struct, and what a damaged file or
// a bad value leaves (the defaults, one clear line, never a crash).
#include "ServiceTestFixture.h"

#include "engine/services/ServiceSettings.h"

#include <unistd.h>

using namespace Engine;
using Engine::Testing::LogCapture;
using Engine::Testing::ServiceTest;

namespace {

// The tests write a settings file into the fixture's fresh folder, or pass override strings, and
// compare the resulting struct with an expected one. Comparing whole structs also catches a
// neighbouring setting that changed by accident. A LogCapture is created just before the call
// under test, so its counts cover that call and not the setup. Load returns a struct without
// needing it installed; the last test goes on to Services::Initialize and reads the result back
// from Application and Screen.
class ServiceSettingsTest : public ServiceTest {
protected:
    // Must name the same path that WriteFile builds, which also joins dir_ and the name, or Load
    // would look at a file the test did not write.
    std::filesystem::path File() { return dir_ / ServiceSettings::kFileName; }
};

// A field left at its default here would compare equal even if writing or reading skipped it, so a
// new setting needs a non-default value in this function before the round trip really covers it.
ServiceSettings Unusual() {
    ServiceSettings s;
    s.ads.appId = "app-7";
    s.ads.unitIds = {{"interstitial", "u-1"}, {"smallBanner", "u-2"}};
    s.ads.testDeviceIds = {"d1", "d2"};
    s.ads.testMode = false;
    // 0.25 and 3.5 are exact in binary, so the later comparison does not depend on how decimals
    // are rounded in the text.
    s.ads.fillRate = 0.25;
    s.ads.loadDelay = 3.5;
    s.ads.rewardType = "coins";
    // Larger than 32 bits can hold (the unsigned limit is 4294967295), so narrowing anywhere on
    // the way to the file and back would show.
    s.ads.impressionValueMicros = 1234567890123;
    // Lies between the signed 32-bit limit 2147483647 and the unsigned one 4294967295, so it
    // survives only if it is handled as unsigned or wider.
    s.ads.seed = 4000000000u;
    s.ads.adapters = {{"A", true}, {"B", false}};
    s.consent.required = true;
    s.consent.headlessAnswer = "decline";
    s.analytics.fileName = "events.log";
    s.analytics.maxFileBytes = 5000;
    s.analytics.keepFiles = 0;
    s.remoteConfig.fileName = "rc.json";
    s.device.systemMemoryMB = 2500;
    s.device.screenDpi = 480.0f;
    s.network.reachable = false;
    s.panels.headlessCloseSeconds = 0.0;
    s.openUrl.launchBrowser = true;
    return s;
}

TEST_F(ServiceSettingsTest, WhatIsWrittenReadsBackTheSame) {
    const ServiceSettings s = Unusual();
    WriteFile(ServiceSettings::kFileName, s.ToJsonText());
    LogCapture log;
    EXPECT_EQ(ServiceSettings::Load(File()), s);
    EXPECT_EQ(log.Count("", LogLevel::Warning), 0);
    // Every key is in the written text.
    for (const auto& key : ServiceSettings::Keys()) {
        // The part after the dot is searched for with its quotes, so "ads.fillRate" looks for
        // "fillRate" as a complete name and not as part of a longer one. For a key without a dot,
        // npos + 1 wraps to 0 and the whole key is used.
        EXPECT_NE(s.ToJsonText().find("\"" + key.substr(key.find('.') + 1) + "\""), std::string::npos) << key;
    }
}

TEST_F(ServiceSettingsTest, AMissingFileGivesTheBaseQuietly) {
    LogCapture log;
    const ServiceSettings base = Unusual();
    // The base differs from a default struct, so equality shows that the caller's base came back
    // and not a freshly built one.
    EXPECT_EQ(ServiceSettings::Load(File(), base), base);
    EXPECT_EQ(log.Count("", LogLevel::Warning), 0);
    EXPECT_EQ(log.Count("no settings file"), 1);
}

TEST_F(ServiceSettingsTest, AFileThatCannotBeUsedGivesTheDefaultsAndOneErrorNamingIt) {
    // The text is a std::string and not a C string because the binary case holds a zero byte,
    // which would end a C string early.
    struct Case {
        const char* what;
        std::string text;
        const char* says;
    };
    // Two stages of refusal are covered. Most texts do not parse at all, while the list and the
    // bare number are valid JSON and fail only because the top level must be an object. The binary
    // text passes its length of 5, since it starts with a zero byte.
    const std::vector<Case> cases = {
        {"empty", "", "not valid JSON"},
        {"half-written", "{\"ads\": {\"fillRate\": 0.", "not valid JSON"},
        {"cut inside a string", "{\"ads\": {\"appId\": \"abc", "not valid JSON"},
        {"a list", "[1, 2, 3]", "does not hold a JSON object"},
        {"a bare number", "42", "does not hold a JSON object"},
        {"binary", std::string("\x00\xff\xfe{\x01", 5), "not valid JSON"},
        {"bad UTF-8 in a text", "{\"ads\": {\"appId\": \"\xc3\x28\"}}", "not valid JSON"},
        {"trailing garbage", "{\"ads\": {}} }", "not valid JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // WriteFile truncates, so each case replaces the file of the case before it.
        WriteFile(ServiceSettings::kFileName, c.text);
        LogCapture log;
        EXPECT_EQ(ServiceSettings::Load(File()), ServiceSettings{});
        // One error in total, together with one match for each fragment below, proves that the
        // path, the reason and the fallback all stand in the same line.
        EXPECT_EQ(log.Count("", LogLevel::Error), 1);
        EXPECT_EQ(log.Count(File().string(), LogLevel::Error), 1);
        EXPECT_EQ(log.Count(c.says, LogLevel::Error), 1);
        EXPECT_EQ(log.Count("using the defaults", LogLevel::Error), 1);
    }
}

TEST_F(ServiceSettingsTest, AFolderInPlaceOfTheFileGivesTheDefaults) {
    // Puts a folder under the file's own name. The path then exists, so this must be reported as
    // an error, unlike a missing file, which is quiet.
    std::filesystem::create_directories(File());
    LogCapture log;
    EXPECT_EQ(ServiceSettings::Load(File()), ServiceSettings{});
    EXPECT_EQ(log.Count("it is a folder", LogLevel::Error), 1);
}

TEST_F(ServiceSettingsTest, AnUnreadableFileGivesTheDefaults) {
    // The mode bits set below do not stop root, so the load would succeed and the test would fail
    // for a reason outside the code.
    if (geteuid() == 0) GTEST_SKIP() << "root reads files whatever their mode";
    WriteFile(ServiceSettings::kFileName, Unusual().ToJsonText());
    // The file holds valid, unusual settings, so getting the defaults shows that none of it was
    // read. TearDown can still delete it, because removal depends on the folder's permissions and
    // not on the file's.
    std::filesystem::permissions(File(), std::filesystem::perms::none);
    LogCapture log;
    EXPECT_EQ(ServiceSettings::Load(File()), ServiceSettings{});
    EXPECT_EQ(log.Count("cannot read settings file", LogLevel::Error), 1);
}

TEST_F(ServiceSettingsTest, BadValuesKeepTheirDefaultsWhileGoodOnesApply) {
    struct Case {
        std::string json;
        const char* badKey;
        const char* says = "";
    };
    // A double reaches about 1.8e308. The 300-digit number is therefore still a finite value that
    // fails the seed's own range, while the 400-digit one cannot be represented at all, and the
    // two give different messages.
    const std::string digits300(300, '9'), digits400(400, '9');
    // Each case holds one bad value. A bad entry inside a map or list rejects the whole key, so
    // {"a": 5} is reported as ads.unitIds, and a section that is not an object is reported by the
    // section's name.
    const std::vector<Case> cases = {
        {R"({"ads": {"fillRate": 1e400}})", "ads.fillRate", "ads.fillRate (the number 1e400 is out of range)"},
        {R"({"ads": {"rewardAmount": -1e999}})", "ads.rewardAmount", "(the number -1e999 is out of range)"},
        {R"({"ads": {"seed": )" + digits400 + "}}", "ads.seed", "(the number 9999999999999999999999999999999999999... is out of range)"},
        {R"({"ads": {"seed": )" + digits300 + "}}", "ads.seed", "ads.seed (expected a whole number from 0 to 4294967295)"},
        {R"({"ads": {"unitIds": {"banner": 1e400}}})", "ads.unitIds", "ads.unitIds (the number 1e400 is out of range)"},
        {R"({"ads": {"fillRate": 2}})", "ads.fillRate"},
        {R"({"ads": {"fillRate": "full"}})", "ads.fillRate"},
        {R"({"ads": {"loadDelay": -1}})", "ads.loadDelay"},
        {R"({"ads": {"testMode": "yes"}})", "ads.testMode"},
        {R"({"ads": {"seed": -3}})", "ads.seed"},
        {R"({"ads": {"unitIds": {"a": 5}}})", "ads.unitIds"},
        {R"({"ads": {"testDeviceIds": "d1"}})", "ads.testDeviceIds"},
        {R"({"ads": {"adapters": [{"ready": true}]}})", "ads.adapters"},
        {R"({"ads": 5})", "ads"},
        {R"({"analytics": {"fileName": "../outside.jsonl"}})", "analytics.fileName"},
        {R"({"analytics": {"fileName": "/tmp/abs.jsonl"}})", "analytics.fileName"},
        {R"({"analytics": {"maxFileBytes": 10}})", "analytics.maxFileBytes"},
        {R"({"remoteConfig": {"fileName": ".."}})", "remoteConfig.fileName"},
        {R"({"consent": {"headlessAnswer": "maybe"}})", "consent.headlessAnswer"},
        {R"({"device": {"systemMemoryMB": 1.5}})", "device.systemMemoryMB"},
        {R"({"device": {"systemMemoryMB": 99999999999}})", "device.systemMemoryMB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        // A good value beside the bad one still applies.
        std::string text = c.json;
        // Position 1 is just after the opening brace, so {"ads": 5} becomes {"network":
        // {"reachable": false}, "ads": 5}. The trailing comma is valid only because each case
        // starts with a brace and has a member of its own.
        text.insert(1, R"("network": {"reachable": false}, )");
        WriteFile(ServiceSettings::kFileName, text);
        LogCapture log;
        const ServiceSettings s = ServiceSettings::Load(File());
        EXPECT_FALSE(s.network.reachable);
        // Defaults plus the one good value: the bad key must keep its default and nothing else may
        // move.
        ServiceSettings expected;
        expected.network.reachable = false;
        EXPECT_EQ(s, expected);
        EXPECT_EQ(log.Count("", LogLevel::Error), 1);
        // The " (" after the key ends the match there, so the case for "ads" is not satisfied by a
        // message about "ads.fillRate".
        EXPECT_EQ(log.Count(std::string(c.badKey) + " (", LogLevel::Error), 1);
        // The last log line is printed on failure; the empty check is needed because back() on an
        // empty vector is undefined.
        EXPECT_EQ(log.Count(c.says, LogLevel::Error), 1) << (log.lines().empty() ? "" : log.lines().back());
    }
}

TEST_F(ServiceSettingsTest, UnknownKeysAreNamedInOneWarning) {
    // The misspelt key stands beside the correct one, so the test shows that the unknown name is
    // reported while its neighbour still applies. An unknown section is named as a whole.
    WriteFile(ServiceSettings::kFileName, R"({"ads": {"filRate": 0, "fillRate": 0}, "sound": {}})");
    LogCapture log;
    const ServiceSettings s = ServiceSettings::Load(File());
    EXPECT_EQ(s.ads.fillRate, 0.0);
    EXPECT_EQ(log.Count("", LogLevel::Error), 0);
    EXPECT_EQ(log.Count("unknown keys ads.filRate, sound", LogLevel::Warning), 1);
}

TEST_F(ServiceSettingsTest, CommandLineOverridesApplyInOrderAndBadOnesAreListedOnce) {
    ServiceSettings s;
    LogCapture log;
    // Returns how many entries were applied. Here five of the ten are good: fillRate=0, appId,
    // testDeviceIds, reachable and the final loadDelay.
    const int applied = s.ApplyOverrides({
        "ads.fillRate=0",
        "ads.appId=my-app=1",  // text values take everything after the first '='
        "ads.testDeviceIds=[\"a\",\"b\"]",
        "network.reachable=false",
        "ads.fillRate=abc",          // not a value
        "ads.loadDelay=-2",          // out of range
        "nosuch.key=1",              // unknown
        "ads.testMode",              // no '='
        "analytics.fileName=a/b.jsonl",
        "ads.loadDelay=0.25",
    });
    EXPECT_EQ(applied, 5);
    // The later "abc" is refused and leaves the 0 from the first entry; a bad override does not
    // put the default back.
    EXPECT_EQ(s.ads.fillRate, 0.0);
    EXPECT_EQ(s.ads.appId, "my-app=1");
    EXPECT_EQ(s.ads.testDeviceIds, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(s.network.reachable);
    // The refused -2 does not block a later good value for the same key, nor does it end the pass.
    EXPECT_EQ(s.ads.loadDelay, 0.25);
    EXPECT_EQ(s.analytics.fileName, "analytics.jsonl");
    // All five refused entries share one error line, and the loop below finds each of them in it
    // once.
    EXPECT_EQ(log.Count("", LogLevel::Error), 1);
    for (const char* bad : {"ads.fillRate (", "ads.loadDelay (", "nosuch.key (unknown key)", "\"ads.testMode\"",
                            "analytics.fileName ("}) {
        EXPECT_EQ(log.Count(bad, LogLevel::Error), 1) << bad;
    }
}

TEST_F(ServiceSettingsTest, LoadSettingsReadsTheDataFolderThenTheOverrides) {
    WriteFile(ServiceSettings::kFileName, R"({"ads": {"fillRate": 0.5, "appId": "from-file"}})");
    // Both sources set fillRate and the override wins, 0 over 0.5. The appId from the file
    // survives, so overrides edit single keys and do not replace the struct.
    const ServiceSettings s = Services::LoadSettings(dir_, {"ads.fillRate=0"});
    EXPECT_EQ(s.ads.fillRate, 0.0);
    EXPECT_EQ(s.ads.appId, "from-file");
}

TEST_F(ServiceSettingsTest, InitializeAppliesReachabilityAndDensity) {
    struct Case {
        bool reachable;
        bool carrier;
        NetworkReachability expected;
    };
    // The third case sets both flags against each other: with reachable false, carrierData must
    // have no effect.
    for (const Case& c : {Case{true, false, NetworkReachability::ReachableViaLocalAreaNetwork},
                          Case{true, true, NetworkReachability::ReachableViaCarrierDataNetwork},
                          Case{false, true, NetworkReachability::NotReachable}}) {
        ServiceSettings s;
        s.network.reachable = c.reachable;
        s.network.carrierData = c.carrier;
        s.device.screenDpi = 320.0f;
        // SetUp has already called Initialize once, so each pass here also checks that a repeated
        // call overwrites the earlier state.
        Services::Initialize(s);
        EXPECT_EQ(Application::internetReachability(), c.expected);
        EXPECT_EQ(Screen::dpi(), 320.0f);
    }
}

}  // namespace
