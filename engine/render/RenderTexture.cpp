/*
 * Keeps the size and created flag of an off-screen target and leaves the device work to the
 * functions in Detail. A change of size or a release moves the asset version, which is how the GL
 * side learns that its copy is out of date.
 */
#include "engine/render/RenderTexture.h"

#include "engine/core/Log.h"
#include "engine/render/detail/DeviceAccess.h"

#include <algorithm>

namespace Engine {
namespace {

// Runs in the initialiser list, so the Texture base never receives a size below 1.
int ValidSize(int size, int other) {
    if (size >= 1) return size;
    Log::Error("RenderTexture: invalid size {} x {}, using 1 x 1", size, other);
    return 1;
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits)
    : Texture(ValidSize(width, height), ValidSize(height, width)),
      depth_(depthBits) {
    filter_ = FilterMode::Bilinear;
    wrap_ = TextureWrapMode::Clamp;
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBits) {
    return Detail::TakeTemporary(width, height, depthBits);
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    Detail::GiveBackTemporary(texture);
}

void RenderTexture::SetSize(int width, int height) {
    if (width < 1 || height < 1) {
        Log::Error("RenderTexture \"{}\": cannot resize to {} x {}, keeping {} x {}", name(), width, height, width_,
                   height_);
        return;
    }
    // Asking for the current size leaves the version alone and so avoids a needless rebuild.
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    MarkChanged();
}

// Only sets the flag; no device call is made here.
bool RenderTexture::Create() {
    created_ = true;
    return true;
}

void RenderTexture::Release() {
    created_ = false;
    MarkChanged();
}

std::vector<Color32> RenderTexture::ReadPixels() const {
    std::vector<Color32> pixels;
    if (!Detail::ReadRenderTexture(*this, pixels)) return {};
    // Bottom row first from GL; image order is top row first.
    std::vector<Color32> flipped(pixels.size());
    const auto w = static_cast<std::size_t>(width_);
    // Whole rows are copied to the mirrored position: with height 4, row 0 goes to row 3 and row 1
    // to row 2.
    for (int y = 0; y < height_; ++y)
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * w), w,
                    flipped.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(height_ - 1 - y) * w));
    return flipped;
}

}  // namespace Engine
