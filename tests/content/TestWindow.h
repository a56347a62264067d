#pragma once
// A hidden window for a content test, and the next frame drawn in it as an image.
#include "engine/render/Image.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Window.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <unistd.h>

namespace ContentTesting {

// Needs SDL_VIDEODRIVER=offscreen (or a display) and Mesa's llvmpipe.
inline bool OpenHiddenWindow(int width = 1280, int height = 720) {
    Engine::WindowSettings settings;
    settings.width = width;
    settings.height = height;
    settings.hidden = true;
    return Engine::Window::Open(settings);
}

// Empty when nothing could be written.
// The file is the process's own: test programs run side by side in one folder.
inline std::optional<Engine::Image> CaptureNextFrame(const std::function<void()>& step, const std::string& name) {
    const std::string file = name + "-" + std::to_string(::getpid()) + ".png";
    const std::string path = (std::filesystem::temp_directory_path() / file).string();
    bool written = false;
    Engine::ScreenCapture::CaptureScreenshot(path, 1, [&](bool ok, const std::string&) { written = ok; });
    step();
    if (!written) return std::nullopt;
    auto image = Engine::Image::LoadPng(path);
    std::filesystem::remove(path);
    return image;
}

}  // namespace ContentTesting
