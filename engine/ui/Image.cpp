/*
 * Builds the mesh of a sprite or plain colour and tests pointers against the sprite's alpha.
 * Setters that affect the look store a value and mark the vertices dirty; OnPopulateMesh later
 * picks the builder for the current type. Sizes in sprite pixels become canvas units by division
 * by pixelsPerUnit, which preferred sizes, borders and tiles share. The alpha test runs the
 * drawing backwards, from a screen point to a texel, so its rect and border handling must stay in
 * step with the mesh builders.
 */
#include "engine/ui/Image.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine::UI {
namespace {

// Tile count above which Tiled enlarges its tiles.
constexpr int kMaxTiles = 10000;

Vector2 Lerp2(const Vector2& a, const Vector2& b, const Vector2& t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }

// Where a ray from c at angle a (degrees) leaves the rect (c inside or on its edge).
Vector2 Exit(const Rect& r, const Vector2& c, float degrees) {
    const float rad = degrees * Mathf::Deg2Rad;
    const Vector2 d(std::cos(rad), std::sin(rad));
    // Takes the nearest edge in the ray's direction. In a rect from (0,0) to (100,50), a 45 degree
    // ray from the origin reaches the right edge at t 141.4 and the top at 70.7, so it leaves at
    // (50,50). The 1e-6 limits avoid dividing by nearly zero on rays along an axis.
    float t = Mathf::Infinity;
    if (d.x > 1e-6f) t = std::min(t, (r.xMax() - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, (r.xMin() - c.x) / d.x);
    if (d.y > 1e-6f) t = std::min(t, (r.yMax() - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, (r.yMin() - c.y) / d.y);
    // With no usable edge the point falls back to c, giving an empty triangle instead of broken
    // coordinates.
    if (!std::isfinite(t) || t < 0) t = 0;
    return {c.x + d.x * t, c.y + d.y * t};
}

// The part of rect r swept from angle start by sweep degrees around c, as a triangle fan.
void Sector(VertexHelper& vh, const Rect& r, const Vector2& c, float start, float sweep, const Color32& color,
            const Vector2& uvMin, const Vector2& uvMax) {
    // Texture coordinates follow the position in the whole rect, so a partial sweep cuts the
    // picture without distorting it.
    const auto uvOf = [&](const Vector2& p) {
        const Vector2 t((p.x - r.xMin()) / r.width(), (p.y - r.yMin()) / r.height());
        return Lerp2(uvMin, uvMax, t);
    };
    std::vector<std::pair<float, float>> angles;  // (distance along the sweep, angle)
    angles.emplace_back(0.0f, start);
    const float span = std::fabs(sweep);
    const Vector2 corners[4] = {r.min(), Vector2(r.xMin(), r.yMax()), r.max(), Vector2(r.xMax(), r.yMin())};
    // Corners inside the sweep need a vertex of their own; otherwise a triangle would run straight
    // from edge to edge and cut the corner off.
    for (const Vector2& k : corners) {
        // A centre that sits on a corner has no direction to that corner.
        if ((k - c).sqrMagnitude() < 1e-8f) continue;  // the centre itself
        const float a = std::atan2(k.y - c.y, k.x - c.x) * Mathf::Rad2Deg;
        // Distance from start measured in the direction of the sweep, brought into 0 to 360. For
        // start 90 and sweep -90, a corner at 45 degrees has distance 45.
        float rel = sweep >= 0 ? a - start : start - a;
        rel = std::fmod(rel, 360.0f);
        if (rel < 0) rel += 360.0f;
        // Corners at either end are left out, as the start and end points already cover them.
        if (rel > 1e-4f && rel < span - 1e-4f) angles.emplace_back(rel, a);
    }
    angles.emplace_back(span, start + sweep);
    // The corners come in a fixed order, but the fan needs its rim points in sweep order.
    std::sort(angles.begin(), angles.end());
    // Indices are relative to this vertex, so the fan also works when the helper already holds
    // vertices.
    const int centre = vh.currentVertCount();
    vh.AddVert(Vector3(c.x, c.y, 0), color, uvOf(c));
    for (const auto& [rel, a] : angles) {
        const Vector2 p = Exit(r, c, a);
        vh.AddVert(Vector3(p.x, p.y, 0), color, uvOf(p));
    }
    const int n = static_cast<int>(angles.size());
    // n rim points make n - 1 triangles: a full quarter of a square has rim angles 0, 45 and 90,
    // hence two.
    for (int i = 1; i < n; ++i) vh.AddTriangle(centre, centre + i, centre + i + 1);
}

}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite_ == sprite) return;
    sprite_ = std::move(sprite);
    SetVerticesDirty();
}

