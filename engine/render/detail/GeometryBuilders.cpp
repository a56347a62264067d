/*
 * Appends ready-to-draw triangles to vertex and index lists that the caller owns, without touching
 * what those lists already hold. Strips emit a pair of vertices per point and join neighbouring
 * pairs; billboards and text glyphs are reduced to four corners and share one quad routine.
 * Indices are absolute within the list, so several shapes can be built one after another into the
 * same buffers.
 */
#include "engine/render/detail/GeometryBuilders.h"

#include "engine/render/Font.h"

#include <cmath>

namespace Engine::Detail {
namespace {

Vertex MakeVertex(const Vector3& p, const Vector3& n, float u, float v, const Color32& c) {
    Vertex out{};
    out.position[0] = p.x; out.position[1] = p.y; out.position[2] = p.z;
    out.normal[0] = n.x; out.normal[1] = n.y; out.normal[2] = n.z;
    out.uv[0] = u; out.uv[1] = v;
    out.color = c;
    return out;
}

}  // namespace

// Places two vertices across the strip at each point, half a width to either side, then fills the
// gaps between pairs with quads. Fewer than two points add nothing, and a loop of two points is
// treated as an open line.
void BuildStrip(std::span<const Vector3> points, std::span<const float> t, const StripStyle& style,
                std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices) {
    const std::size_t n = points.size();
    if (n < 2) return;
    const bool loop = style.loop && n > 2;
    // Running length for the texture coordinate.
    std::vector<float> along(n + 1, 0.0f);
    for (std::size_t i = 1; i < n; ++i) along[i] = along[i - 1] + Vector3::Distance(points[i - 1], points[i]);
    along[n] = along[n - 1] + (loop ? Vector3::Distance(points[n - 1], points[0]) : 0.0f);
    // A strip whose points coincide has length 0; dividing by 1 instead keeps the stretched u
    // finite.
    const float total = along[loop ? n : n - 1] > 0 ? along[loop ? n : n - 1] : 1.0f;

    const auto base = static_cast<std::uint32_t>(vertices.size());
    // A loop emits its first point a second time, because the seam needs another u there: 4 points
    // give 5 pairs and 4 quads.
    const std::size_t count = loop ? n + 1 : n;
    Vector3 lastSide = Vector3::right;
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t i = k % n;
        const Vector3& p = points[i];
        Vector3 tangent;
        if (loop) {
            // Adding n before subtracting 1 keeps the unsigned index from wrapping below zero at
            // the first point.
            tangent = points[(i + 1) % n] - points[(i + n - 1) % n];
        } else if (i == 0) {
            tangent = points[1] - points[0];
        } else if (i == n - 1) {
            tangent = points[n - 1] - points[n - 2];
        } else {
            // Both directions are normalised first, so a long segment does not outweigh a short
            // one at the bend.
            tangent = (points[i + 1] - points[i]).normalized() + (points[i] - points[i - 1]).normalized();
        }
        const Vector3 facing = style.faceCamera ? (style.cameraPosition - p) : -style.faceNormal;
        Vector3 side = Vector3::Cross(tangent, facing);
        // The cross product vanishes when points repeat or the strip runs straight towards the
        // viewer. Reusing the previous side keeps the width from collapsing there.
        if (side.sqrMagnitude() < 1e-12f) side = lastSide;
        side = side.normalized();
        lastSide = side;
        // The closing pair of a loop has k == n and i == 0, so it needs t = 1 set by hand. Given
        // values count only if there is one per point; else point 1 of 5 gets 0.25.
        const float ti = k == n ? 1.0f : (t.size() == n ? t[i] : static_cast<float>(i) / static_cast<float>(n - 1));
        const float half = style.width ? style.width(ti) * 0.5f : 0.5f;
        const Color32 c = style.color ? Color32(style.color(ti)) : Color32(255, 255, 255, 255);
        float u = 0;
        switch (style.textureMode) {
            case StripTextureMode::Stretch: u = along[k] / total; break;
            case StripTextureMode::Tile: u = along[k]; break;
            case StripTextureMode::DistributePerSegment: u = static_cast<float>(k) / static_cast<float>(count - 1); break;
            case StripTextureMode::RepeatPerSegment: u = static_cast<float>(k); break;
        }
        const Vector3 normal = facing.normalized();
        vertices.push_back(MakeVertex(p - side * half, normal, u, 0.0f, c));
        vertices.push_back(MakeVertex(p + side * half, normal, u, 1.0f, c));
    }
    for (std::uint32_t k = 0; k + 1 < count; ++k) {
        const std::uint32_t a = base + k * 2;
        // Pair k starts at vertex 2k, so the first quad of an empty list is made of triangles 0,
        // 1, 3 and 0, 3, 2.
        indices.insert(indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
}

void AppendQuad(const QuadCorners& q, std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    // Left edge crossed with bottom edge: a quad with x right and y up gets the normal (0, 0, -1),
    // towards a viewer looking along +z.
    const Vector3 normal = Vector3::Cross(q.corners[3] - q.corners[0], q.corners[1] - q.corners[0]).normalized();
    vertices.push_back(MakeVertex(q.corners[0], normal, q.uv.x, q.uv.y, q.color));
    vertices.push_back(MakeVertex(q.corners[1], normal, q.uv.z, q.uv.y, q.color));
    vertices.push_back(MakeVertex(q.corners[2], normal, q.uv.z, q.uv.w, q.color));
    vertices.push_back(MakeVertex(q.corners[3], normal, q.uv.x, q.uv.w, q.color));
    // Clockwise seen from the front (bottom-left, top-left, top-right...).
    indices.insert(indices.end(), {base, base + 3, base + 2, base, base + 2, base + 1});
}

void AppendBillboard(const Vector3& centre, float size, float rotationDegrees, const Vector3& right, const Vector3& up,
                     const Color32& color, std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices) {
    const float h = size * 0.5f;
    Vector3 r = right * h, u = up * h;
    if (rotationDegrees != 0.0f) {
        const float a = rotationDegrees * 0.017453292f;
        const float c = std::cos(a), s = std::sin(a);
        // Both new axes must come from the old pair, hence the temporaries. At 90 degrees right
        // becomes up and up becomes minus right, a counter-clockwise turn.
        const Vector3 r2 = r * c + u * s;
        const Vector3 u2 = u * c - r * s;
        r = r2;
        u = u2;
    }
    QuadCorners q{{centre - r - u, centre + r - u, centre + r + u, centre - r + u}, Vector4(0, 0, 1, 1), color};
    AppendQuad(q, vertices, indices);
}

// Works in two passes, since the anchor and the alignment need the widths of the lines before the
// first glyph can be placed. Positions stay in pixels until the final transform.
void BuildText(const Font& font, std::string_view utf8, float unitsPerPixel, float lineSpacing, TextAnchorPoint anchor,
               TextAlign align, const Matrix4x4& localToWorld, const Color32& color, std::vector<Vertex>& vertices,
               std::vector<std::uint32_t>& indices) {
    const std::u32string text = Font::Decode(utf8);
    // Split into lines and measure them.
    std::vector<std::pair<std::size_t, std::size_t>> lines;
    std::vector<float> widths;
    std::size_t start = 0;
    // Running one step past the end closes the last line. "a\nb" gives the ranges 0-1 and 2-3
    // without the newline; a trailing newline adds an empty line that still counts for the height.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == U'\n') {
            float w = 0;
            for (std::size_t k = start; k < i; ++k) w += font.Glyph(text[k]).advance;
            lines.emplace_back(start, i);
            widths.push_back(w);
            start = i + 1;
        }
    }
    float blockWidth = 0;
    for (float w : widths) blockWidth = std::max(blockWidth, w);
    const float lineHeight = font.lineHeight() * lineSpacing;
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    // The enum runs row by row, three to a row: MiddleRight is 5, so column 2 and row 1.
    const int column = static_cast<int>(anchor) % 3;  // 0 left, 1 centre, 2 right
    const int row = static_cast<int>(anchor) / 3;     // 0 upper, 1 middle, 2 lower
    const float originX = column == 0 ? 0.0f : (column == 1 ? -blockWidth * 0.5f : -blockWidth);
    const float originY = row == 0 ? 0.0f : (row == 1 ? blockHeight * 0.5f : blockHeight);  // top of the block, y up

