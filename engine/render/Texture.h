#pragma once
// Textures kept on the CPU side (RGBA, 8 bits a channel) and uploaded by the renderer when they change.
// Nothing in the game loads image files: every texture is generated (see GeneratedTextures.h).
#include "engine/math/Color.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/RenderAsset.h"

#include <memory>
#include <span>
#include <vector>

namespace Engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp, Mirror };

class Texture : public RenderAsset {
public:
    int width() const { return width_; }
    int height() const { return height_; }
    Vector2 texelSize() const;
    FilterMode filterMode() const { return filter_; }
    void SetFilterMode(FilterMode mode);
    TextureWrapMode wrapMode() const { return wrap_; }
    void SetWrapMode(TextureWrapMode mode);
    virtual bool isRenderTexture() const { return false; }

protected:
    Texture(int width, int height) : width_(width), height_(height) {}
    int width_;
    int height_;
    FilterMode filter_ = FilterMode::Bilinear;
    TextureWrapMode wrap_ = TextureWrapMode::Repeat;
};

class RenderTexture;

class Texture2D : public Texture {
public:
    // A size below 1 logs an error and makes a 1 x 1 texture. New textures are opaque white.
    Texture2D(int width, int height, bool mipChain = true);

    void SetPixel(int x, int y, const Color& color);  // (0, 0) is the bottom-left texel, where uv (0, 0) samples
    Color GetPixel(int x, int y) const;
    Color GetPixelBilinear(float u, float v) const;
    void SetPixels(std::span<const Color> colors);
    std::vector<Color> GetPixels() const;
    void SetPixels32(std::span<const Color32> colors);
    const std::vector<Color32>& GetPixels32() const { return pixels_; }
    void Fill(const Color32& color);
    // Pixel changes reach the GPU only after Apply: one upload for any number of changes.
    void Apply(bool updateMipmaps = true);
    bool Reinitialize(int width, int height);
    bool mipmaps() const { return mipmaps_; }
    std::uint64_t pixelVersion() const { return pixelVersion_; }
    // Copies a render texture's current contents (bottom row first). Without a GL device the texture is left
    // unchanged and false is returned.
    bool ReadPixels(const RenderTexture& source);

    static const std::shared_ptr<Texture2D>& whiteTexture();
    static const std::shared_ptr<Texture2D>& blackTexture();
    static const std::shared_ptr<Texture2D>& grayTexture();
    static const std::shared_ptr<Texture2D>& normalTexture();
    // Shown wherever a texture is missing.
    static const std::shared_ptr<Texture2D>& magentaTexture();

private:
    std::vector<Color32> pixels_;  // bottom row first
    bool mipmaps_;
    std::uint64_t pixelVersion_ = 1;
};

}  // namespace Engine
