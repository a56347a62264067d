/*
 * Loads, saves, shrinks and compares images of four bytes per pixel. File access goes through the
 * stb libraries and reports failure by return value, with the reason in the caller's string when
 * one is given. Downsample and Compare work in memory and leave their inputs unchanged.
 */
#include "engine/render/Image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace Engine {

std::optional<Image> Image::LoadPng(const std::string& path, std::string* error) {
    int w = 0, h = 0, channels = 0;
    // The 4 makes stb_image convert to RGBA whatever the file holds; channels receives the file's
    // own count and is not used.
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!data) {
        if (error) *error = "cannot read image \"" + path + "\": " + (stbi_failure_reason() ? stbi_failure_reason() : "?");
        return std::nullopt;
    }
    Image image;
    image.width = w;
    image.height = h;
    image.pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    std::memcpy(image.pixels.data(), data, image.pixels.size() * 4);
    stbi_image_free(data);
    return image;
}

bool Image::SavePng(const std::string& path, std::string* error) const {
    static_assert(sizeof(Color32) == 4);
    // The writer gets a bare pointer, so the pixel count must match the size or it would read past
    // the vector.
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        if (error) *error = "empty image";
        return false;
    }
    if (!stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4)) {
        if (error) *error = "cannot write \"" + path + "\"";
        return false;
    }
    return true;
}

Image Image::Downsample(int factor) const {
    if (factor <= 1) return *this;
    Image out;
    // Rows and columns that do not fill a block are dropped: width 10 with factor 4 gives 2 and
    // reads columns 0..7.
    out.width = std::max(1, width / factor);
    out.height = std::max(1, height / factor);
    out.pixels.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            int sum[4] = {0, 0, 0, 0};
            int n = 0;
            for (int dy = 0; dy < factor; ++dy) {
                for (int dx = 0; dx < factor; ++dx) {
                    const int sx = x * factor + dx, sy = y * factor + dy;
                    // Happens when the image is smaller than the factor; n then counts the pixels
                    // that exist.
                    if (sx >= width || sy >= height) continue;
                    const Color32 c = At(sx, sy);
                    sum[0] += c.r; sum[1] += c.g; sum[2] += c.b; sum[3] += c.a;
                    ++n;
                }
            }
            // Adding n / 2 rounds to nearest: a sum of 10 over 4 pixels gives 3. The max avoids
            // dividing by zero for an empty image.
            auto avg = [&](int s) { return static_cast<uint8_t>((s + n / 2) / std::max(n, 1)); };
            out.pixels[static_cast<std::size_t>(y) * out.width + x] = Color32(avg(sum[0]), avg(sum[1]), avg(sum[2]), avg(sum[3]));
        }
    }
    return out;
}

ImageDifference Image::Compare(const Image& a, const Image& b, int tolerance) {
    ImageDifference d;
    if (a.width != b.width || a.height != b.height || a.pixels.size() != b.pixels.size()) {
        // The pixel count and mean stay 0 here, so callers must look at sizeMismatch before those.
        d.sizeMismatch = true;
        d.maxChannelDelta = 255;
        return d;
    }
    long long total = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        int worst = 0;
        for (int c = 0; c < 4; ++c) {
            const int delta = std::abs(static_cast<int>(a.pixels[i][c]) - static_cast<int>(b.pixels[i][c]));
            worst = std::max(worst, delta);
            total += delta;
        }
        d.maxChannelDelta = std::max(d.maxChannelDelta, worst);
        // A delta equal to the tolerance still counts as the same.
        if (worst > tolerance) ++d.differingPixels;
    }
    d.meanChannelDelta = a.pixels.empty() ? 0.0 : static_cast<double>(total) / (static_cast<double>(a.pixels.size()) * 4.0);
    return d;
}

}  // namespace Engine