void Image::SetOverrideSprite(std::shared_ptr<Sprite> sprite) {
    if (overrideSprite_ == sprite) return;
    overrideSprite_ = std::move(sprite);
    SetVerticesDirty();
}

void Image::SetType(Type t) {
    type_ = t;
    SetVerticesDirty();
}
void Image::SetPreserveAspect(bool v) {
    preserveAspect_ = v;
    SetVerticesDirty();
}
void Image::SetFillCenter(bool v) {
    fillCenter_ = v;
    SetVerticesDirty();
}
void Image::SetFillMethod(FillMethod m) {
    fillMethod_ = m;
    SetVerticesDirty();
}
void Image::SetFillAmount(float amount) {
    // NaN and both infinities become 0, so positive infinity empties the image instead of filling
    // it.
    const float a = std::isfinite(amount) ? Mathf::Clamp01(amount) : 0.0f;
    if (a == fillAmount_) return;
    fillAmount_ = a;
    SetVerticesDirty();
}
void Image::SetFillClockwise(bool v) {
    fillClockwise_ = v;
    SetVerticesDirty();
}
void Image::SetFillOrigin(int origin) {
    fillOrigin_ = origin;
    SetVerticesDirty();
}
void Image::SetPixelsPerUnitMultiplier(float m) {
    // The multiplier ends up in divisors, so it stays at 0.01 or more; NaN also gives 0.01 with
    // this argument order.
    ppuMultiplier_ = std::max(0.01f, m);
    SetVerticesDirty();
}

// Sprite pixels per canvas unit: a sprite at 200 on a canvas with reference 100 gives 2, so 64
// pixels span 32 units. Both values default to 100 when sprite or canvas is missing, and a
// reference of zero or less gives 1.
float Image::pixelsPerUnit() const {
    const Sprite* s = activeSprite().get();
    const float spritePpu = s ? s->pixelsPerUnit() : 100.0f;
    const Canvas* c = canvas();
    const float reference = c ? c->referencePixelsPerUnit() : 100.0f;
    return reference > 0 ? spritePpu / reference : 1.0f;
}

const Texture* Image::mainTexture() const {
    const Sprite* s = activeSprite().get();
    return s ? s->texture().get() : nullptr;
}

float Image::preferredWidth() const {
    const Sprite* s = activeSprite().get();
    if (!s) return 0;
    // Only the left and right borders count, as the middle can stretch or repeat to any width.
    if (type_ == Type::Sliced || type_ == Type::Tiled) return (s->border().x + s->border().z) / pixelsPerUnit();
    return s->rect().width() / pixelsPerUnit();
}

float Image::preferredHeight() const {
    const Sprite* s = activeSprite().get();
    if (!s) return 0;
    if (type_ == Type::Sliced || type_ == Type::Tiled) return (s->border().y + s->border().w) / pixelsPerUnit();
    return s->rect().height() / pixelsPerUnit();
}

void Image::SetNativeSize() {
    const Sprite* s = activeSprite().get();
    RectTransform* rt = rectTransform();
    if (!s || !rt) return;
    const float ppu = pixelsPerUnit();
    // The anchors are joined first, because sizeDelta is the full size only when they coincide.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(Vector2(s->rect().width() / ppu, s->rect().height() / ppu));
    SetVerticesDirty();
}

// The rect that Simple and Filled images draw into. With preserveAspect it is the largest rect of
// the sprite's proportions that fits, and the pivot decides how the space left over is shared.
Rect Image::DrawingRect() const {
    Rect r = GetPixelAdjustedRect();
    const Sprite* s = activeSprite().get();
    if (!preserveAspect_ || !s || s->rect().height() <= 0 || r.height() <= 0 || r.width() <= 0) return r;
    const float spriteRatio = s->rect().width() / s->rect().height();
    const float rectRatio = r.width() / r.height();
    const Vector2 pivot = rectTransform() ? rectTransform()->pivot() : Vector2(0.5f, 0.5f);
    // The sprite is wider in proportion, so the width stays and the height shrinks: ratio 4 in a
    // 200 by 100 rect gives height 50, moved up by 25 at pivot 0.5. The shift is computed before
    // SetHeight replaces the old height.
    if (spriteRatio > rectRatio) {
        const float h = r.width() / spriteRatio;
        r.SetY(r.y() + (r.height() - h) * pivot.y);
        r.SetHeight(h);
    } else {
        // A square sprite in a 200 by 100 rect becomes 100 wide, moved right by 50 at pivot 0.5.
        const float w = r.height() * spriteRatio;
        r.SetX(r.x() + (r.width() - w) * pivot.x);
        r.SetWidth(w);
    }
    return r;
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    const Rect full = GetPixelAdjustedRect();
    // The negated comparisons are also true for NaN, which a plain <= 0 would let through.
    if (!(full.width() > 0) || !(full.height() > 0)) return;  // empty, negative or broken rects draw nothing
    const bool hasSprite = activeSprite() != nullptr;
    switch (type_) {
        case Type::Simple: Simple(vh, DrawingRect()); break;
        case Type::Sliced:
            // Without a border all slices but the middle would be empty, so a single quad does the
            // same job.
            if (hasSprite && Border().sqrMagnitude() > 0) Sliced(vh, full);
            else Simple(vh, full);
            break;
        case Type::Tiled:
            if (hasSprite) Tiled(vh, full);
            else Simple(vh, full);
            break;
        case Type::Filled: Filled(vh, DrawingRect()); break;
    }
}

