// Image geometry: simple with preserved aspect, nine slices, tiles and the fill methods (how much of the rect
// is covered and where), raw image texture coordinates, and the generated interface sprites.
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "tests/engine/ui/UiFixture.h"

#include <cmath>

namespace Engine {
namespace {

using Testing::UiTest;
using namespace Engine::UI;

// Adds nothing to the UI fixture. The tests set up an image, ask EngineGeometry for its mesh and
// judge it with the two helpers below: Area tells how much is drawn, Covers tells where. Vertices
// of a plain quad start at the lower left, with the upper right at index 2.
class ImageTest : public UiTest {};

// Sums half the absolute cross product of each triangle, so winding does not matter. Overlapping
// triangles count twice: a 100 x 100 quad gives 5000 + 5000, and any overlap pushes the sum above
// 10000.
float Area(const VertexHelper& vh) {
    float area = 0;
    const auto& v = vh.vertices();
    const auto& i = vh.indices();
    // Written as k + 2 < size because size() - 2 would wrap round to a huge value on an empty,
    // unsigned-sized list.
    for (std::size_t k = 0; k + 2 < i.size(); k += 3) {
        const Vector3 a = v[i[k]].position, b = v[i[k + 1]].position, c = v[i[k + 2]].position;
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

// Tests the point against each triangle by the side of the three edges it lies on. Either winding
// works, since a point is outside when the signs are mixed.
bool Covers(const VertexHelper& vh, const Vector2& p) {
    const auto& v = vh.vertices();
    const auto& i = vh.indices();
    for (std::size_t k = 0; k + 2 < i.size(); k += 3) {
        const Vector3 a = v[i[k]].position, b = v[i[k + 1]].position, c = v[i[k + 2]].position;
        const auto side = [&](const Vector3& p0, const Vector3& p1) {
            return (p1.x - p0.x) * (p.y - p0.y) - (p.x - p0.x) * (p1.y - p0.y);
        };
        const float d1 = side(a, b), d2 = side(b, c), d3 = side(c, a);
        // A zero counts as neither sign, so a point exactly on an edge is covered. The sample
        // points below therefore stay clear of the fill borders.
        const bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
        if (!(neg && pos)) return true;
    }
    return false;
}

TEST_F(ImageTest, FillMethodsCoverTheirShareFromTheirOrigin) {
    using M = Image::FillMethod;
    struct Case {
        M method;
        // The number is read according to the method: 0 is the left for Horizontal, the bottom for
        // Vertical, Radial360 and Radial180, and the bottom-left corner for Radial90.
        int origin;
        bool clockwise;
        float amount;
        Vector2 inside, outside;  // points of the 100 x 100 rect centred on 0
    };
    // For a horizontal 0.3 from the left the fill spans x from -50 to -20, so -40 is inside and
    // -10 outside. The radial amounts cut the square along its axes or diagonals, where the share
    // of the angle equals the share of the area.
    const Case cases[] = {
        {M::Horizontal, 0, true, 0.3f, {-40, 0}, {-10, 0}},
        {M::Horizontal, 1, true, 0.3f, {40, 0}, {10, 0}},
        {M::Vertical, 0, true, 0.25f, {0, -40}, {0, -20}},
        {M::Vertical, 1, true, 0.25f, {0, 40}, {0, 20}},
        // 360 from the top, clockwise: the right half at 0.5.
        {M::Radial360, 2, true, 0.5f, {20, 10}, {-20, 10}},
        {M::Radial360, 2, false, 0.5f, {-20, 10}, {20, 10}},
        // From the bottom, clockwise: first the lower left.
        {M::Radial360, 0, true, 0.25f, {-20, -20}, {20, -20}},
        {M::Radial360, 3, true, 0.25f, {-20, 20}, {-20, -20}},
        // 180 from the bottom edge, clockwise: starts on the left.
        {M::Radial180, 0, true, 0.5f, {-30, 0}, {30, 0}},
        {M::Radial180, 0, false, 0.5f, {30, 0}, {-30, 0}},
        // 90 from the bottom-left corner, clockwise: starts along the top edge.
        {M::Radial90, 0, true, 0.5f, {-30, 30}, {30, -30}},
        {M::Radial90, 0, false, 0.5f, {30, -30}, {-30, 30}},
        {M::Radial90, 2, true, 0.5f, {30, -30}, {-30, 30}},
    };
    // One image serves all cases, so each setter must also make the mesh out of date, or a case
    // would be judged on the geometry of the one before.
    Image* img = MakeImage("img", {0, 0}, {100, 100});
    img->SetType(Image::Type::Filled);
    for (const Case& c : cases) {
        img->SetFillMethod(c.method);
        img->SetFillOrigin(c.origin);
        img->SetFillClockwise(c.clockwise);
        img->SetFillAmount(c.amount);
        const VertexHelper& vh = img->EngineGeometry();
        const std::string what = std::to_string(static_cast<int>(c.method)) + "/" + std::to_string(c.origin) +
                                 (c.clockwise ? " cw " : " ccw ") + std::to_string(c.amount);
        EXPECT_NEAR(Area(vh), 10000.0f * c.amount, 1.0f) << what;
        EXPECT_TRUE(Covers(vh, c.inside)) << what;
        EXPECT_FALSE(Covers(vh, c.outside)) << what;
        // A fill cuts the sprite off and does not squeeze it into the filled part: a vertex at x =
        // -20 keeps u = 0.3 whatever the amount.
        for (const UIVertex& v : vh.vertices()) {  // texture coordinates follow the position
            EXPECT_NEAR(v.uv0.x, (v.position.x + 50) / 100, 1e-4f) << what;
            EXPECT_NEAR(v.uv0.y, (v.position.y + 50) / 100, 1e-4f) << what;
        }
    }
}

TEST_F(ImageTest, RadialFillsGrowSteadilyWithTheAmount) {
    // The rect is not square, so angle and area no longer grow in proportion. The test asks for
    // growth without steps back, and for the full area at the end.
    Image* img = MakeImage("img", {0, 0}, {160, 90});
    img->SetType(Image::Type::Filled);
    for (auto method : {Image::FillMethod::Radial90, Image::FillMethod::Radial180, Image::FillMethod::Radial360}) {
        img->SetFillMethod(method);
        // Below any area, so the empty fill at k = 0 passes the first comparison.
        float last = -1;
        for (int k = 0; k <= 20; ++k) {
            img->SetFillAmount(static_cast<float>(k) / 20.0f);
            const float area = Area(img->EngineGeometry());
            EXPECT_GE(area, last - 1e-3f) << static_cast<int>(method) << " at " << k;
            last = area;
        }
        EXPECT_NEAR(last, 160.0f * 90.0f, 1.0f);
        img->SetFillAmount(0);
        // Nothing filled means no vertices at all, not a quad of zero size.
        EXPECT_EQ(img->EngineGeometry().currentVertCount(), 0);
    }
    img->SetFillAmount(7.0f);  // out of range: clamped
    EXPECT_FLOAT_EQ(img->fillAmount(), 1.0f);
    // Comparisons with NaN are false, so a plain clamp can let it through; the setter has to turn
    // it into 0.
    img->SetFillAmount(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(img->fillAmount(), 0.0f);
}

TEST_F(ImageTest, PreserveAspectLetterboxesTheSpriteAtThePivot) {
    auto tex = std::make_shared<Texture2D>(200, 100, false);
    // A 2:1 sprite in a square of 100 is drawn 100 x 50, which about the centre pivot is y from
    // -25 to 25.
    Image* img = MakeImage("img", {0, 0}, {100, 100});
    img->SetSprite(Sprite::Create(tex));
    img->SetPreserveAspect(true);
    const auto& v = img->EngineGeometry().vertices();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_FLOAT_EQ(v[0].position.y, -25.0f);
    EXPECT_FLOAT_EQ(v[2].position.y, 25.0f);
    EXPECT_FLOAT_EQ(v[0].position.x, -50.0f);
    // Moving the pivot to the bottom edge also moves the local origin there: the rect now runs
    // from 0 to 100 and the sprite sits at 0 to 50.
    img->rectTransform()->SetPivot({0.5f, 0});  // the spare height goes above
    const auto& w = img->EngineGeometry().vertices();
    EXPECT_FLOAT_EQ(w[0].position.y, 0.0f);
    EXPECT_FLOAT_EQ(w[2].position.y, 50.0f);
    img->SetNativeSize();
    EXPECT_EQ(img->rectTransform()->sizeDelta(), Vector2(200, 100));
}

TEST_F(ImageTest, NineSlicesKeepTheirBordersAndShrinkThemWhenTheRectIsTooSmall) {
    auto sprite = UISprites::RoundedRect(32, 10);
    ASSERT_EQ(sprite->border(), Vector4(10, 10, 10, 10));
    Image* img = MakeImage("img", {0, 0}, {200, 60});
    img->SetSprite(sprite);
    img->SetType(Image::Type::Sliced);
    // A pointer and not a reference, so that it can be set again after the rect changes.
    const VertexHelper* vh = &img->EngineGeometry();
    // Each slice is a quad with four vertices of its own; none are shared between neighbours.
    EXPECT_EQ(vh->currentVertCount(), 9 * 4);
    EXPECT_NEAR(Area(*vh), 200.0f * 60.0f, 1e-2f);
    // The lower-left corner quad is the border's size whatever the rect.
    EXPECT_EQ(vh->vertices()[0].position, Vector3(-100, -30, 0));
    EXPECT_EQ(vh->vertices()[2].position, Vector3(-90, -20, 0));
    img->SetFillCenter(false);
    EXPECT_EQ(img->EngineGeometry().currentVertCount(), 8 * 4);
    // Two borders of 10 need 20 units and there are 10. Unshrunk, they would cross and stick out;
    // an area of exactly 100 with every x within 5 of the centre rules out both.
    img->rectTransform()->SetSizeDelta({10, 10});  // smaller than two borders
    vh = &img->EngineGeometry();
    EXPECT_NEAR(Area(*vh), 100.0f, 1e-2f);
    for (const UIVertex& v : vh->vertices()) {
        EXPECT_GE(v.position.x, -5.0f);
        EXPECT_LE(v.position.x, 5.0f);
    }
}

TEST_F(ImageTest, TilesRepeatTheSpriteAndCutTheLastOne) {
    auto tex = std::make_shared<Texture2D>(40, 40, false);
    Image* img = MakeImage("img", {0, 0}, {100, 40});
    img->SetSprite(Sprite::Create(tex));
    img->SetType(Image::Type::Tiled);
    const auto& v = img->EngineGeometry().vertices();
    // 100 / 40 is 2.5, so three quads across and one down. Indices 8 and 10 are the lower-left and
    // upper-right corners of the third, which is 20 wide and so ends at u = 20 / 40.
    ASSERT_EQ(v.size(), 3u * 4u);
    EXPECT_NEAR(v[8].uv0.x, 0.0f, 1e-5f);
    EXPECT_NEAR(v[10].uv0.x, 0.5f, 1e-5f) << "the third tile shows half the sprite";
    // A one-pixel sprite over a big rect: tiles are enlarged rather than made by the million.
    auto dot = Sprite::Create(std::make_shared<Texture2D>(1, 1, false));
    img->SetSprite(dot);
    // One tile per pixel would be 16 million quads; the limit checked is 10000. The area must
    // still come out right, give or take 0.025 per cent for the sum of many floats.
    img->rectTransform()->SetSizeDelta({4000, 4000});
    EXPECT_LE(img->EngineGeometry().currentVertCount(), 4 * 10000);
    EXPECT_NEAR(Area(img->EngineGeometry()), 4000.0f * 4000.0f, 4000.0f);
}

// A sprite made without Create has no texture; an image of it still draws, over the whole rect, in every type.
TEST_F(ImageTest, ASpriteWithoutATextureDrawsInEveryType) {
    Image* img = MakeImage("img", {0, 0}, {100, 100});
    img->SetSprite(std::make_shared<Sprite>());
    // The fill settings stay at their defaults, so the Filled case covers the centre too.
    for (Image::Type type : {Image::Type::Simple, Image::Type::Sliced, Image::Type::Tiled, Image::Type::Filled}) {
        SCOPED_TRACE(static_cast<int>(type));
        img->SetType(type);
        const VertexHelper& vh = img->EngineGeometry();
        // Stops here if the mesh is empty, with the trace above naming the type.
        ASSERT_FALSE(vh.vertices().empty());
        EXPECT_TRUE(Covers(vh, {0, 0}));
    }
}

TEST_F(ImageTest, ARawImageMapsItsUvRect) {
    auto* raw = MakeRect("raw", {0, 0}, {50, 50})->gameObject()->AddComponent<RawImage>();
    raw->SetTexture(std::make_shared<Texture2D>(64, 32, false));
    // The rect is x, y, width, height: u runs from 0.25 to 0.75, and a height of 2 makes v run
    // over the texture twice.
    raw->SetUvRect(Rect(0.25f, 0, 0.5f, 2));
    const auto& v = raw->EngineGeometry().vertices();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0].uv0, Vector2(0.25f, 0));
    EXPECT_EQ(v[2].uv0, Vector2(0.75f, 2));
    raw->SetNativeSize();
    // The native size follows the part shown: 64 * 0.5 by 32 * 2.
    EXPECT_EQ(raw->rectTransform()->sizeDelta(), Vector2(32, 64));
}

TEST_F(ImageTest, GeneratedSpritesHaveSoftRoundCornersAndOpaqueMiddles) {
    auto rounded = UISprites::RoundedRect(32, 10);
    // Borrowed from the sprite, which has to stay in scope while the pointer is used.
    const Texture2D* t = rounded->texture().get();
    EXPECT_LT(t->GetPixel(0, 0).a, 0.05f);
    EXPECT_GT(t->GetPixel(16, 16).a, 0.99f);
    // The limit is lower than for the middle because the outermost row may be softened.
    EXPECT_GT(t->GetPixel(16, 0).a, 0.4f) << "edges are solid away from the corners";
    auto circle = UISprites::Circle(32);
    // This pixel lies about 20 pixels from the centre, beyond the radius of 16 that fits in the
    // image.
    EXPECT_LT(circle->texture()->GetPixel(1, 1).a, 0.05f);
    EXPECT_GT(circle->texture()->GetPixel(16, 16).a, 0.99f);
    auto check = UISprites::Checkmark(32);
    int opaque = 0;
    for (const Color32& c : check->texture()->GetPixels32()) opaque += c.a > 128 ? 1 : 0;
    EXPECT_GT(opaque, 50);
    // Of 1024 pixels the mark must fill more than 50 and fewer than 512, so it is neither blank
    // nor a solid block.
    EXPECT_LT(opaque, 32 * 32 / 2);
}

}  // namespace
}  // namespace Engine
