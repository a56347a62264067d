/*
 * Fills textures texel by texel from small formulas and keeps a table of named textures. Each
 * generator takes a new texture from Make, writes every texel with SetPixel and finishes with one
 * Apply; it reads the size back from the texture instead of trusting its arguments. Generators do
 * not add their results to the table: a caller does that through Register, and Get and Has look
 * names up there. The table has no lock, so a Register call must not overlap with other uses of
 * it.
 */
#include "engine/render/GeneratedTextures.h"

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

namespace Engine::GeneratedTextures {
namespace {

// The static is built on first use, so registering from another file's static initialiser works in
// any order. std::less<> lets find take a string_view without building a std::string.
std::map<std::string, std::shared_ptr<Texture2D>, std::less<>>& Registry() {
    static std::map<std::string, std::shared_ptr<Texture2D>, std::less<>> registry;
    return registry;
}

std::shared_ptr<Texture2D> Make(int w, int h, const char* name) {
    auto t = std::make_shared<Texture2D>(w, h, true);
    t->SetName(name);
    return t;
}

// Integer hash noise, the same on every platform.
float Hash(int x, int y, int seed) {
    // Unsigned arithmetic wraps on overflow, where signed overflow would be undefined.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // A float holds 24 bits exactly, so the result covers 0..1 with both ends included.
    return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0xFFFFFF);
}

}  // namespace

std::shared_ptr<Texture2D> Checker(int size, int cells, const Color& a, const Color& b) {
    auto t = Make(size, size, "Checker");
    cells = cells < 1 ? 1 : cells;
    // Integer division gives the cell index: with width 8 and 2 cells, x 0..3 is column 0 and 4..7
    // is column 1. An even column plus row takes a, an odd one b.
    for (int y = 0; y < t->height(); ++y)
        for (int x = 0; x < t->width(); ++x)
            t->SetPixel(x, y, ((x * cells / t->width()) + (y * cells / t->height())) % 2 == 0 ? a : b);
    t->Apply();
    return t;
}

std::shared_ptr<Texture2D> SoftCircle(int size, float hardness) {
    auto t = Make(size, size, "SoftCircle");
    // Stays below 1 because the falloff divides by 1 - hardness.
    hardness = Mathf::Clamp(hardness, 0.0f, 0.99f);
    const float c = static_cast<float>(t->width()) * 0.5f;
    for (int y = 0; y < t->height(); ++y) {
        for (int x = 0; x < t->width(); ++x) {
            // Measured from the texel centre in units of the half size: with width 4, c is 2 and x
            // = 0 gives -0.75.
            const float dx = (static_cast<float>(x) + 0.5f - c) / c;
            const float dy = (static_cast<float>(y) + 0.5f - c) / c;
            const float r = std::sqrt(dx * dx + dy * dy);
            // Falls from 1 at r = hardness to 0 at the rim: with hardness 0.5, r = 0.75 gives 0.5.
            const float alpha = Mathf::Clamp01((1.0f - r) / (1.0f - hardness));
            // The cubic flattens the ramp at both ends, so no visible edge shows where the fade
            // starts or stops; 0.25 becomes about 0.16.
            t->SetPixel(x, y, Color(1, 1, 1, alpha * alpha * (3.0f - 2.0f * alpha)));
        }
    }
    t->SetWrapMode(TextureWrapMode::Clamp);
    t->Apply();
    return t;
}

std::shared_ptr<Texture2D> Ring(int size, float innerRadius) {
    auto t = Make(size, size, "Ring");
    innerRadius = Mathf::Clamp(innerRadius, 0.0f, 0.98f);
    const float c = static_cast<float>(t->width()) * 0.5f;
    const float pixel = 1.0f / c;
    for (int y = 0; y < t->height(); ++y) {
        for (int x = 0; x < t->width(); ++x) {
            const float dx = (static_cast<float>(x) + 0.5f - c) / c;
            const float dy = (static_cast<float>(y) + 0.5f - c) / c;
            const float r = std::sqrt(dx * dx + dy * dy);
            // One texel of fade on either edge, and none touching the border (clamped sampling stays clear).
            const float outer = Mathf::Clamp01((1.0f - pixel - r) / pixel);
            const float inner = Mathf::Clamp01((r - innerRadius) / pixel);
            // The smaller ramp wins, so both edges fade. With size 64 a texel is 1/32: outer is
            // full up to r = 30/32 and reaches 0 at 31/32.
            t->SetPixel(x, y, Color(1, 1, 1, std::min(outer, inner)));
        }
    }
    t->SetWrapMode(TextureWrapMode::Clamp);
    t->Apply();
    return t;
}

