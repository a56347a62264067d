/*
 * Opens a hidden window for a render test, turns a drawn frame into an Image by way of a PNG
 * screenshot, and compares Images with golden files or single pixels with expected colours. SetUp
 * has to succeed first, since a capture needs the window. CaptureFrame's result then goes to
 * ExpectMatchesGolden, which leaves a rejected frame in render-output to be looked at, or to
 * ColorNear one pixel at a time.
 */
#include "tests/engine/render/RenderFixture.h"

#include "engine/render/ScreenCapture.h"

#include <filesystem>
#include <sstream>

namespace Engine::Testing {

void RenderTest::SetUp() {
    TestWorld::SetUp();
    WindowSettings settings;
    settings.title = "render test";
    settings.width = kWidth;
    settings.height = kHeight;
    settings.hidden = true;
    ASSERT_TRUE(Window::Open(settings)) << "needs SDL_VIDEODRIVER=offscreen (or a display) and Mesa's llvmpipe";
}

std::string RenderTest::OutputPath(const std::string& file) {
    std::filesystem::create_directories("render-output");
    return (std::filesystem::current_path() / "render-output" / file).string();
}

Image RenderTest::CaptureFrame(int superSize) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string path = OutputPath(std::string(info->test_suite_name()) + "." + info->name() + ".last.png");
    // The callback holds this local by reference, so it has to run inside Step(1), before the
    // function returns.
    bool written = false;
    ScreenCapture::CaptureScreenshot(path, superSize, [&](bool ok, const std::string&) { written = ok; });
    Step(1);
    EXPECT_TRUE(written);
    auto image = Image::LoadPng(path);
    EXPECT_TRUE(image.has_value());
    // Without this, a later capture in the same test that failed to write would load the previous
    // picture, since both use the same path.
    std::filesystem::remove(path);
    return image ? *image : Image{};
}

void RenderTest::ExpectMatchesGolden(const Image& frame, const std::string& name, int tolerance, double maxShare) {
    const std::string goldenPath = std::string(SUPERHERO_TEST_DATA_DIR) + "/render/" + name + ".png";
    std::string error;
    const auto golden = Image::LoadPng(goldenPath, &error);
    const std::string out = OutputPath(name + ".png");
    if (!golden) {
        frame.SavePng(out);
        ADD_FAILURE() << "no golden image " << goldenPath << " (" << error << "); this frame is in " << out;
        return;
    }
    const ImageDifference d = Image::Compare(frame, *golden, tolerance);
    // An empty frame counts as wholly different, which also avoids dividing by zero. At 320 x 240
    // the default share of 0.002 is 153.6 pixels: 153 may differ, 154 fail.
    const double share = frame.pixels.empty() ? 1.0 : static_cast<double>(d.differingPixels) / static_cast<double>(frame.pixels.size());
    if (d.sizeMismatch || share > maxShare) {
        frame.SavePng(out);
        ADD_FAILURE() << name << ": " << d.differingPixels << " pixels differ by more than " << tolerance
                      << " (largest " << d.maxChannelDelta << ", mean " << d.meanChannelDelta
                      << (d.sizeMismatch ? ", size differs" : "") << "); this frame is in " << out;
    }
}

::testing::AssertionResult ColorNear(const Color32& actual, const Color32& expected, int tolerance) {
    for (int c = 0; c < 4; ++c) {
        if (std::abs(static_cast<int>(actual[c]) - static_cast<int>(expected[c])) > tolerance) {
            return ::testing::AssertionFailure() << actual.ToString() << " is not within " << tolerance << " of "
                                                 << expected.ToString();
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace Engine::Testing
