#pragma once
// Plain RGBA images (top row first, the order of image files): PNG writing for screenshots, reading and
// comparison for render tests.
#include "engine/math/Color.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

struct ImageDifference {
    int maxChannelDelta = 0;    // largest difference of one channel, 0..255
    double meanChannelDelta = 0;
    int differingPixels = 0;    // pixels with any channel differing by more than the tolerance
    bool sizeMismatch = false;
};

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    static std::optional<Image> LoadPng(const std::string& path, std::string* error = nullptr);
    bool SavePng(const std::string& path, std::string* error = nullptr) const;
    Color32 At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    // Box-filters down by an integer factor (used for super-sampled screenshots).
    Image Downsample(int factor) const;
    static ImageDifference Compare(const Image& a, const Image& b, int tolerance);
};

}  // namespace Engine
