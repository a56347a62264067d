/*
 * Keeps texture pixels in a CPU array and reports changes through MarkChanged for the asset and
 * pixelVersion_ for the pixel data. SetPixel, SetPixels, SetPixels32, Fill and ReadPixels touch
 * the array without raising the version, so callers edit freely and then call Apply once;
 * Reinitialize calls Apply itself. pixels_ must hold width_ times height_ entries, since the
 * indexing relies on it. Small one-colour textures are built on first request and then shared.
 */
#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/detail/DeviceAccess.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

int ValidSize(int size, const char* what, int other) {
    if (size >= 1) return size;
    Log::Error("{}: invalid size {} x {}, using 1 x 1", what, size, other);
    return 1;
}

std::shared_ptr<Texture2D> Solid(const char* name, Color32 color) {
    auto t = std::make_shared<Texture2D>(4, 4, false);
    t->SetName(name);
    t->Fill(color);
    t->Apply();
    return t;
}

}  // namespace

Vector2 Texture::texelSize() const { return Vector2(1.0f / static_cast<float>(width_), 1.0f / static_cast<float>(height_)); }

// pixelVersion_ stays as it is, so a sampler change can be told from a pixel change.
void Texture::SetFilterMode(FilterMode mode) {
    filter_ = mode;
    MarkChanged();
}

void Texture::SetWrapMode(TextureWrapMode mode) {
    wrap_ = mode;
    MarkChanged();
}

// The array is sized from width_ and height_, which the base has by then raised to at least 1; a
// raw width of -1 cast to size_t would ask for a huge allocation.
Texture2D::Texture2D(int width, int height, bool mipChain)
    : Texture(ValidSize(width, "Texture2D", height), ValidSize(height, "Texture2D", width)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Color32(255, 255, 255, 255)),
      mipmaps_(mipChain) {}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y) * width_ + x] = Color32(color);
}

// Clamps to the edge texels whatever the wrap mode; GetPixelBilinear relies on this for neighbours
// outside the image.
Color Texture2D::GetPixel(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return Color(pixels_[static_cast<std::size_t>(y) * width_ + x]);
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    // Texel centres sit at half steps, hence the 0.5. With width 4, u = 0.5 gives fx = 1.5, an
    // even mix of texels 1 and 2. u = 0 gives fx = -0.5, and floor makes x0 = -1 with tx = 0.5,
    // where a plain cast would give 0 and a negative weight.
    const float fx = u * static_cast<float>(width_) - 0.5f;
    const float fy = v * static_cast<float>(height_) - 0.5f;
    const int x0 = static_cast<int>(std::floor(fx));
    const int y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - static_cast<float>(x0);
    const float ty = fy - static_cast<float>(y0);
    const Color a = Color::Lerp(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
    const Color b = Color::Lerp(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
    return Color::Lerp(a, b, ty);
}

void Texture2D::SetPixels(std::span<const Color> colors) {
    if (colors.size() != pixels_.size()) {
        Log::Error("Texture2D \"{}\": SetPixels got {} colours for {} texels", name(), colors.size(), pixels_.size());
        return;
    }
    for (std::size_t i = 0; i < colors.size(); ++i) pixels_[i] = Color32(colors[i]);
}

std::vector<Color> Texture2D::GetPixels() const {
    std::vector<Color> out;
    out.reserve(pixels_.size());
    for (const auto& p : pixels_) out.emplace_back(p);
    return out;
}

void Texture2D::SetPixels32(std::span<const Color32> colors) {
    if (colors.size() != pixels_.size()) {
        Log::Error("Texture2D \"{}\": SetPixels32 got {} colours for {} texels", name(), colors.size(), pixels_.size());
        return;
    }
    std::copy(colors.begin(), colors.end(), pixels_.begin());
}

void Texture2D::Fill(const Color32& color) { std::fill(pixels_.begin(), pixels_.end(), color); }

void Texture2D::Apply(bool updateMipmaps) {
    // Clearing mipmaps_ lasts: a later Apply(true) does not set it again.
    if (!updateMipmaps) mipmaps_ = false;
    ++pixelVersion_;
    MarkChanged();
}

bool Texture2D::Reinitialize(int width, int height) {
    if (width < 1 || height < 1) {
        Log::Error("Texture2D \"{}\": cannot resize to {} x {}", name(), width, height);
        return false;
    }
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Color32(255, 255, 255, 255));
    Apply();
    return true;
}

bool Texture2D::ReadPixels(const RenderTexture& source) {
    std::vector<Color32> pixels;
    // Reads into a local array so that a failure cannot leave size and pixels out of step. Apply
    // is left to the caller.
    if (!Detail::ReadRenderTexture(source, pixels)) return false;
    width_ = source.width();
    height_ = source.height();
    pixels_ = std::move(pixels);
    return true;
}

const std::shared_ptr<Texture2D>& Texture2D::whiteTexture() {
    static const auto t = Solid("white", Color32(255, 255, 255, 255));
    return t;
}
const std::shared_ptr<Texture2D>& Texture2D::blackTexture() {
    static const auto t = Solid("black", Color32(0, 0, 0, 255));
    return t;
}
const std::shared_ptr<Texture2D>& Texture2D::grayTexture() {
    static const auto t = Solid("grey", Color32(128, 128, 128, 255));
    return t;
}
const std::shared_ptr<Texture2D>& Texture2D::normalTexture() {
    // Unpacked as value * 2 - 1, 128 is about 0 and 255 is 1, which gives the normal (0, 0, 1) of
    // a flat surface.
    static const auto t = Solid("bump", Color32(128, 128, 255, 255));
    return t;
}
const std::shared_ptr<Texture2D>& Texture2D::magentaTexture() {
    static const auto t = Solid("missing", Color32(255, 0, 255, 255));
    return t;
}

}  // namespace Engine
