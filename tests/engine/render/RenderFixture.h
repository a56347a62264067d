#pragma once
// A test world with an offscreen window, and helpers to read what was drawn.
#include "engine/render/Image.h"
#include "engine/render/Window.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace Engine::Testing {

class RenderTest : public TestWorld {
protected:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 240;

    void SetUp() override;
    // Renders one frame and returns it (top row first).
    Image CaptureFrame(int superSize = 1);
    // Compares with tests/data/render/<name>.png; on a mismatch (or a missing golden file) writes the frame to
    // render-output/<name>.png in the working directory and fails.
    void ExpectMatchesGolden(const Image& frame, const std::string& name, int tolerance = 6, double maxShare = 0.002);
    static std::string OutputPath(const std::string& file);
};

// Channel-wise comparison with a tolerance, for pixel checks.
::testing::AssertionResult ColorNear(const Color32& actual, const Color32& expected, int tolerance = 8);

}  // namespace Engine::Testing
