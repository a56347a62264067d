// The cape as the player sees it, drawn through the real GL path (offscreen window): seen from behind the hero it
// covers his back from the shoulders down and blows aside in the wind. The frame is kept in render-output/.
#include "engine/cloth/Cloth.h"

#include "engine/core/Core.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Window.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Engine::Testing {
namespace {

class ClothDrawTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        WindowSettings settings;
        settings.title = "cloth test";
        settings.width = 240;
        settings.height = 240;
        settings.hidden = true;
        ASSERT_TRUE(Window::Open(settings)) << "needs SDL_VIDEODRIVER=offscreen (or a display) and Mesa's llvmpipe";
    }
    Image Capture(const std::string& name) {
        std::filesystem::create_directories("render-output");
        const std::string path = (std::filesystem::current_path() / "render-output" / (name + ".png")).string();
        bool written = false;
        ScreenCapture::CaptureScreenshot(path, 1, [&](bool ok, const std::string&) { written = ok; });
        Step(1);
        EXPECT_TRUE(written);
        auto image = Image::LoadPng(path);
        return image ? *image : Image{};
    }
};

// Share of the frame in the cape's red, within a band of rows and columns (0..1 of the frame, top row first).
double RedShare(const Image& image, double x0, double x1, double y0, double y1) {
    int red = 0, all = 0;
    for (int y = static_cast<int>(y0 * image.height); y < static_cast<int>(y1 * image.height); ++y) {
        for (int x = static_cast<int>(x0 * image.width); x < static_cast<int>(x1 * image.width); ++x) {
            const Color32 c = image.At(x, y);
            red += c.r > 90 && c.r > 2 * c.g && c.r > 2 * c.b;
            ++all;
        }
    }
    return all ? static_cast<double>(red) / all : 0.0;
}

TEST_F(ClothDrawTest, TheCapeCoversTheHerosBackAndBlowsAsideInTheWind) {
    auto* camera = CreateWith<Camera>("Camera");
    camera->transform()->SetPosition(Vector3(0, 1.2f, -3.0f));
    camera->transform()->LookAt(Vector3(0, 1.0f, 0));
    auto* sun = CreateWith<Light>("Sun");
    sun->SetType(LightType::Directional);
    sun->transform()->SetRotation(Quaternion::Euler(40, 20, 0));

    GameObject* hero = CreateObject("Hero");
    GameObject* torso = CreatePrimitive(PrimitiveType::Capsule);
    torso->transform()->SetParent(hero->transform(), false);
    torso->transform()->SetLocalPosition(Vector3(0, 1.0f, 0));
    torso->transform()->SetLocalScale(Vector3(0.5f, 0.8f, 0.5f));
    auto* body = torso->AddComponent<CapsuleCollider>();  // radius 0.25, 1.6 high once scaled
    GameObject* capeObject = CreateObject("Cape", hero);
    capeObject->transform()->SetLocalPosition(Vector3(0, 1.6f, -0.3f));
    capeObject->AddComponent<MeshFilter>()->SetSharedMesh(Cloth::Grid(10, 10, 0.8f, 1.2f));
    auto material = Material::Create("Standard");
    material->SetColor(Color(0.8f, 0.1f, 0.1f));
    capeObject->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    auto* cape = capeObject->AddComponent<Cloth>();
    cape->SetCapsuleColliders({body});
    for (int c = 0; c < 10; ++c) cape->Pin(c);

    RunFor(2.0);
    const Image hanging = Capture("ClothDrawTest.hanging");
    // Straight down the middle of the back, and not beside the hero.
    EXPECT_GT(RedShare(hanging, 0.4, 0.6, 0.35, 0.65), 0.9);
    EXPECT_LT(RedShare(hanging, 0.0, 0.2, 0.0, 1.0), 0.02);

    cape->SetExternalAcceleration(Vector3(12, 0, -4));
    RunFor(2.0);
    const Image blown = Capture("ClothDrawTest.blown");
    // Blown toward +X (the right of a camera looking at his back): more red on that side than before, and the
    // hero's body shows on the other.
    EXPECT_GT(RedShare(blown, 0.6, 0.8, 0.3, 0.7), RedShare(hanging, 0.6, 0.8, 0.3, 0.7) + 0.1);
    EXPECT_LT(RedShare(blown, 0.4, 0.5, 0.5, 0.7), 0.5);
}

}  // namespace
}  // namespace Engine::Testing
