// Whole frames through the real GL path (offscreen window, llvmpipe): the reference scene against its golden
// image, and an orthographic top view rendered into a texture.
#include "engine/render/Camera.h"
#include "engine/render/GeneratedTextures.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "tests/engine/render/RenderFixture.h"

namespace Engine {
namespace {

using Testing::ColorNear;
using Testing::RenderTest;

// Renders two scenes through the real frame path and looks at the pixels. The first fills a scene
// with lights, fog, boxes, a see-through sphere, a line, a trail, particles and text, runs half a
// second of motion and compares the captured frame with a stored picture. The second draws
// coloured boxes from above into a small texture and reads single texels. Both place their boxes
// through one helper, and both depend on fixed positions, seeds and step counts, so that each run
// gives the same picture.
MeshRenderer* Box(const char* name, const Vector3& position, const Vector3& scale, const Color& color,
                  const char* shader = "Standard") {
    GameObject* go = CreatePrimitive(PrimitiveType::Cube);
    go->SetName(name);
    go->transform()->SetPosition(position);
    go->transform()->SetLocalScale(scale);
    auto* r = go->GetComponent<MeshRenderer>();
    // Each box gets a material of its own, so colouring one leaves the others as they are.
    auto m = Material::Create(shader);
    m->SetColor(color);
    r->SetSharedMaterial(m);
    return r;
}

class GoldenSceneTest : public RenderTest {};

// Every number below is part of the stored picture: changing a position, a colour or the number of
// steps changes the frame that is compared.
TEST_F(GoldenSceneTest, LitBoxesWithFogLineTrailParticlesAndATransparentObject) {
    RenderSettings::SetFog(true);
    RenderSettings::SetFogMode(FogMode::Linear);
    // Linear fog grows from none at 8 units to full at 45. The box called Far is about 40 units
    // from the camera, so roughly (40 - 8) / 37 = 0.86 of its colour is fog, while the near boxes
    // stay almost clear.
    RenderSettings::SetFogStartDistance(8);
    RenderSettings::SetFogEndDistance(45);
    RenderSettings::SetFogColor(Color(0.62f, 0.7f, 0.8f));
    RenderSettings::SetAmbientLight(Color(0.3f, 0.3f, 0.35f));

    auto* camera = CreateWith<Camera>("Main Camera");
    camera->gameObject()->SetTag("MainCamera");
    camera->transform()->SetPosition(Vector3(0, 4, -10));
    // Comes after SetPosition, because the direction is worked out from where the camera stands at
    // that moment.
    camera->transform()->LookAt(Vector3(0, 1, 2));
    camera->SetClearFlags(CameraClearFlags::Skybox);

    auto* sun = CreateWith<Light>("Sun");
    sun->SetType(LightType::Directional);
    sun->SetColor(Color(1.0f, 0.95f, 0.85f));
    sun->transform()->SetRotation(Quaternion::Euler(50, -30, 0));
    auto* lamp = CreateWith<Light>("Lamp");
    lamp->SetType(LightType::Point);
    lamp->SetColor(Color(1.0f, 0.3f, 0.2f));
    lamp->SetIntensity(2.0f);
    // The reach is short on purpose for the picture: the green box is under 3 units away, the red
    // one is just touched on its near side about 5 units away, and Far is well out of range.
    lamp->SetRange(6.0f);
    lamp->transform()->SetPosition(Vector3(3.5f, 1.5f, -1.5f));

    GameObject* ground = CreatePrimitive(PrimitiveType::Plane);
    // The plane mesh is 10 units wide, so the ground measures 60 x 60. The texture repeats 6
    // times, once per 10 units, and has 8 cells a side, which makes each cell 1.25 units.
    ground->transform()->SetLocalScale(Vector3(6, 1, 6));
    auto groundMaterial = Material::Create("Standard");
    groundMaterial->SetMainTexture(GeneratedTextures::Checker(64, 8, Color(0.55f, 0.55f, 0.5f), Color(0.35f, 0.38f, 0.35f)));
    groundMaterial->SetMainTextureScale(Vector2(6, 6));
    ground->GetComponent<MeshRenderer>()->SetSharedMaterial(groundMaterial);

    // Each box is placed at half its height, here 1 for a height of 2, so that it rests on the
    // ground at y = 0.
    Box("Red", Vector3(-2.5f, 1, 0), Vector3(2, 2, 2), Color(0.85f, 0.2f, 0.15f));
    auto* green = Box("Green", Vector3(2.5f, 0.75f, 1), Vector3(1.5f, 1.5f, 1.5f), Color(0.25f, 0.8f, 0.3f));
    green->transform()->SetRotation(Quaternion::Euler(0, 35, 0));
    Box("Far", Vector3(-6, 3, 30), Vector3(4, 6, 4), Color(0.3f, 0.3f, 0.9f));

    GameObject* shadow = CreatePrimitive(PrimitiveType::Quad);
    // Lifted 0.01 above the ground, since two surfaces at the same height would fight over the
    // depth test and flicker.
    shadow->transform()->SetPosition(Vector3(2.5f, 0.01f, 1));
    // A quad faces -Z; a quarter turn about x makes it face up, towards the camera above it.
    shadow->transform()->SetRotation(Quaternion::Euler(90, 0, 0));
    shadow->transform()->SetLocalScale(Vector3(4.0f, 4.0f, 1));
    auto shadowMaterial = Material::Create("Hidden/BlobShadow");
    shadowMaterial->SetMainTexture(GeneratedTextures::SoftCircle(64));
    shadow->GetComponent<MeshRenderer>()->SetSharedMaterial(shadowMaterial);

    auto* glass = CreatePrimitive(PrimitiveType::Sphere)->GetComponent<MeshRenderer>();
    // Stands between the camera and part of the red box, so the picture shows whether opaque
    // things are seen through the transparent one.
    glass->transform()->SetPosition(Vector3(-1.2f, 1.2f, -2.5f));
    glass->transform()->SetLocalScale(Vector3(1.6f, 1.6f, 1.6f));
    auto glassMaterial = Material::Create("Transparent/Diffuse");
    glassMaterial->SetColor(Color(0.3f, 0.6f, 1.0f, 0.45f));
    glass->SetSharedMaterial(glassMaterial);

    auto* line = CreateWith<LineRenderer>("Line");
    const std::vector<Vector3> points{{-4, 0.2f, -3}, {-2, 2.5f, -3}, {0, 0.5f, -3}, {2, 3, -3}};
    line->SetPositions(points);
    line->SetWidthMultiplier(0.15f);
    line->SetStartColor(Color(1, 0.9f, 0.1f));
    line->SetEndColor(Color(1, 0.2f, 0.1f));

    auto* trail = CreateWith<TrailRenderer>("Trail");
    trail->SetTime(2.0f);
    trail->SetWidthMultiplier(0.35f);
    trail->SetStartColor(Color(0.2f, 1, 1, 1));
    trail->SetEndColor(Color(0.2f, 1, 1, 0));
    // Set before the first step and equal to the loop's first position, so the trail has no long
    // segment from the origin.
    trail->transform()->SetPosition(Vector3(-3, 3.5f, 4));

    auto* sparks = CreateWith<ParticleSystem>("Sparks");
    sparks->transform()->SetPosition(Vector3(0.5f, 0.2f, 2));
    // The system emits along its +Z; this turn points it straight up.
    sparks->transform()->SetRotation(Quaternion::Euler(-90, 0, 0));
    // A random seed would scatter the sparks differently on each run and the frame could not
    // match.
    sparks->SetUseAutoRandomSeed(false);
    sparks->SetRandomSeed(7);
    sparks->main().startLifetime = MinMaxCurve(3.0f);
    sparks->main().startSpeed = MinMaxCurve(1.5f, 3.0f);
    sparks->main().startSize = MinMaxCurve(0.25f);
    sparks->main().startColor = MinMaxGradient(Color(1, 0.8f, 0.2f, 1), Color(1, 0.4f, 0.1f, 1));
    sparks->main().gravityModifier = MinMaxCurve(0.2f);
    sparks->emission().rateOverTime = MinMaxCurve(0.0f);
    // One burst of 40 at time 0 and no steady rate. With 3 seconds of life, all of them are still
    // there after the half second that is run.
    sparks->emission().bursts = {ParticleBurst{0.0f, 40, 1, 0.01f}};
    sparks->shape().angle = 20;
    sparks->shape().radius = 0.2f;
    sparks->Play();

    auto* label = CreateWith<TextMesh>("Label");
    label->SetText("HERO");
    label->SetAnchor(TextAnchor::MiddleCenter);
    label->SetCharacterSize(0.12f);
    label->SetFontSize(64);
    label->SetColor(Color(1, 1, 1));
    // The front face of the red box is at z = -1, so the text floats 0.05 in front of that plane.
    label->transform()->SetPosition(Vector3(-2.5f, 2.6f, -1.05f));

    // Half a second of motion builds the trail and spreads the particles.
    for (int i = 0; i < 25; ++i) {
        // Moves before each step, so every frame sees a new position. The trail ends at x = -3 +
        // 0.25 * 24 = 3, and its 2 second time is longer than the run, so no part of it expires.
        trail->transform()->SetPosition(Vector3(-3.0f + 0.25f * static_cast<float>(i), 3.5f + std::sin(static_cast<float>(i) * 0.4f), 4));
        Step(1);
    }
    // The counts are checked ahead of the picture, so a missing effect is reported by itself and
    // not just as a difference in the image.
    EXPECT_GT(sparks->particleCount(), 30);
    EXPECT_GT(trail->positionCount(), 10);
    const Image frame = CaptureFrame();
    ASSERT_EQ(frame.width, kWidth);
    ASSERT_EQ(frame.height, kHeight);
    ExpectMatchesGolden(frame, "lit_scene");
}

TEST_F(GoldenSceneTest, OrthographicTopViewIntoATexture) {
    // Unlit shaders give the plain material colour, so the texels can be compared with pure red,
    // green and blue without any light in the scene.
    Box("Centre", Vector3(0, 0, 0), Vector3(2, 1, 2), Color::red, "Unlit/Color");
    Box("East", Vector3(3, 0, 0), Vector3(1, 1, 1), Color::green, "Unlit/Color");
    Box("North", Vector3(0, 0, 3), Vector3(1, 1, 1), Color::blue, "Unlit/Color");
    auto* hidden = Box("Hidden", Vector3(-3, 0, 0), Vector3(1, 1, 1), Color::white, "Unlit/Color");
    hidden->gameObject()->SetLayer(9);

    auto map = std::make_shared<RenderTexture>(64, 64, 16);
    auto* top = CreateWith<Camera>("Map Camera");
    top->transform()->SetPosition(Vector3(0, 20, 0));
    // Pitched 90 degrees the camera looks straight down, and its own up direction becomes +Z,
    // which puts North at the top.
    top->transform()->SetRotation(Quaternion::Euler(90, 0, 0));
    top->SetOrthographic(true);
    top->SetOrthographicSize(5);
    top->SetClearFlags(CameraClearFlags::SolidColor);
    top->SetBackgroundColor(Color::black);
    // All bits but the one for layer 9, the layer of the hidden box.
    top->SetCullingMask(~(1 << 9));
    top->SetTargetTexture(map);

    Step(1);
    const std::vector<Color32> pixels = map->ReadPixels();
    ASSERT_EQ(pixels.size(), 64u * 64u);
    // Row 0 is the top of the picture. East at x = 3 is found at 32 + 3 * 6.4 = 51, North at z = 3
    // at row 32 - 19.2 = 13, and the hidden box would be at column 13.
    auto at = [&](int x, int rowFromTop) { return pixels[static_cast<std::size_t>(rowFromTop) * 64 + x]; };
    // World +X runs right and +Z up the picture, as the minimap expects; 1 unit = 6.4 texels.
    EXPECT_TRUE(ColorNear(at(32, 32), Color32(255, 0, 0, 255)));
    EXPECT_TRUE(ColorNear(at(51, 32), Color32(0, 255, 0, 255)));
    EXPECT_TRUE(ColorNear(at(32, 13), Color32(0, 0, 255, 255)));
    EXPECT_TRUE(ColorNear(at(13, 32), Color32(0, 0, 0, 255))) << "layer 9 is outside the culling mask";
    EXPECT_TRUE(ColorNear(at(2, 2), Color32(0, 0, 0, 255)));

    // A manual render with a near-zero depth range clears the picture to the background, as losing the map's
    // signal does.
    top->SetNearClipPlane(0);
    top->SetFarClipPlane(0.01f);
    top->Render();
    EXPECT_TRUE(ColorNear(map->ReadPixels()[32 * 64 + 32], Color32(0, 0, 0, 255)));
}

}  // namespace
}  // namespace Engine
