// Quality levels and scene render settings, without a window.
#include "engine/core/Runtime.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

using Testing::LogCapture;
using Testing::TestWorld;

// Changes quality levels and fog through static calls and reads them back. A bad index is refused
// with an error, while bad values inside a level are pulled into range. The state is shared by the
// whole process: one test adds an eleventh level and another expects exactly ten, so it has to be
// reset between tests.
class SettingsTest : public TestWorld {};

TEST_F(SettingsTest, TenQualityLevelsTheGameUsesSixToNine) {
    EXPECT_GE(QualitySettings::levelCount(), 10);
    const auto names = QualitySettings::names();
    EXPECT_EQ(names[6], "Low");
    EXPECT_EQ(names[9], "Ultra");
    EXPECT_EQ(QualitySettings::GetQualityLevel(), QualitySettings::levelCount() - 1);
    QualitySettings::SetQualityLevel(6);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 6);
    EXPECT_EQ(QualitySettings::shadows(), ShadowQuality::Disable);
    EXPECT_LT(QualitySettings::particleBudget(), QualitySettings::Level(9).particleBudget);
}

TEST_F(SettingsTest, ABadQualityIndexIsRefused) {
    LogCapture log;
    // A valid choice first, so the two refused calls can be seen to leave it in place.
    QualitySettings::SetQualityLevel(7);
    QualitySettings::SetQualityLevel(10);
    QualitySettings::SetQualityLevel(-1);
    EXPECT_EQ(log.Count("does not exist", LogLevel::Error), 2);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 7);
    // With ten levels, slot 12 would leave a gap at 10 and 11. Slot 10, right after the last, is
    // accepted as an addition.
    QualitySettings::SetLevel(12, QualityLevel{});
    EXPECT_TRUE(log.Contains("slot 12", LogLevel::Error));
    EXPECT_EQ(QualitySettings::levelCount(), 10);
}

TEST_F(SettingsTest, ContentCanReplaceAndAddLevelsWithinSaneBounds) {
    QualityLevel custom;
    custom.name = "Phone";
    custom.renderScale = 9.0f;
    custom.pixelLightCount = 40;
    custom.particleBudget = -5;
    // Values are clamped on storing: scale 9 to 2, lights 40 to 8, budget -5 to 0.
    QualitySettings::SetLevel(10, custom);
    ASSERT_EQ(QualitySettings::levelCount(), 11);
    const QualityLevel& stored = QualitySettings::Level(10);
    EXPECT_EQ(stored.name, "Phone");
    EXPECT_FLOAT_EQ(stored.renderScale, 2.0f);
    EXPECT_EQ(stored.pixelLightCount, 8);
    EXPECT_EQ(stored.particleBudget, 0);
}

TEST_F(SettingsTest, FogAndAmbientStartAtTheDefaultsAfterEveryReset) {
    EXPECT_FALSE(RenderSettings::fog());
    RenderSettings::SetFog(true);
    RenderSettings::SetFogMode(FogMode::Linear);
    RenderSettings::SetFogStartDistance(41);
    RenderSettings::SetFogEndDistance(250);
    RenderSettings::SetFogColor(Color::red);
    // Switching quality must leave the scene's fog settings as they were.
    QualitySettings::SetQualityLevel(6);
    EXPECT_EQ(RenderSettings::fogEndDistance(), 250.0f);
    Runtime::Reset();
    EXPECT_FALSE(RenderSettings::fog());
    EXPECT_EQ(RenderSettings::fogMode(), FogMode::ExponentialSquared);
    EXPECT_EQ(RenderSettings::fogEndDistance(), 300.0f);
    EXPECT_EQ(RenderSettings::fogColor(), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(QualitySettings::GetQualityLevel(), QualitySettings::levelCount() - 1);
}

}  // namespace
}  // namespace Engine
