// Opening pages, device facts and the Java bridge off the phone.
#include "ServiceTestFixture.h"

#include "engine/services/JavaBridge.h"
#include "engine/services/SystemInfo.h"
#include "engine/services/UrlOpener.h"

#include <cctype>

using namespace Engine;
using Engine::Testing::LogCapture;
using Engine::Testing::ServiceTest;

namespace {

// Checks three services as they behave on a desktop test machine: which links may open, where
// device facts come from, and how the Java bridge answers when there is no Java. Links run through
// both UrlOpener::IsAllowed and Application::OpenURL, so the rule and the action must agree.
// Device facts are read first with the fixture's settings and again after Change has replaced
// them. The bridge test follows a chain of null objects and ends with Runtime::Reset, which clears
// the call counter.
class PlatformServicesTest : public ServiceTest {};

TEST_F(PlatformServicesTest, OnlyHttpsPagesAndStoreLinksOpen) {
    struct Case {
        std::string url;
        bool allowed;
    };
    const std::vector<Case> cases = {
        {"https://example.com/privacy", true},
        {"HTTPS://Example.com", true},
        {"https://example.com?q=1", true},
        {"market://details?id=com.superhero.game", true},
        {"http://example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"mailto:someone@example.com", false},
        {"https:example.com", false},
        {"https://", false},
        {"https:///path", false},
        {"market://", false},
        {"https://example.com/a b", false},
        {"https://example.com/\nSet-Cookie", false},
        {std::string("https://example.com/\0x", 21), false},
        {" https://example.com", false},
        {"", false},
        {"example.com", false},
    };
    std::vector<std::string> announced;
    Application::urlOpened() += [&](const std::string& u) { announced.push_back(u); };
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        std::string reason;
        EXPECT_EQ(UrlOpener::IsAllowed(c.url, &reason), c.allowed);
        // A reason is given exactly when the URL is refused.
        EXPECT_EQ(reason.empty(), c.allowed);
        LogCapture log;
        Application::OpenURL(c.url);
        EXPECT_EQ(log.Count("OpenURL refused", LogLevel::Warning), c.allowed ? 0 : 1);
        for (const auto& line : log.lines()) {
            // The length 2 puts the NUL into the search set too; a refused URL holding a line
            // break or NUL must not carry it into the log.
            EXPECT_EQ(line.find_first_of(std::string("\n\0", 2)), std::string::npos) << "a forged log line";
        }
        if (c.allowed) expected.push_back(c.url);
    }
    // No frame is stepped in the loop, so each announcement has to arrive during OpenURL itself,
    // in call order.
    EXPECT_EQ(announced, expected) << "a refused URL is never announced as opened";
}

TEST_F(PlatformServicesTest, DeviceFactsComeFromTheSettingsOrFromThisMachine) {
    EXPECT_GT(SystemInfo::systemMemorySize(), 0);
    EXPECT_GE(SystemInfo::processorCount(), 1);
    EXPECT_FALSE(SystemInfo::processorType().empty());
    EXPECT_EQ(SystemInfo::graphicsDeviceName(), "Null renderer");
    EXPECT_EQ(SystemInfo::maxTextureSize(), 4096);
    const std::string id = SystemInfo::deviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    // The unsigned char parameter matters: isxdigit is undefined for negative values other than
    // EOF.
    EXPECT_TRUE(std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isxdigit(c); }));
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id) << "stable";

    // Each value set here replaces the machine's own answer. The id "abc" comes back as it is, so
    // the 32 hex digits above are the form of the generated id only.
    Change([](ServiceSettings& s) {
        s.device.systemMemoryMB = 2500;
        s.device.processorCount = 8;
        s.device.processorType = "ARM64 FP ASIMD";
        s.device.graphicsDeviceName = "Mali-G52";
        s.device.graphicsDeviceVendor = "ARM";
        s.device.graphicsMemoryMB = 1024;
        s.device.maxTextureSize = 8192;
        s.device.deviceId = "abc";
        s.device.deviceModel = "Phone 7";
        s.device.supportsImageEffects = false;
    });
    EXPECT_EQ(SystemInfo::systemMemorySize(), 2500);
    EXPECT_EQ(SystemInfo::processorCount(), 8);
    EXPECT_EQ(SystemInfo::processorType(), "ARM64 FP ASIMD");
    EXPECT_EQ(SystemInfo::graphicsDeviceName(), "Mali-G52");
    EXPECT_EQ(SystemInfo::graphicsDeviceVendor(), "ARM");
    EXPECT_EQ(SystemInfo::graphicsMemorySize(), 1024);
    EXPECT_EQ(SystemInfo::maxTextureSize(), 8192);
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), "abc");
    EXPECT_EQ(SystemInfo::deviceModel(), "Phone 7");
    EXPECT_FALSE(SystemInfo::supportsImageEffects());
}

TEST_F(PlatformServicesTest, TheJavaBridgeDoesNothingOffThePhone) {
    EXPECT_FALSE(JavaBridge::isAvailable());
    JavaClass player("com.example.Player");
    const JavaObject activity = player.GetStatic<JavaObject>("currentActivity");
    EXPECT_TRUE(activity.isNull());
    JavaClass plugin("com.example.CrashPlugin");
    // A null object is accepted as an argument, so start-up code can pass the activity along
    // without testing it first.
    const JavaObject instance = plugin.CallStatic<JavaObject>("getInstance", activity);
    EXPECT_TRUE(instance.isNull());
    EXPECT_FALSE(static_cast<bool>(instance));
    // Calls on a null object answer with the empty value of the requested type, here 0 and "".
    EXPECT_EQ(instance.Call<int>("level"), 0);
    EXPECT_EQ(instance.Call<std::string>("name"), "");
    instance.Call("SaveStatistics", std::string("id"), 1, 2.5f, true);
    JavaObject made("java.lang.Object");
    EXPECT_TRUE(made.isNull());
    // Calls are counted although no Java runs. Adding or removing a bridge call above can change
    // this six.
    EXPECT_EQ(JavaBridge::callCount(), 6u);
    Runtime::Reset();
    EXPECT_EQ(JavaBridge::callCount(), 0u);
}

}  // namespace