    for (std::size_t li = 0; li < lines.size(); ++li) {
        const float w = widths[li];
        float penX = originX + (align == TextAlign::Left ? 0.0f : (align == TextAlign::Center ? (blockWidth - w) * 0.5f : blockWidth - w));
        // The pen sits on the baseline, one ascent below the top of the line.
        const float baseline = originY - static_cast<float>(li) * lineHeight - font.ascent();
        for (std::size_t k = lines[li].first; k < lines[li].second; ++k) {
            const GlyphInfo& g = font.Glyph(text[k]);
            if (g.size.x > 0 && g.size.y > 0) {
                const float x0 = penX + g.offset.x, x1 = x0 + g.size.x;
                const float y1 = baseline - g.offset.y, y0 = y1 - g.size.y;  // offset.y is downwards
                auto world = [&](float x, float y) { return localToWorld.MultiplyPoint3x4(Vector3(x * unitsPerPixel, y * unitsPerPixel, 0)); };
                QuadCorners q{{world(x0, y0), world(x1, y0), world(x1, y1), world(x0, y1)}, g.uv, color};
                AppendQuad(q, vertices, indices);
            }
            // Glyphs without an area, such as a space, draw nothing but still move the pen.
            penX += g.advance;
        }
    }
}

}  // namespace Engine::Detail
