#pragma once
// What the drawn content tests share: a hidden window of the size they draw at, and the next frame written
// to a PNG in the test's working directory (kept there for a person to look at) and read back.
#include "engine/render/Image.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace DrawnFrames {

inline ::testing::AssertionResult OpenWindow(int width, int height) {
    Engine::WindowSettings settings;
    settings.width = width;
    settings.height = height;
    settings.hidden = true;
    if (Engine::Window::Open(settings)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "needs SDL_VIDEODRIVER=offscreen (or a display) and Mesa's llvmpipe";
}

// step runs one frame of the test world (the frame that is written).
inline std::optional<Engine::Image> Capture(const std::string& file, const std::function<void()>& step,
                                            std::string* pathOut = nullptr) {
    const std::string path = (std::filesystem::current_path() / file).string();
    if (pathOut) *pathOut = path;
    bool written = false;
    Engine::ScreenCapture::CaptureScreenshot(path, 1, [&](bool ok, const std::string&) { written = ok; });
    step();
    if (!written) return std::nullopt;
    return Engine::Image::LoadPng(path);
}

}  // namespace DrawnFrames
