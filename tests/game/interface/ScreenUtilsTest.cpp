// Sizes against the reference screen: 1 on 1920 × 1080; the density ratio is 1 when the device reports none.
#include "game/interface/ScreenUtils.h"
#include "tests/support/TestWorld.h"

#include "engine/core/Screen.h"

#include <gtest/gtest.h>

using Game::UI::ScreenUtils;

namespace {

// Sets a display size or density on the engine's screen and reads the resulting ratio straight
// back from ScreenUtils, with no objects or frames involved.
class ScreenUtilsTest : public Engine::Testing::TestWorld {};

TEST_F(ScreenUtilsTest, RatiosAgainstTheReferenceScreen) {
    Engine::Screen::SetDisplaySize(ScreenUtils::EthalonWidth, ScreenUtils::EthalonHeight);
    EXPECT_FLOAT_EQ(ScreenUtils::ScaleRatio(), 1.0f);
    Engine::Screen::SetDisplaySize(1280, 720);
    // Width plus height is compared: 1280 + 720 = 2000 against 1920 + 1080 = 3000, about 0.667.
    EXPECT_FLOAT_EQ(ScreenUtils::ScaleRatio(), 2000.0f / 3000.0f);
    const struct {
        float dpi, ratio;
    } densities[] = {{0.0f, 1.0f}, {160.0f, 1.0f}, {320.0f, 2.0f}, {480.0f, 3.0f}};
    // 160 dpi counts as 1, so 480 gives 480 / 160 = 3; an unreported 0 gives 1, not a ratio of 0.
    for (const auto& d : densities) {
        Engine::Screen::SetDpi(d.dpi);
        EXPECT_FLOAT_EQ(ScreenUtils::DpxRatio(), d.ratio) << d.dpi;
    }
}

}  // namespace