void Image::Simple(VertexHelper& vh, const Rect& r) const {
    const Sprite* s = activeSprite().get();
    const Vector4 uv = s ? s->uvRect() : Vector4(0, 0, 1, 1);
    vh.AddQuad(r.min(), r.max(), Color32(color()), Vector2(uv.x, uv.y), Vector2(uv.z, uv.w));
}

// Components are left, bottom, right and top. ppuMultiplier_ divides too, so doubling it halves
// the drawn border.
Vector4 Image::Border() const {
    const Sprite* s = activeSprite().get();
    if (!s) return Vector4(0, 0, 0, 0);
    const float ppu = pixelsPerUnit() * ppuMultiplier_;
    Vector4 b = s->border() / ppu;
    const Rect r = GetPixelAdjustedRect();
    // Borders larger than the rect shrink proportionally, so opposite borders meet instead of overlapping.
    const float horizontal = b.x + b.z, vertical = b.y + b.w;
    // Borders of 30 and 50 in a rect 40 wide are scaled by 0.5 to 15 and 25. The second test keeps
    // a negative width with no border from dividing by zero.
    if (horizontal > r.width() && horizontal > 0) {
        const float k = r.width() / horizontal;
        b.x *= k;
        b.z *= k;
    }
    if (vertical > r.height() && vertical > 0) {
        const float k = r.height() / vertical;
        b.y *= k;
        b.w *= k;
    }
    return b;
}

// Needs an active sprite, which OnPopulateMesh checks before calling. The cuts at the borders
// split the rect into a 3 by 3 grid, each cell paired with its own part of the texture.
void Image::Sliced(VertexHelper& vh, const Rect& r) const {
    const Sprite* s = activeSprite().get();
    const Vector4 outer = s->uvRect();
    const Vector4 pixelBorder = s->border();
    const Texture* tex = s->texture().get();
    const float tw = tex ? static_cast<float>(tex->width()) : 1.0f, th = tex ? static_cast<float>(tex->height()) : 1.0f;
    // Uses the sprite's own border in pixels, not the shrunk one, so a squeezed border still shows
    // all of its texels. A border of 16 in a texture 128 wide moves the edge by 0.125.
    const Vector4 inner(outer.x + pixelBorder.x / tw, outer.y + pixelBorder.y / th, outer.z - pixelBorder.z / tw,
                        outer.w - pixelBorder.w / th);
    const Vector4 b = Border();
    const float xs[4] = {r.xMin(), r.xMin() + b.x, r.xMax() - b.z, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + b.y, r.yMax() - b.w, r.yMax()};
    const float us[4] = {outer.x, inner.x, inner.z, outer.z};
    const float vs[4] = {outer.y, inner.y, inner.w, outer.w};
    const Color32 c(color());
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            if (!fillCenter_ && x == 1 && y == 1) continue;
            // Cells vanish where a side has no border or where shrunk borders meet in the middle.
            if (xs[x + 1] - xs[x] <= 0 || ys[y + 1] - ys[y] <= 0) continue;
            vh.AddQuad(Vector2(xs[x], ys[y]), Vector2(xs[x + 1], ys[y + 1]), c, Vector2(us[x], vs[y]),
                       Vector2(us[x + 1], vs[y + 1]));
        }
    }
}

