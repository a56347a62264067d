#pragma once
// Screenshots to PNG. The next rendered frame (cameras and interface) is written at superSize times the back
// buffer's size; `done` (optional) learns whether it worked. Without a window the request fails with an error
// in the log at the next frame.
#include <functional>
#include <string>

namespace Engine {

class ScreenCapture {
public:
    static void CaptureScreenshot(const std::string& path, int superSize = 1,
                                  std::function<void(bool ok, const std::string& path)> done = {});
};

}  // namespace Engine