std::shared_ptr<Texture2D> Gradient(int width, int height, const Color& bottom, const Color& top) {
    auto t = Make(width, height, "Gradient");
    for (int y = 0; y < t->height(); ++y) {
        // Dividing by height - 1 puts k at exactly 0 in the first row and 1 in the last; a single
        // row would divide by zero and takes bottom.
        const float k = t->height() > 1 ? static_cast<float>(y) / static_cast<float>(t->height() - 1) : 0.0f;
        for (int x = 0; x < t->width(); ++x) t->SetPixel(x, y, Color::Lerp(bottom, top, k));
    }
    t->SetWrapMode(TextureWrapMode::Clamp);
    t->Apply();
    return t;
}

std::shared_ptr<Texture2D> Noise(int size, int seed, float scale) {
    auto t = Make(size, size, "Noise");
    const float s = scale > 0 ? scale : 1.0f;
    // Lattice points wrap at this period, so a whole scale makes the texture tile: with scale 8,
    // column 8 reads the value of column 0. A scale below 1 gives period 0, which skips the
    // modulo.
    const int period = static_cast<int>(s);
    for (int y = 0; y < t->height(); ++y) {
        for (int x = 0; x < t->width(); ++x) {
            const float fx = static_cast<float>(x) / static_cast<float>(t->width()) * s;
            const float fy = static_cast<float>(y) / static_cast<float>(t->height()) * s;
            const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
            // Eased weights hide the creases plain linear blending would leave along the lattice
            // lines.
            const float tx = Mathf::SmoothStep(0, 1, fx - static_cast<float>(ix));
            const float ty = Mathf::SmoothStep(0, 1, fy - static_cast<float>(iy));
            auto at = [&](int px, int py) { return Hash(period > 0 ? px % period : px, period > 0 ? py % period : py, seed); };
            const float v = Mathf::Lerp(Mathf::Lerp(at(ix, iy), at(ix + 1, iy), tx),
                                        Mathf::Lerp(at(ix, iy + 1), at(ix + 1, iy + 1), tx), ty);
            t->SetPixel(x, y, Color(v, v, v, 1));
        }
    }
    t->Apply();
    return t;
}

std::shared_ptr<Texture2D> Stripes(int size, int count, const Color& a, const Color& b) {
    auto t = Make(size, size, "Stripes");
    count = count < 1 ? 1 : count;
    // count is the number of a and b pairs: with height 8 and count 2, rows 0..1 are a, 2..3 b,
    // 4..5 a and 6..7 b.
    for (int y = 0; y < t->height(); ++y)
        for (int x = 0; x < t->width(); ++x) t->SetPixel(x, y, (y * count * 2 / t->height()) % 2 == 0 ? a : b);
    t->Apply();
    return t;
}

std::shared_ptr<Texture2D> Windows(int size, int columns, int rows, const Color& wall, const Color& glass) {
    auto t = Make(size, size, "Windows");
    columns = columns < 1 ? 1 : columns;
    rows = rows < 1 ? 1 : rows;
    for (int y = 0; y < t->height(); ++y) {
        for (int x = 0; x < t->width(); ++x) {
            const float u = static_cast<float>(x * columns) / static_cast<float>(t->width());
            const float v = static_cast<float>(y * rows) / static_cast<float>(t->height());
            // The fraction is the place inside one cell: with width 64 and 4 columns, x = 8 gives
            // u = 0.5, the middle of the first window.
            const float fu = u - std::floor(u), fv = v - std::floor(v);
            const bool window = fu > 0.2f && fu < 0.8f && fv > 0.25f && fv < 0.8f;
            t->SetPixel(x, y, window ? glass : wall);
        }
    }
    t->Apply();
    return t;
}

// Null is refused, so a name found in the table has a texture behind it. Registering a name again
// replaces the entry, while holders of the earlier texture keep it alive.
void Register(std::string name, std::shared_ptr<Texture2D> texture) {
    if (!texture) {
        Log::Error("GeneratedTextures: \"{}\" registered without a texture", name);
        return;
    }
    // Has to come before the next line, which moves both name and texture away.
    texture->SetName(name);
    Registry()[std::move(name)] = std::move(texture);
}

std::shared_ptr<Texture2D> Get(std::string_view name) {
    auto& registry = Registry();
    auto it = registry.find(name);
    if (it == registry.end()) {
        Log::Error("Texture \"{}\" is missing; drawing it magenta", name);
        return Texture2D::magentaTexture();
    }
    return it->second;
}

bool Has(std::string_view name) { return Registry().find(name) != Registry().end(); }

}  // namespace Engine::GeneratedTextures