void Image::Tiled(VertexHelper& vh, const Rect& r) const {
    const Sprite* s = activeSprite().get();
    const Vector4 uv = s->uvRect();
    const float ppu = pixelsPerUnit() * ppuMultiplier_;
    float tw = s->rect().width() / ppu, th = s->rect().height() / ppu;
    // A tile without size would never advance the loops below.
    if (!(tw > 0) || !(th > 0)) return Simple(vh, r);
    // A tiny sprite over a big rect would make millions of quads: grow the tiles instead.
    const double tiles = std::ceil(r.width() / tw) * std::ceil(r.height() / th);
    if (tiles > kMaxTiles) {
        // Both axes grow, so the factor is the square root of the excess: 40000 tiles give 2, plus
        // one percent of margin for partial tiles.
        const float k = static_cast<float>(std::sqrt(tiles / kMaxTiles)) * 1.01f;
        tw *= k;
        th *= k;
    }
    const Color32 c(color());
    // The small tolerance stops accumulated rounding from adding a sliver of a tile at the far
    // edge.
    for (float y = r.yMin(); y < r.yMax() - 1e-4f; y += th) {
        const float y1 = std::min(y + th, r.yMax());
        const float v1 = uv.y + (uv.w - uv.y) * ((y1 - y) / th);
        for (float x = r.xMin(); x < r.xMax() - 1e-4f; x += tw) {
            const float x1 = std::min(x + tw, r.xMax());
            // The last tile is cut, not squeezed: a rect 250 wide with tiles of 100 ends in one 50
            // wide that shows the left half of the sprite.
            const float u1 = uv.x + (uv.z - uv.x) * ((x1 - x) / tw);
            vh.AddQuad(Vector2(x, y), Vector2(x1, y1), c, Vector2(uv.x, uv.y), Vector2(u1, v1));
        }
    }
}

void Image::Filled(VertexHelper& vh, const Rect& r) const {
    if (fillAmount_ <= 0.0f || r.width() <= 0 || r.height() <= 0) return;
    const Sprite* s = activeSprite().get();
    const Vector4 uv4 = s ? s->uvRect() : Vector4(0, 0, 1, 1);
    const Vector2 uvMin(uv4.x, uv4.y), uvMax(uv4.z, uv4.w);
    const Color32 c(color());
    const float f = fillAmount_;
    switch (fillMethod_) {
        case FillMethod::Horizontal: {
            const bool fromRight = fillOrigin_ == static_cast<int>(OriginHorizontal::Right);
            // Rect and texture are cut by the same fraction, so the picture is uncovered rather
            // than stretched. At 0.25 from the right of a rect 200 wide, the quad covers the last
            // 50 units and the last quarter of the texture. Any origin other than Right fills from
            // the left.
            const float w = r.width() * f, du = (uvMax.x - uvMin.x) * f;
            if (fromRight)
                vh.AddQuad(Vector2(r.xMax() - w, r.yMin()), r.max(), c, Vector2(uvMax.x - du, uvMin.y), uvMax);
            else
                vh.AddQuad(r.min(), Vector2(r.xMin() + w, r.yMax()), c, uvMin, Vector2(uvMin.x + du, uvMax.y));
            return;
        }
        case FillMethod::Vertical: {
            const bool fromTop = fillOrigin_ == static_cast<int>(OriginVertical::Top);
            const float h = r.height() * f, dv = (uvMax.y - uvMin.y) * f;
            if (fromTop)
                vh.AddQuad(Vector2(r.xMin(), r.yMax() - h), r.max(), c, Vector2(uvMin.x, uvMax.y - dv), uvMax);
            else
                vh.AddQuad(r.min(), Vector2(r.xMax(), r.yMin() + h), c, uvMin, Vector2(uvMax.x, uvMin.y + dv));
            return;
        }
        case FillMethod::Radial90: {
            // Wraps any integer into 0 to 3; % alone keeps the sign, so -1 becomes 3 only through
            // the added 4.
            const int o = ((fillOrigin_ % 4) + 4) % 4;
            const Vector2 centres[4] = {r.min(), Vector2(r.xMin(), r.yMax()), r.max(), Vector2(r.xMax(), r.yMin())};
            // Angle at which the quarter inside the rect begins for each corner, in Origin90
            // order: the bottom left corner sees 0 to 90, the top right 180 to 270.
            const float low[4] = {0, -90, 180, 90};
            const float lo = low[o], hi = lo + 90.0f;
            // Clockwise starts at the high end and turns back: half filled from the bottom left,
            // it covers 90 down to 45 degrees.
            if (fillClockwise_) Sector(vh, r, centres[o], hi, -90.0f * f, c, uvMin, uvMax);
            else Sector(vh, r, centres[o], lo, 90.0f * f, c, uvMin, uvMax);
            return;
        }
        case FillMethod::Radial180: {
            const int o = ((fillOrigin_ % 4) + 4) % 4;
            const Vector2 centres[4] = {Vector2(r.center().x, r.yMin()), Vector2(r.xMin(), r.center().y),
                                        Vector2(r.center().x, r.yMax()), Vector2(r.xMax(), r.center().y)};
            // The centres are edge midpoints, each seeing half a turn: 0 to 180 from the bottom,
            // -90 to 90 from the left.
            const float low[4] = {0, -90, 180, 90};
            const float lo = low[o], hi = lo + 180.0f;
            if (fillClockwise_) Sector(vh, r, centres[o], hi, -180.0f * f, c, uvMin, uvMax);
            else Sector(vh, r, centres[o], lo, 180.0f * f, c, uvMin, uvMax);
            return;
        }
        case FillMethod::Radial360: {
            // A complete turn covers the whole rect, so one quad replaces the fan.
            if (f >= 1.0f) return Simple(vh, r);
            const int o = ((fillOrigin_ % 4) + 4) % 4;
            // Direction from the centre to the starting edge, in Origin360 order: bottom, right,
            // top, left.
            const float starts[4] = {-90, 0, 90, 180};
            Sector(vh, r, r.center(), starts[o], (fillClockwise_ ? -360.0f : 360.0f) * f, c, uvMin, uvMax);
            return;
        }
    }
}

