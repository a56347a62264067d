// Pause and resume, screenshot names, hierarchy copies, the 2-D helpers, the small extensions and the logging
// helpers.
#include "game/foundation/ColorDebug.h"
#include "game/foundation/DebugController.h"
#include "game/foundation/Debugg.h"
#include "game/foundation/ExtensionMethods.h"
#include "game/foundation/FastMath.h"
#include "game/foundation/GameplayUtils.h"
#include "game/foundation/GetRandomPoints.h"
#include "game/foundation/SortedListExtensions.h"
#include "game/foundation/Utils.h"
#include "game/interface/audio/SoundManager.h"
#include "tests/support/TestWorld.h"

#include "engine/core/Screen.h"
#include "engine/core/WallClock.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using Game::GlobalComponent::ExtensionMethods;
using Game::GlobalComponent::GameplayUtils;

using Engine::Vector3;
using Game::GlobalComponent::ColorDebug;
using Game::GlobalComponent::DebugController;
using Game::GlobalComponent::Debugg;
using Game::GlobalComponent::GetRandomPoints;
using Game::Tools::FastMath;

using UtilitiesTest = Engine::Testing::TestWorld;

namespace {
::testing::AssertionResult Near(const Vector3& a, const Vector3& b) {
    // Computed points carry rounding errors, so anything closer than 0.0001 counts as equal.
    if (Vector3::Distance(a, b) < 1e-4f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a.ToString() << " is not " << b.ToString();
}
}  // namespace

TEST_F(UtilitiesTest, PausingTwiceStillResumesToTheScaleBeforeTheFirstPause) {
    // A scale other than 1 shows that resuming restores the stored value and does not simply set
    // the normal speed.
    Engine::Time::SetTimeScale(0.5f);
    EXPECT_FALSE(GameplayUtils::OnPause());
    GameplayUtils::PauseGame();
    EXPECT_TRUE(GameplayUtils::OnPause());
    EXPECT_FALSE(GameplayUtils::resume_STATE());
    EXPECT_TRUE(Game::Managers::SoundManager::instance().GameSoundMuted());
    // The scale is already 0 here. If the second pause stored it as the scale to return to, the
    // game would resume at 0 and stand still.
    GameplayUtils::PauseGame();
    GameplayUtils::ResumeGame();
    EXPECT_EQ(Engine::Time::timeScale(), 0.5f);
    EXPECT_TRUE(GameplayUtils::resume_STATE());
    EXPECT_FALSE(Game::Managers::SoundManager::instance().GameSoundMuted());
    // Whoever sets the scale to 0 pauses the game.
    Engine::Time::SetTimeScale(0.0f);
    EXPECT_TRUE(GameplayUtils::OnPause());
    // Changes the flag alone, with no pause or resume call.
    GameplayUtils::changeResumeState(false);
    EXPECT_FALSE(GameplayUtils::unpausedState);
    // The flag belongs to the class and outlives the test, so it is put back to true.
    GameplayUtils::changeResumeState(true);
}

TEST_F(UtilitiesTest, ScreenshotNamesUseTheSizeFactorAndA24HourClock) {
    Engine::Application::SetPersistentDataPath("/data");
    const Engine::LocalTime afternoon = Engine::Calendar::MakeLocal(2024, 3, 9, 15, 4, 5);
    const Engine::LocalTime morning = Engine::Calendar::MakeLocal(2024, 3, 9, 3, 4, 5);
    // The factor multiplies both sides: 3 turns 1280 x 720 into 3840 x 2160. A factor of 0 counts
    // as 1, so the name never shows a size of zero.
    struct Case {
        int superSize;
        Engine::LocalTime time;
        const char* expected;
    } cases[] = {
        {3, afternoon, "/data/screen-3840x2160-240309-150405.png"},
        {0, afternoon, "/data/screen-1280x720-240309-150405.png"},
        {1, afternoon, "/data/screen-1280x720-240309-150405.png"},
        {2, morning, "/data/screen-2560x1440-240309-030405.png"},
    };
    for (const auto& c : cases) EXPECT_EQ(GameplayUtils::ScreenshotPath(c.superSize, 1280, 720, c.time), c.expected);
    // Twelve hours apart, two shots keep apart.
    EXPECT_NE(GameplayUtils::ScreenshotPath(1, 1280, 720, afternoon), GameplayUtils::ScreenshotPath(1, 1280, 720, morning));

    // The shot is named by the local time of the wall clock: 22:15 UTC is already the next morning in Tokyo.
    Engine::WallClock::SetSource(std::make_shared<Engine::ManualWallClock>(Engine::Calendar::MakeUtc(2024, 3, 9, 22, 15, 7)));
    // Tokyo is nine hours ahead of UTC, so 22:15:07 on the 9th becomes 07:15:07 on the 10th and
    // both date and time in the name change.
    Engine::WallClock::SetLocalZone("Asia/Tokyo");
    Engine::Testing::LogCapture log;
    GameplayUtils::PerformScreenshot(1);
    // PerformScreenshot takes the size from the screen itself, so the expected name is built from
    // the current values.
    EXPECT_TRUE(log.Contains("Screenshot saved to location: /data/screen-" + std::to_string(Engine::Screen::width()) + "x" +
                             std::to_string(Engine::Screen::height()) + "-240310-071507.png"));
}

TEST_F(UtilitiesTest, CopyTransformsMatchesChildrenByIndexOrName) {
    auto* source = CreateObject("Car");
    auto* a = CreateObject("door", source);
    auto* b = CreateObject("wheel", source);
    // Has no partner in the copy and must be passed over without disturbing the others.
    CreateObject("extra", source);
    auto* bolt = CreateObject("bolt", b);
    source->transform()->SetLocalPosition({1, 2, 3});
    a->transform()->SetLocalPosition({4, 0, 0});
    b->transform()->SetLocalPosition({0, 5, 0});
    b->transform()->SetLocalScale({2, 2, 2});
    bolt->transform()->SetLocalRotation(Engine::Quaternion::Euler(0, 90, 0));

    auto* copy = CreateObject("Copy");
    // At index 0 the source has "door" and the copy has "wheel". Matching by index alone would
    // give each part the other's position, so the names have to decide.
    auto* copyWheel = CreateObject("wheel", copy);  // other order
    auto* copyDoor = CreateObject("door", copy);
    auto* copyBolt = CreateObject("bolt", copyWheel);
    Game::GlobalComponent::Utils::CopyTransforms(source->transform(), copy->transform());
    // The root's own local position is copied too, not just those of its children.
    EXPECT_TRUE(copy->transform()->localPosition().Equals({1, 2, 3}));
    EXPECT_TRUE(copyDoor->transform()->localPosition().Equals({4, 0, 0}));
    EXPECT_TRUE(copyWheel->transform()->localPosition().Equals({0, 5, 0}));
    EXPECT_TRUE(copyWheel->transform()->localScale().Equals({2, 2, 2}));
    // The bolt sits one level deeper, under the wheel, so this shows that the copy goes down the
    // whole tree.
    EXPECT_NEAR(copyBolt->transform()->localEulerAngles().y, 90.0f, 1e-3f);
    // The two factors must remain each other's inverse; changing one means changing the other.
    EXPECT_NEAR(Game::GlobalComponent::Utils::MsecToKmh * Game::GlobalComponent::Utils::KmhToMsec, 1.0f, 1e-6f);
}

TEST_F(UtilitiesTest, TwoDimensionalHelpers) {
    // Filled with nines so that the zero vector checked after the failed call is known to have
    // been written by it.
    Vector3 point(9, 9, 9);
    EXPECT_FALSE(FastMath::Intersects({0, 0, 0}, {1, 1, 0}, {0, 1, 0}, {1, 2, 0}, point)) << "parallel";
    EXPECT_TRUE(point.Equals(Vector3()));
    // The segments cross at (1, 1), halfway along the first, whose z runs from 0 to 4: hence 2.
    // The second segment's z plays no part.
    EXPECT_TRUE(FastMath::Intersects({0, 0, 0}, {2, 2, 4}, {0, 2, 0}, {2, 0, 0}, point));
    EXPECT_TRUE(point.Equals({1, 1, 2})) << "z interpolated along the first segment";
    // The lines would meet at (3, 3), but the first segment ends at (1, 1).
    EXPECT_FALSE(FastMath::Intersects({0, 0, 0}, {1, 1, 0}, {3, 0, 0}, {3, 5, 0}, point));

    Engine::Rect rect(0, 0, 10, 5);
    // The z of 99 is ignored.
    EXPECT_TRUE(FastMath::PointInRect({10, 5, 99}, rect)) << "edges included";
    EXPECT_TRUE(FastMath::PointInRect({0, 0, 0}, rect));
    EXPECT_FALSE(FastMath::PointInRect({10.01f, 2, 0}, rect));
    // Right edge first, then left, top, bottom.
    EXPECT_TRUE(Near(FastMath::LineIntersectionRect({5, 2.5f, 0}, {20, 2.5f, 0}, rect), Vector3{10, 2.5f, 0}));
    EXPECT_TRUE(Near(FastMath::LineIntersectionRect({5, 2.5f, 0}, {5, 20, 0}, rect), Vector3{5, 5, 0}));
    // This segment crosses the left edge at x = 0 and the right edge at x = 10. The order of the
    // checks decides, not the distance from the start, so the answer is 10.
    EXPECT_TRUE(Near(FastMath::LineIntersectionRect({-5, 2.5f, 0}, {20, 2.5f, 0}, rect), Vector3{10, 2.5f, 0}));
    // A segment wholly inside touches no edge and gives the zero vector. Here that is also a
    // corner of the rectangle, so a caller cannot tell the two apart by the value.
    EXPECT_TRUE(Near(FastMath::LineIntersectionRect({2, 2, 0}, {3, 3, 0}, rect), Vector3()));

    // The length of (3, 4) is 5, so a length of 10 doubles it.
    EXPECT_TRUE(FastMath::SetVectorLength({3, 4, 0}, 10).Equals({6, 8, 0}));
    // Too short to have a usable direction: the result is zero, not a vector of length 10.
    EXPECT_TRUE(FastMath::SetVectorLength({0.000001f, 0, 0}, 10).Equals(Vector3()));
}

TEST_F(UtilitiesTest, Extensions) {
    // 256 is bit 8 alone, and the 255 in the next line is bits 0 to 7.
    EXPECT_TRUE(ExtensionMethods::LayerInMask(256, 8));
    EXPECT_FALSE(ExtensionMethods::LayerInMask(255, 8));
    EXPECT_TRUE(ExtensionMethods::LayerInMask(256, 40)) << "layer taken modulo 32";
    // Bit 31 makes the mask a negative int, so the test for a set bit must be "not zero" and not
    // "greater than zero".
    EXPECT_TRUE(ExtensionMethods::LayerInMask(static_cast<int>(0x80000000u), 31));

    auto* parent = CreateObject("Parent");
    CreateObject("a", parent);
    CreateObject("b", parent);
    ExtensionMethods::DestroyChildrens(parent->transform());
    // Checked without a frame in between: callers may refill the parent right after the call.
    EXPECT_EQ(parent->transform()->childCount(), 0) << "detached at once";
    EXPECT_EQ(ExtensionMethods::MyGetComponent<Engine::Transform>(parent), parent->transform());
    EXPECT_EQ(ExtensionMethods::MyGetComponent<Engine::Transform>(nullptr), nullptr);

    using Vorbek::DefaultExtensions::SortedListExtensions;
    std::map<int, char> sorted{{10, 'a'}, {20, 'b'}, {30, 'c'}, {40, 'd'}};
    EXPECT_EQ(SortedListExtensions::BinarySearch(sorted, 30), 2);
    // A missing key gives the complement of the index where it would go. 25 belongs at index 2, so
    // the result is ~2, or -3.
    EXPECT_EQ(SortedListExtensions::BinarySearch(sorted, 25), ~2);
    // The complement keeps this apart from a hit at index 0: ~0 is -1, still negative.
    EXPECT_EQ(SortedListExtensions::BinarySearch(sorted, 5), ~0);
    // 15 is no key, so the range begins at the next one, 20. In the line after, 10 is a key and is
    // itself included.
    EXPECT_EQ(SortedListExtensions::GetKeyRangeBetween(sorted, 15, 40), (std::vector<int>{20, 30}));
    EXPECT_EQ(SortedListExtensions::GetKeyRangeBetween(sorted, 10, 35), (std::vector<int>{10, 20}));
}

TEST_F(UtilitiesTest, RandomPositionsAreDistinctCandidates) {
    auto* places = CreateObject("Places");
    // Each place has its own x from 0 to 4, so x alone identifies it in the sets below.
    for (int i = 0; i < 5; ++i) CreateObject("p", places)->transform()->SetPosition({static_cast<float>(i), 0, 0});
    auto* tool = CreateWith<GetRandomPoints>("Tool");
    tool->par = places->transform();
    // Eight are asked for but only five exist; the answer is cut to five and no place is repeated.
    auto positions = tool->GetRandomPositions(8);
    ASSERT_EQ(positions.size(), 5u);
    std::set<float> xs;
    for (const auto& p : positions) xs.insert(p.x);
    EXPECT_EQ(xs.size(), 5u);

    auto* objects = CreateObject("Objects");
    // All seven start at x = 100, which no place has, so a moved object is easy to tell from one
    // left alone.
    for (int i = 0; i < 7; ++i) CreateObject("o", objects)->transform()->SetPosition({100, 0, 0});
    tool->points = objects->transform();
    tool->RUVO();
    std::set<float> placed;
    // Which object gets which place is random, so the five positions are compared as a set.
    for (int i = 0; i < 5; ++i) placed.insert(objects->transform()->GetChild(i)->position().x);
    EXPECT_EQ(placed, (std::set<float>{0, 1, 2, 3, 4}));
    EXPECT_EQ(objects->transform()->GetChild(6)->position().x, 100.0f) << "beyond the candidates stays";
}

TEST_F(UtilitiesTest, LoggingHelpers) {
    Engine::Testing::LogCapture log;
    Debugg::Log("x");
    Debugg::Log(std::string(), nullptr);
    // Any kind of value can be passed as message or context, even the capture itself.
    Debugg::LogRed(42, log);
    Debugg::LogColor("x", Engine::Color(1, 0, 0, 1), nullptr);
    Debugg::LogError("", nullptr);
    EXPECT_TRUE(log.lines().empty()) << "Debugg writes nothing";

    EXPECT_EQ(ColorDebug::ColorizeHex("x", "#FF0000", true), "<color=#FF0000><b>x</b></color>");
    EXPECT_EQ(ColorDebug::ColorizeHex("x", "#FF0000", false), "<color=#FF0000>x</color>");
    // Channels are cut and not rounded: 0.5 * 255 is 127.5, which gives 127, or 7F.
    EXPECT_EQ(ColorDebug::clrToHex(Engine::Color(1, 0.5f, 0, 1)), "#FF7F00");
    // 0.92 * 255 is 234.6, giving EA, and 0.016 * 255 is 4.08, giving 04.
    EXPECT_EQ(ColorDebug::clrToHex(Engine::Color(1, 0.92f, 0.016f, 1)), "#FFEA04");
    EXPECT_EQ(ColorDebug::clrToHex(Engine::Color(1, 1, 0, 1)), "#FFFF00");
    // ClrText hands the text back unchanged, whatever colour and bold flag it gets.
    EXPECT_EQ(ColorDebug::ClrText("plain", Engine::Color(1, 0, 0, 1), true), "plain");
    ColorDebug::clrDirectDebug("hello", Engine::Color(0, 0, 1, 1));
    EXPECT_TRUE(log.Contains("<color=#0000FF>hello</color>"));
    ColorDebug::ColorizeHexDirect("t", "#00FF00", true);
    EXPECT_TRUE(log.Contains("<color=#00FF00><b>t</b></color>"));
}

// Debug builds are the development builds (the build defines the switch there); every other build is a release.
TEST_F(UtilitiesTest, DebugControllerMeasuresOnlyInADevelopmentBuild) {
#ifdef NDEBUG
    // The expectation follows NDEBUG, so the same test holds in both kinds of build.
    const bool development = false;
#else
    const bool development = true;
#endif
    EXPECT_EQ(DebugController::IsDevelopmentBuild(), development);
    auto* debug = CreateWith<DebugController>("Debug");
    RunFor(2.0);
    EXPECT_EQ(debug->DebugMode, development);
    if (development) {
        // 1 / 0.02 is 50 frames a second.
        EXPECT_NEAR(debug->_fps, 50.0f, 1.0f);  // 0.02 s frames
    } else {
        // A release build must not even count frames, so both numbers stay at zero.
        EXPECT_EQ(debug->_framesCount, 0.0f);
        EXPECT_EQ(debug->_fps, 0.0f);
    }
}
