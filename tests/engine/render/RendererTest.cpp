// Renderers without a window: world bounds following the transform and the geometry, registration with the
// render system, lines, trails, sprites and 3-D text.
#include "engine/render/Font.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/detail/RenderSystem.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Engine {
namespace {

using Testing::LogCapture;
using Testing::TestWorld;

// Builds renderers in a test world, changes their transform or data, and compares the world-space
// box each reports with corners worked out by hand. The box is read right after a change, with no
// frame step between, so a stale cached box would fail. Registration is judged by looking a
// renderer's address up in the render system's shared list. Trail and destruction checks do
// advance the world first, because they look at what has happened after frames have run.
void ExpectBounds(const Bounds& b, const Vector3& min, const Vector3& max, float tolerance = 1e-4f) {
    EXPECT_NEAR(b.min().x, min.x, tolerance);
    EXPECT_NEAR(b.min().y, min.y, tolerance);
    EXPECT_NEAR(b.min().z, min.z, tolerance);
    EXPECT_NEAR(b.max().x, max.x, tolerance);
    EXPECT_NEAR(b.max().y, max.y, tolerance);
    EXPECT_NEAR(b.max().z, max.z, tolerance);
}

bool Registered(const Renderer* r) {
    const auto& list = Detail::RenderSystem::Get().renderers();
    return std::find(list.begin(), list.end(), r) != list.end();
}

class RendererTest : public TestWorld {};

TEST_F(RendererTest, WorldBoundsFollowTheTransformAndTheMesh) {
    GameObject* box = CreatePrimitive(PrimitiveType::Cube);
    auto* r = box->GetComponent<MeshRenderer>();
    ExpectBounds(r->bounds(), {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f});
    box->transform()->SetPosition(Vector3(10, 0, 0));
    box->transform()->SetLocalScale(Vector3(2, 4, 1));
    // Scale acts before translation: half extents of 0.5 become 1, 2 and 0.5, then x is centred on
    // 10, giving 9 to 11.
    ExpectBounds(r->bounds(), {9, -2, -0.5f}, {11, 2, 0.5f});
    box->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    // A quarter turn about Y swaps the x and z half extents, so x now spans 10 ± 0.5 and z spans ±
    // 1, while y is untouched.
    ExpectBounds(r->bounds(), {9.5f, -2, -1}, {10.5f, 2, 1});
    // Moving a parent moves the box.
    GameObject* parent = CreateObject("Parent");
    box->transform()->SetParent(parent->transform(), true);
    parent->transform()->SetPosition(Vector3(0, 5, 0));
    // The parent's 5 units are added in full: y goes from -2..2 to 3..7.
    ExpectBounds(r->bounds(), {9.5f, 3, -1}, {10.5f, 7, 1});
    // Editing the filter's own mesh changes the box too.
    auto mesh = box->GetComponent<MeshFilter>()->mesh();
    EXPECT_NE(mesh, PrimitiveMeshes::Get(PrimitiveType::Cube)) << "mesh() copies the shared primitive";
    mesh->SetVertices({{0, 0, 0}, {0, 0, 3}, {0, 1, 0}});
    mesh->SetTriangles({0, 1, 2});
    mesh->RecalculateBounds();
    // Local z 0..3 becomes x 10..13. Local y 0..1 is scaled by 4 and raised by 5, giving 5..9.
    // Every vertex has local x 0, so the box is flat in world z.
    ExpectBounds(r->bounds(), {10, 5, 0}, {13, 9, 0});  // local +Z turned onto world +X
    // A cube has four vertices for each of its six faces. Had the edit above reached the shared
    // mesh, this would read 3.
    EXPECT_EQ(PrimitiveMeshes::Get(PrimitiveType::Cube)->vertexCount(), 24);
}

TEST_F(RendererTest, OnlyLiveRenderersAreRegistered) {
    GameObject* box = CreatePrimitive(PrimitiveType::Sphere);
    auto* r = box->GetComponent<MeshRenderer>();
    EXPECT_TRUE(Registered(r));
    r->SetEnabled(false);
    EXPECT_FALSE(Registered(r));
    // Enabled again before the object is deactivated, so that only the inactive object can explain
    // the next absence from the list.
    r->SetEnabled(true);
    box->SetActive(false);
    EXPECT_FALSE(Registered(r));
    box->SetActive(true);
    EXPECT_TRUE(Registered(r));
    GameObject* copy = Object::Instantiate(box);
    auto* copied = copy->GetComponent<MeshRenderer>();
    EXPECT_TRUE(Registered(copied));
    // The exact count also catches a renderer listed twice after being switched off and on.
    EXPECT_EQ(Detail::RenderSystem::Get().renderers().size(), 2u);
    Object::Destroy(box);
    Step(1);
    EXPECT_EQ(Detail::RenderSystem::Get().renderers().size(), 1u);
    EXPECT_TRUE(Registered(copied));
}

TEST_F(RendererTest, SkinnedRendererBoundsUseItsMeshOrItsOwnBox) {
    auto* skinned = CreateWith<SkinnedMeshRenderer>("Body");
    skinned->SetSharedMesh(PrimitiveMeshes::Get(PrimitiveType::Capsule));
    skinned->transform()->SetPosition(Vector3(0, 1, 0));
    // The capsule is 2 tall and 1 wide, so raising it by 1 puts its lowest point at y 0.
    ExpectBounds(skinned->bounds(), {-0.5f, 0, -0.5f}, {0.5f, 2, 0.5f}, 1e-3f);
    skinned->SetLocalBounds(Bounds(Vector3::zero, Vector3(4, 4, 4)));
    // The explicit box replaces the mesh's. Size 4 means 2 each way, and the transform still
    // applies: y is 1 ± 2.
    ExpectBounds(skinned->bounds(), {-2, -1, -2}, {2, 3, 2});
}

TEST_F(RendererTest, LinePositionsWidthsAndColours) {
    LogCapture log;
    auto* line = CreateWith<LineRenderer>("Line");
    line->SetPositionCount(3);
    line->SetPosition(0, Vector3(0, 0, 0));
    line->SetPosition(1, Vector3(4, 0, 0));
    line->SetPosition(2, Vector3(4, 2, 0));
    // With three points, index 3 is one past the end. The call logs an error and leaves the stored
    // points alone.
    line->SetPosition(3, Vector3(9, 9, 9));
    EXPECT_TRUE(log.Contains("index 3 out of range", LogLevel::Error));
    EXPECT_EQ(line->GetPosition(2), Vector3(4, 2, 0));
    line->SetStartWidth(0.5f);
    line->SetEndWidth(0.1f);
    EXPECT_NEAR(line->startWidth(), 0.5f, 1e-5f);
    EXPECT_NEAR(line->endWidth(), 0.1f, 1e-5f);
    // The width at a point is the curve value times the multiplier. Halfway between 0.5 and 0.1
    // that is 0.3.
    EXPECT_NEAR(line->widthCurve().Evaluate(0.5f) * line->widthMultiplier(), 0.3f, 1e-4f);
    line->SetStartColor(Color::red);
    line->SetEndColor(Color(0, 0, 1, 0));
    EXPECT_EQ(line->colorGradient().Evaluate(0), Color::red);
    EXPECT_NEAR(line->colorGradient().Evaluate(1).a, 0.0f, 1e-5f);
    // World-space points: the box holds them, widened by the line's width.
    ExpectBounds(line->bounds(), {-0.25f, -0.25f, -0.25f}, {4.25f, 2.25f, 0.25f});
    line->SetUseWorldSpace(false);
    line->transform()->SetPosition(Vector3(0, 10, 0));
    // Local points now pass through the transform, so y 0..2 becomes 10..12. The margin of 0.25 is
    // half the widest width, 0.5.
    ExpectBounds(line->bounds(), {-0.25f, 9.75f, -0.25f}, {4.25f, 12.25f, 0.25f});
    line->SetPositionCount(5);
    EXPECT_EQ(line->GetPosition(4), Vector3(4, 2, 0)) << "new points copy the last one";
    // A negative count empties the line.
    line->SetPositionCount(-2);
    EXPECT_EQ(line->positionCount(), 0);
}

TEST_F(RendererTest, TrailRecordsMovementAndForgetsOldPoints) {
    auto* trail = CreateWith<TrailRenderer>("Trail");
    trail->SetTime(1.0f);
    trail->SetMinVertexDistance(0.5f);
    Step(1);
    EXPECT_EQ(trail->positionCount(), 1);
    // Each frame moves 0.2, so 0.4 from the last recorded point is too near and 0.6 is far enough.
    // The final position, 2.0, is only 0.2 past 1.8 and adds nothing. These frames must fit within
    // the one-second lifetime, or the first point would already be gone.
    for (int i = 1; i <= 10; ++i) {
        trail->transform()->SetPosition(Vector3(0.2f * static_cast<float>(i), 0, 0));
        Step(1);
    }
    // Points at least 0.5 apart: 0, 0.6, 1.2, 1.8.
    ASSERT_EQ(trail->positionCount(), 4);
    EXPECT_NEAR(trail->GetPosition(1).x, 0.6f, 1e-4f);
    trail->SetEmitting(false);
    // The jump is far beyond the minimum distance, so only the emitting flag can keep the count at
    // 4.
    trail->transform()->SetPosition(Vector3(10, 0, 0));
    Step(1);
    EXPECT_EQ(trail->positionCount(), 4) << "no points while not emitting";
    RunFor(1.0);
    EXPECT_EQ(trail->positionCount(), 0) << "points older than time fall off";
    trail->SetEmitting(true);
    Step(1);
    // An empty trail records a point at once, without needing any movement.
    EXPECT_EQ(trail->positionCount(), 1);
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
}

TEST_F(RendererTest, AutodestructTrailRemovesItsObjectWhenEmpty) {
    auto* trail = CreateWith<TrailRenderer>("Tracer");
    // Held through a Ref because the object is destroyed while the world runs. The Ref then reads
    // as null, where a raw pointer would dangle.
    Ref<GameObject> object = trail->gameObject();
    trail->SetTime(0.1f);
    trail->SetAutodestruct(true);
    Step(1);
    // While emitting, an empty trail would start a new point, so emission stops before the 0.1
    // second lifetime runs out.
    trail->SetEmitting(false);
    RunFor(0.2);
    EXPECT_EQ(object.Get(), nullptr);
}

TEST_F(RendererTest, SpriteAndTextBounds) {
    auto texture = std::make_shared<Texture2D>(64, 32);
    // At 32 pixels per unit the sprite is 2 by 1 units. The pivot is at the bottom centre, so x
    // spans -1..1 and y 0..1.
    auto sprite = Sprite::Create(texture, Rect(0, 0, 64, 32), Vector2(0.5f, 0.0f), 32.0f);
    auto* renderer = CreateWith<SpriteRenderer>("Icon");
    renderer->SetSprite(sprite);
    ExpectBounds(renderer->bounds(), {-1, 0, 0}, {1, 1, 0});
    EXPECT_EQ(sprite->uvRect(), Vector4(0, 0, 1, 1));
    LogCapture log;
    // The rectangle reaches x 70 in a texture 64 wide. Create logs an error and returns a sprite
    // covering the whole texture, not null.
    auto bad = Sprite::Create(texture, Rect(60, 0, 10, 10));
    EXPECT_TRUE(log.Contains("outside its 64 x 32 texture", LogLevel::Error));
    EXPECT_EQ(bad->rect(), Rect(0, 0, 64, 32));

    auto* text = CreateWith<TextMesh>("Label");
    text->SetText("AB\nC");
    text->SetAnchor(TextAnchor::MiddleCenter);
    const Bounds b = text->bounds();
    EXPECT_NEAR(b.center().x, 0.0f, 1e-4f);
    EXPECT_NEAR(b.center().y, 0.0f, 1e-4f);
    EXPECT_NEAR(b.size().y, 2 * 1.3f, 0.05f) << "two lines of characterSize * 13 / 10";
    text->SetAnchor(TextAnchor::UpperLeft);
    // With the upper-left anchor the text extends right and down from the origin, so its left and
    // top edges sit at zero.
    EXPECT_NEAR(text->bounds().min().x, 0.0f, 1e-4f);
    EXPECT_NEAR(text->bounds().max().y, 0.0f, 1e-4f);
}

TEST_F(RendererTest, ASpriteSizeStretchesTheQuadAboutItsPivot) {
    auto texture = std::make_shared<Texture2D>(64, 32);
    auto* renderer = CreateWith<SpriteRenderer>("Sign");
    renderer->SetSprite(Sprite::Create(texture, Rect(0, 0, 64, 32), Vector2(0.5f, 0.0f), 32.0f));
    renderer->SetSize({2.5f, 10});
    ExpectBounds(renderer->bounds(), {-1.25f, 0, 0}, {1.25f, 10, 0});
    // A zero size means the sprite's natural size, here 2 by 1 units again.
    renderer->SetSize({0, 0});
    ExpectBounds(renderer->bounds(), {-1, 0, 0}, {1, 1, 0});
}

TEST_F(RendererTest, FontDecodesUtf8AndMeasuresLines) {
    EXPECT_EQ(Font::Decode("A\xC3\xA9"), std::u32string(U"A\u00E9"));
    // The literal is split because the compiler would otherwise read the "a" as another hex digit
    // of the escape. The byte FF can't occur in UTF-8, so it becomes one replacement character and
    // decoding goes on.
    EXPECT_EQ(Font::Decode("\xFF" "a"), std::u32string(U"\uFFFDa"));
    // E2 announces three bytes but only two are there. They give one replacement character, not
    // one for each byte.
    EXPECT_EQ(Font::Decode("\xE2\x82"), std::u32string(U"\uFFFD")) << "a cut-off sequence";
    const auto& font = Font::Default();
    const Vector2 one = font->MeasureText("MM");
    const Vector2 two = font->MeasureText("MM\nM");
    // The width is that of the widest line, so a shorter second line doesn't change it.
    EXPECT_FLOAT_EQ(two.x, one.x);
    EXPECT_EQ(two.y, 2.0f);
    EXPECT_GT(font->Glyph(U'M').advance, font->Glyph(U'i').advance);
    EXPECT_EQ(font->Glyph(U'\u4E00').advance, font->Glyph(U'?').advance) << "outside the atlas: drawn as '?'";
}

}  // namespace
}  // namespace Engine