bool Image::IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const {
    // A threshold of 0 or less turns the alpha test off, and one above 1 rejects every point.
    if (alphaHitTest_ <= 0.0f) return true;
    if (alphaHitTest_ > 1.0f) return false;
    const Sprite* s = activeSprite().get();
    // Without a texture there is no alpha to read, so the point counts as a hit.
    if (!s || !s->texture()) return true;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), screenPoint, eventCamera, local))
        return false;
    const Rect full = GetPixelAdjustedRect();
    // Must match the rect OnPopulateMesh uses for each type; with preserveAspect, points in the
    // empty margins are then rejected below.
    const Rect r = (type_ == Type::Simple || type_ == Type::Filled) ? DrawingRect() : full;
    if (r.width() <= 0 || r.height() <= 0) return false;
    Vector2 t((local.x - r.xMin()) / r.width(), (local.y - r.yMin()) / r.height());
    if (t.x < 0 || t.x > 1 || t.y < 0 || t.y > 1) return false;
    const Rect sr = s->rect();
    Vector2 texel;
    if (type_ == Type::Sliced) {
        // Through the nine slices: borders keep their texels, the middle stretches.
        const Vector4 b = Border();
        const Vector4 pb = s->border();
        // Inverse of the slicing on one axis, from a local position to a sprite pixel. Take a rect
        // from 0 to 200, borders of 10 units holding 20 pixels each, and a sprite of 100: position
        // 5 gives 10, 100 gives 20 + 0.5 * 60 = 50, and 195 gives 100 - 10 = 90.
        const auto map = [](float p, float lo, float hi, float bLo, float bHi, float pLo, float pHi, float size) {
            if (p < lo + bLo) return bLo > 0 ? (p - lo) / bLo * pLo : 0.0f;
            if (p > hi - bHi) return bHi > 0 ? size - (hi - p) / bHi * pHi : size;
            const float mid = hi - lo - bLo - bHi;
            return pLo + (mid > 0 ? (p - lo - bLo) / mid : 0.0f) * (size - pLo - pHi);
        };
        texel = Vector2(map(local.x, r.xMin(), r.xMax(), b.x, b.z, pb.x, pb.z, sr.width()),
                        map(local.y, r.yMin(), r.yMax(), b.y, b.w, pb.y, pb.w, sr.height()));
    } else if (type_ == Type::Tiled) {
        const float ppu = pixelsPerUnit() * ppuMultiplier_;
        texel = Vector2(std::fmod(local.x - r.xMin(), sr.width() / ppu) * ppu, std::fmod(local.y - r.yMin(), sr.height() / ppu) * ppu);
    } else {
        texel = Vector2(t.x * sr.width(), t.y * sr.height());
    }
    const Texture2D* tex = s->texture().get();
    // The sprite may be only a part of its texture, hence the offset by sr. The clamp matters at
    // the far edge, where a fraction of exactly 1 would index one texel past the end.
    const int x = std::clamp(static_cast<int>(sr.x() + texel.x), 0, tex->width() - 1);
    const int y = std::clamp(static_cast<int>(sr.y() + texel.y), 0, tex->height() - 1);
    return tex->GetPixel(x, y).a >= alphaHitTest_;
}

}  // namespace Engine::UI
