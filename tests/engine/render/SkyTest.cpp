// The skybox material of the render settings: drawn behind everything, turned by "_Rotation", never fogged.
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/RenderSettings.h"
#include "tests/engine/render/RenderFixture.h"

namespace Engine {
namespace {

using Testing::ColorNear;
using Testing::RenderTest;

class SkyTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        sky = Material::Create("Skybox/Gradient");
        sky->SetVector("_SunDirection", Vector4(0, 0.26f, 0.97f, 0));  // 15 degrees up, towards +Z
        sky->SetFloat("_SunSize", 4.0f);
        RenderSettings::SetSkybox(sky);
        camera = CreateWith<Camera>("Main Camera");
        camera->SetClearFlags(CameraClearFlags::Skybox);
        camera->transform()->SetRotation(Quaternion::Euler(-10, 0, 0));
    }

    // Where the sun's colour shows (screen pixels, top row 0), or (-1, -1) when it is out of view.
    static Vector2 SunPixel(const Image& frame) {
        const Color32 sun(Color(1.0f, 0.95f, 0.8f));
        double x = 0, y = 0;
        int count = 0;
        for (int py = 0; py < frame.height; ++py)
            for (int px = 0; px < frame.width; ++px)
                if (ColorNear(frame.At(px, py), sun, 3)) {
                    x += px;
                    y += py;
                    ++count;
                }
        if (count == 0) return Vector2(-1, -1);
        return Vector2(static_cast<float>(x / count), static_cast<float>(y / count));
    }

    std::shared_ptr<Material> sky;
    Camera* camera = nullptr;
};

TEST_F(SkyTest, RotationTurnsTheSkyAboutTheUpAxis) {
    const Image ahead = CaptureFrame();
    const Vector2 sun = SunPixel(ahead);
    ASSERT_GE(sun.x, 0) << "the sun is straight ahead at 0 degrees";
    const Vector3 expected = camera->WorldToScreenPoint(Vector3(0, 0.26f, 0.97f) * 100.0f);
    EXPECT_NEAR(sun.x, expected.x, 2.0f);
    EXPECT_NEAR(sun.y, static_cast<float>(kHeight) - expected.y, 2.0f);
    // Above the horizon the sky darkens towards its zenith colour; below it turns to the ground's.
    const Color32 top = ahead.At(kWidth / 2, 2), bottom = ahead.At(kWidth / 2, kHeight - 2);
    EXPECT_GT(top.b - top.r, 60);
    EXPECT_LT(bottom.b - bottom.r, 20);

    sky->SetFloat("_Rotation", 90.0f);
    const Image turned = CaptureFrame();
    EXPECT_LT(SunPixel(turned).x, 0) << "turned 90 degrees, the sun left the view";
    // The gradient only depends on height, so the rest of the sky looks the same.
    EXPECT_TRUE(ColorNear(turned.At(10, 10), ahead.At(10, 10), 1));

    camera->transform()->SetRotation(Quaternion::Euler(-10, 90, 0));
    const Vector2 east = SunPixel(CaptureFrame());
    EXPECT_NEAR(east.x, sun.x, 2.0f) << "looking east finds the sun where looking north found it before";
    EXPECT_NEAR(east.y, sun.y, 2.0f);
}

TEST_F(SkyTest, FogCoversObjectsButNotTheSky) {
    GameObject* box = CreatePrimitive(PrimitiveType::Cube);
    box->transform()->SetPosition(Vector3(0, 0, 30));
    box->transform()->SetLocalScale(Vector3(4, 4, 4));
    auto red = Material::Create("Unlit/Color");
    red->SetColor(Color::red);
    box->GetComponent<MeshRenderer>()->SetSharedMaterial(red);
    camera->transform()->SetRotation(Quaternion::identity);
    const Vector3 boxAt = camera->WorldToScreenPoint(Vector3(0, 0, 28));
    const int bx = static_cast<int>(boxAt.x), by = kHeight - 1 - static_cast<int>(boxAt.y);

    const Image clear = CaptureFrame();
    EXPECT_TRUE(ColorNear(clear.At(bx, by), Color32(255, 0, 0, 255), 2));

    RenderSettings::SetFog(true);
    RenderSettings::SetFogMode(FogMode::Linear);
    RenderSettings::SetFogStartDistance(0);
    RenderSettings::SetFogEndDistance(20);  // the box is past the end: all fog
    RenderSettings::SetFogColor(Color(0.1f, 0.6f, 0.1f));
    const Image fogged = CaptureFrame();
    EXPECT_TRUE(ColorNear(fogged.At(bx, by), Color32(Color(0.1f, 0.6f, 0.1f)), 2));
    for (const auto& [x, y] : {std::pair{5, 5}, std::pair{kWidth - 5, 20}, std::pair{kWidth / 2, kHeight - 5}})
        EXPECT_TRUE(ColorNear(fogged.At(x, y), clear.At(x, y), 0)) << "sky at " << x << ", " << y;
}

TEST_F(SkyTest, AMaterialOfAnotherShaderWarnsAndStillDrawsASky) {
    Testing::LogCapture log;
    auto plain = Material::Create("Unlit/Color");
    plain->SetColor(Color::red);
    RenderSettings::SetSkybox(plain);
    EXPECT_TRUE(log.Contains("no sky shader", LogLevel::Warning));
    const Image frame = CaptureFrame();
    // The gradient with the values the material lacks: black, not the camera's background or garbage.
    EXPECT_TRUE(ColorNear(frame.At(kWidth / 2, 5), Color32(0, 0, 0, 255), 2));
}

TEST_F(SkyTest, WithoutASkyboxMaterialTheSettingsGradientShows) {
    RenderSettings::SetSkybox(nullptr);
    RenderSettings::SetSkyColor(Color(0, 0, 1));
    RenderSettings::SetEquatorColor(Color(1, 1, 1));
    camera->transform()->SetRotation(Quaternion::Euler(-80, 0, 0));  // nearly straight up
    const Image frame = CaptureFrame();
    const Color32 top = frame.At(kWidth / 2, kHeight / 2);
    EXPECT_GT(top.b, 200);
    EXPECT_LT(top.r, 60);
}

}  // namespace
}  // namespace Engine
