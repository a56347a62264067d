#pragma once
// A plain OpenGL 3.3 program that draws lit boxes the way a hand-written renderer would: its own SDL window
// and context, one static instance buffer (matrix and colour per box), one instanced call per frame, one
// clear, straight into the window. The render benchmark runs it beside the engine on the same boxes.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Peers {

struct RawBox {
    std::array<float, 16> model;  // column-major object-to-world
    std::array<float, 4> color;
};

struct RawBoxScene {
    int width = 960;
    int height = 540;
    std::array<float, 16> viewProj{};  // column-major, clip = viewProj * world
    std::array<float, 4> clearColor{0, 0, 0, 1};
    std::array<float, 3> ambient{0.2f, 0.2f, 0.2f};
    std::array<float, 3> toLight{0, 1, 0};  // unit vector towards the light
    std::array<float, 3> lightColor{1, 1, 1};
    std::vector<RawBox> boxes;
};

class RawBoxes {
public:
    RawBoxes() = default;
    ~RawBoxes();
    RawBoxes(const RawBoxes&) = delete;
    RawBoxes& operator=(const RawBoxes&) = delete;

    // Opens the window and uploads everything; false with `error` set when there is no GL 3.3.
    bool Open(const RawBoxScene& scene, std::string& error);
    // Draws one frame and waits until the GPU has finished it.
    void Frame();
    // A frame drawn and read back, bottom row first, RGBA.
    std::vector<std::uint8_t> ReadPixels() const;
    void Close();

private:
    void Draw() const;
    void* window_ = nullptr;
    void* context_ = nullptr;
    unsigned program_ = 0, vao_ = 0, vbo_ = 0, ibo_ = 0, instances_ = 0;
    int width_ = 0, height_ = 0, boxCount_ = 0;
    std::array<float, 4> clear_{};
};

}  // namespace Peers
