/*
 * Passes the request, with its callback moved along, to the render system's single instance, so
 * nothing is captured inside this call.
 */
#include "engine/render/ScreenCapture.h"

#include "engine/render/detail/RenderSystem.h"

namespace Engine {

void ScreenCapture::CaptureScreenshot(const std::string& path, int superSize,
                                      std::function<void(bool ok, const std::string& path)> done) {
    Detail::RenderSystem::Get().RequestScreenshot(path, superSize, std::move(done));
}

}  // namespace Engine
