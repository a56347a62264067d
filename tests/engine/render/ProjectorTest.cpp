// Ground projectors: a ring projected down onto a slope, the ground and a box, only on the layers it does not
// ignore, against its golden image; a projector with no volume draws nothing.
#include "engine/render/Camera.h"
#include "engine/render/GeneratedTextures.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/Projector.h"
#include "engine/render/Texture.h"
#include "tests/engine/render/RenderFixture.h"

namespace Engine {
namespace {

using Testing::ColorNear;
using Testing::RenderTest;

constexpr int kIgnoredLayer = 9;

class ProjectorTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        camera = CreateWith<Camera>("Main Camera");
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(Color(0.2f, 0.2f, 0.25f));
        camera->transform()->SetPosition(Vector3(0, 6, -7));
        camera->transform()->LookAt(Vector3(0, 0, 0));
        auto* sun = CreateWith<Light>("Sun");
        sun->SetType(LightType::Directional);
        sun->transform()->SetRotation(Quaternion::Euler(50, 40, 0));

        auto place = [&](PrimitiveType type, const Vector3& position, const Quaternion& rotation, const Vector3& scale,
                         const Color& color) {
            GameObject* go = CreatePrimitive(type);
            go->transform()->SetPosition(position);
            go->transform()->SetRotation(rotation);
            go->transform()->SetLocalScale(scale);
            auto m = Material::Create("Standard");
            m->SetColor(color);
            go->GetComponent<MeshRenderer>()->SetSharedMaterial(m);
            return go;
        };
        place(PrimitiveType::Plane, Vector3::zero, Quaternion::identity, Vector3(2, 1, 2), Color(0.6f, 0.6f, 0.6f));
        slope = place(PrimitiveType::Cube, Vector3(-1.5f, 0.6f, 0), Quaternion::Euler(0, 0, 25), Vector3(3, 0.2f, 6),
                      Color(0.35f, 0.45f, 0.8f));
        box = place(PrimitiveType::Cube, Vector3(2.5f, 0.75f, 0), Quaternion::identity, Vector3(1.5f, 1.5f, 1.5f),
                    Color(0.3f, 0.7f, 0.35f));
        box->SetLayer(kIgnoredLayer);

        ring = Material::Create("Projector/Decal");
        ring->SetMainTexture(GeneratedTextures::Ring(128, 0.7f));
        ring->SetColor(Color(1.0f, 0.1f, 0.05f));
        projector = CreateWith<Projector>("Marker");
        projector->transform()->SetPosition(Vector3(0, 5, 0));
        projector->transform()->SetRotation(Quaternion::Euler(90, 0, 0));  // looking straight down
        projector->SetOrthographic(true);
        projector->SetOrthographicSize(3);
        projector->SetNearClipPlane(0.1f);
        projector->SetFarClipPlane(10);
        projector->SetMaterial(ring);
        projector->SetIgnoreLayers(1 << kIgnoredLayer);
    }

    Color32 At(const Image& frame, const Vector3& world) const {
        const Vector3 s = camera->WorldToScreenPoint(world);
        return frame.At(static_cast<int>(s.x), kHeight - 1 - static_cast<int>(s.y));
    }
    // The ring's red: much more red than green.
    static bool Red(const Color32& c) { return c.r > 2 * c.g + 40; }

    Camera* camera = nullptr;
    GameObject* slope = nullptr;
    GameObject* box = nullptr;
    std::shared_ptr<Material> ring;
    Projector* projector = nullptr;
};

TEST_F(ProjectorTest, ARingLiesOnTheSlopeAndTheGroundButNotOnAnIgnoredLayer) {
    const Image frame = CaptureFrame();
    ExpectMatchesGolden(frame, "projector_ring");
    // In the ring's band (2.1 to 3 m from its centre): on the slope's top face and on the ground.
    const Vector3 onSlope = slope->transform()->TransformPoint(Vector3(-0.39f, 0.5f, 0));  // 2.5 m west
    EXPECT_TRUE(Red(At(frame, onSlope))) << At(frame, onSlope).ToString();
    EXPECT_TRUE(Red(At(frame, Vector3(0, 0, -2.5f)))) << At(frame, Vector3(0, 0, -2.5f)).ToString();
    // Inside the ring and outside it: the ground's own grey.
    EXPECT_FALSE(Red(At(frame, Vector3(0.5f, 0, -1.0f))));
    EXPECT_FALSE(Red(At(frame, Vector3(0, 0, -4.0f))));
    // The box's top is in the band but on an ignored layer; its sides never face the projector.
    EXPECT_FALSE(Red(At(frame, Vector3(2.5f, 1.5f, 0))));
    EXPECT_FALSE(Red(At(frame, Vector3(2.5f, 0.75f, -0.76f))));

    projector->SetIgnoreLayers(0);
    const Image all = CaptureFrame();
    EXPECT_TRUE(Red(At(all, Vector3(2.5f, 1.5f, 0)))) << "with no layer ignored the box's top takes the ring";
    EXPECT_FALSE(Red(At(all, Vector3(2.5f, 0.75f, -0.76f))));
}

TEST_F(ProjectorTest, AVolumeWithoutSizeDrawsNothing) {
    projector->SetEnabled(false);
    const Image without = CaptureFrame();
    projector->SetEnabled(true);
    for (const auto& [size, aspect, nearPlane, farPlane] :
         {std::tuple{0.0f, 1.0f, 0.1f, 10.0f}, std::tuple{3.0f, 0.0f, 0.1f, 10.0f}, std::tuple{3.0f, 1.0f, 4.0f, 4.0f},
          std::tuple{-3.0f, 1.0f, 0.1f, 10.0f}, std::tuple{std::nanf(""), 1.0f, 0.1f, 10.0f}}) {
        projector->SetOrthographicSize(size);
        projector->SetAspectRatio(aspect);
        projector->SetNearClipPlane(nearPlane);
        projector->SetFarClipPlane(farPlane);
        EXPECT_FALSE(projector->HasVolume());
        const ImageDifference d = Image::Compare(CaptureFrame(), without, 0);
        EXPECT_EQ(d.differingPixels, 0) << "size " << size << ", aspect " << aspect << ", planes " << nearPlane << ".."
                                        << farPlane;
    }
    // Without a material there is nothing to project either.
    projector->SetOrthographicSize(3);
    projector->SetAspectRatio(1);
    projector->SetFarClipPlane(10);
    projector->SetNearClipPlane(0.1f);
    projector->SetMaterial(nullptr);
    EXPECT_EQ(Image::Compare(CaptureFrame(), without, 0).differingPixels, 0);
}

TEST_F(ProjectorTest, APerspectiveProjectorWidensWithDistance) {
    projector->SetOrthographic(false);
    projector->SetFieldOfView(60);
    projector->SetIgnoreLayers(0);
    // At 5 m below, a 60 degree cone reaches tan(30) x 5 = 2.9 m: the band (0.7 to 1 of that) sits near 2.3 m;
    // on the box's top, 3.5 m below, it shrinks to 1.4 to 2 m and misses the box's middle.
    const Image frame = CaptureFrame();
    EXPECT_TRUE(Red(At(frame, Vector3(0, 0, -2.4f)))) << At(frame, Vector3(0, 0, -2.4f)).ToString();
    EXPECT_FALSE(Red(At(frame, Vector3(2.5f, 1.5f, 0))));
    EXPECT_TRUE(Red(At(frame, Vector3(1.8f, 1.5f, 0.0f)))) << At(frame, Vector3(1.8f, 1.5f, 0.0f)).ToString();
}

}  // namespace
}  // namespace Engine
