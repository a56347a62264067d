#pragma once
// CPU-built world-space geometry: line strips facing the camera or an axis, camera-facing particle quads,
// sprite quads and text quads. Each appends to the given vertex and index lists.
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/render/detail/GlBackend.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace Engine {
class Font;
}

namespace Engine::Detail {

enum class StripTextureMode { Stretch = 0, Tile = 1, DistributePerSegment = 2, RepeatPerSegment = 3 };

struct StripStyle {
    std::function<float(float)> width;   // full width at t (0 at the first point, 1 at the last)
    std::function<Color(float)> color;
    StripTextureMode textureMode = StripTextureMode::Stretch;
    bool faceCamera = true;              // else the strip lies across `faceNormal`
    Vector3 cameraPosition;
    Vector3 faceNormal = Vector3::back;
    bool loop = false;
};

// t of each point: its index share (lines) or given explicitly (trails, by age).
void BuildStrip(std::span<const Vector3> points, std::span<const float> t, const StripStyle& style,
                std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices);

struct QuadCorners {
    Vector3 corners[4];  // bottom-left, bottom-right, top-right, top-left
    Vector4 uv;          // xMin, yMin, xMax, yMax
    Color32 color;
};
void AppendQuad(const QuadCorners& quad, std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices);

// A quad centred at `centre` facing the camera (right and up are the camera's axes), turned by `rotation` degrees.
void AppendBillboard(const Vector3& centre, float size, float rotationDegrees, const Vector3& right, const Vector3& up,
                     const Color32& color, std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices);

enum class TextAnchorPoint { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class TextAlign { Left, Center, Right };

// Lays text out in the local XY plane (x right, y up, one pixel = `unitsPerPixel`), then transforms it.
void BuildText(const Font& font, std::string_view utf8, float unitsPerPixel, float lineSpacing, TextAnchorPoint anchor,
               TextAlign align, const Matrix4x4& localToWorld, const Color32& color, std::vector<Vertex>& vertices,
               std::vector<std::uint32_t>& indices);

}  // namespace Engine::Detail
