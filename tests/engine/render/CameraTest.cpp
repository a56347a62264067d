// Camera conversions, projection conventions, frustum tests and the main-camera lookup (no window needed).
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/GeometryUtility.h"
#include "engine/render/RenderTexture.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace Engine {
namespace {

using Testing::LogCapture;
using Testing::TestWorld;

// Checks how a camera turns world points into pixels and back, and which camera counts as the main
// one. The fixture gives each test a fresh 1280 x 720 display and one untagged camera in its
// default pose, at the origin looking along +Z. Tests change that camera, convert points and
// compare them with values worked out by hand from the 60 degree field of view. Vectors are
// compared per component, so a failure names the axis that is off.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x of " << actual.ToString();
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y of " << actual.ToString();
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "z of " << actual.ToString();
}

class CameraTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Screen::SetDisplaySize(1280, 720);
        camera = CreateWith<Camera>("Camera");
    }
    Camera* camera = nullptr;
    // Half the visible height 10 units ahead, from half of the 60 degree vertical field of view:
    // 10 * tan(30°) = 5.77. Times the aspect of 1.78 it gives a half width of 10.26. It holds only
    // while the camera keeps its default field of view.
    const float halfHeightAt10 = 10.0f * std::tan(30.0f * Mathf::Deg2Rad);
    const float aspect = 1280.0f / 720.0f;
};

TEST_F(CameraTest, WorldToScreenPointMapsTheViewVolumeOntoThePixels) {
    struct Case {
        Vector3 world;
        Vector3 screen;
    };
    // Screen z is the distance along the view direction in world units, not a 0..1 depth, so the
    // last case keeps x and y and changes z alone. Half of the half height below the centre lands
    // at 360 - 180 = 180.
    const Case cases[] = {
        {{0, 0, 10}, {640, 360, 10}},
        {{halfHeightAt10 * aspect, 0, 10}, {1280, 360, 10}},      // +X is to the right (left-handed world)
        {{-halfHeightAt10 * aspect, 0, 10}, {0, 360, 10}},
        {{0, halfHeightAt10, 10}, {640, 720, 10}},                // +Y is up, pixels count from the bottom
        {{0, -halfHeightAt10 * 0.5f, 10}, {640, 180, 10}},
        {{0, 0, 100}, {640, 360, 100}},
    };
    for (const auto& c : cases) ExpectNear(camera->WorldToScreenPoint(c.world), c.screen, 2e-2f);
}

// The perspective divide uses the depth, here -10, which turns the sign of x and y: 1 unit right
// and up comes out about 62 pixels left of and below the centre, near (578, 298).
TEST_F(CameraTest, APointBehindTheCameraComesOutMirroredWithNegativeDepth) {
    // Marks and indicators rely on this: they flip x and y back themselves.
    const Vector3 s = camera->WorldToScreenPoint(Vector3(1, 1, -10));
    EXPECT_LT(s.z, 0.0f);
    EXPECT_LT(s.x, 640.0f);
    EXPECT_LT(s.y, 360.0f);
}

TEST_F(CameraTest, ConversionsFollowTheCameraPose) {
    camera->transform()->SetPosition(Vector3(5, 2, 0));
    camera->transform()->SetRotation(Quaternion::Euler(0, 90, 0));  // looking along +X; its right is -Z
    // The camera stands at x = 5 and looks along +X, so x = 15 is 10 units straight ahead and hits
    // the centre of the screen.
    ExpectNear(camera->WorldToScreenPoint(Vector3(15, 2, 0)), Vector3(640, 360, 10), 2e-2f);
    EXPECT_GT(camera->WorldToScreenPoint(Vector3(15, 2, -1)).x, 640.0f);
    EXPECT_LT(camera->WorldToScreenPoint(Vector3(15, 2, 1)).x, 640.0f);
    EXPECT_LT(camera->worldToCameraMatrix().MultiplyPoint3x4(Vector3(15, 2, 0)).z, 0.0f)
        << "view space is right-handed: what is in front has negative z";
}

// The round trip works because WorldToScreenPoint keeps the depth in z and ScreenToWorldPoint
// reads it back. The pose is turned on two axes and the field of view is not the default, so an
// inverse built from stale or default values would miss. All four points lie in front of the
// camera.
TEST_F(CameraTest, ScreenToWorldPointInvertsWorldToScreenPoint) {
    camera->transform()->SetPosition(Vector3(-3, 4, 7));
    camera->transform()->SetRotation(Quaternion::Euler(20, -35, 0));
    camera->SetFieldOfView(45);
    const Vector3 points[] = {{0, 0, 20}, {-3, 4, 17}, {10, -2, 30}, {-20, 8, 50}};
    for (const auto& p : points) {
        const Vector3 screen = camera->WorldToScreenPoint(p);
        ExpectNear(camera->ScreenToWorldPoint(screen), p, 2e-2f);
    }
    ExpectNear(camera->ViewportToWorldPoint(Vector3(0.5f, 0.5f, 10)),
               camera->transform()->position() + camera->transform()->forward() * 10, 1e-3f);
}

TEST_F(CameraTest, ScreenPointToRayStartsOnTheNearPlaneAndPassesThroughThePoint) {
    const Ray centre = camera->ScreenPointToRay(Vector3(640, 360, 0));
    // The origin is 0.3 ahead of the camera, the near distance, and not the camera position
    // itself.
    ExpectNear(centre.origin(), Vector3(0, 0, 0.3f));
    ExpectNear(centre.direction(), Vector3(0, 0, 1));
    const Vector3 target(4, -2, 25);
    const Ray ray = camera->ScreenPointToRay(camera->WorldToScreenPoint(target));
    // Measured from the ray's own origin: from the near plane the offset to the target differs
    // from the one seen from the camera.
    const Vector3 toTarget = (target - ray.origin()).normalized();
    ExpectNear(ray.direction(), toTarget, 1e-3f);
}

// The size of 5 is half the visible height, so the half width is 5 * 1.78 = 8.89. Depth has no
// effect on x and y here: the points at 3 and 40 units use the same scale.
TEST_F(CameraTest, OrthographicCameraMapsSizeToHalfTheHeight) {
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5);
    ExpectNear(camera->WorldToScreenPoint(Vector3(5 * aspect, 5, 3)), Vector3(1280, 720, 3), 2e-2f);
    ExpectNear(camera->WorldToScreenPoint(Vector3(0, -2.5f, 40)), Vector3(640, 180, 40), 2e-2f);
    const Ray ray = camera->ScreenPointToRay(Vector3(100, 600, 0));
    ExpectNear(ray.direction(), Vector3(0, 0, 1));
    // Pixel (100, 600) undone by hand: (100 / 640 - 1) * 8.89 = -7.5 and (600 / 360 - 1) * 5 =
    // 3.33, with z passed through as the depth.
    ExpectNear(camera->ScreenToWorldPoint(Vector3(100, 600, 12)), Vector3((100.0f / 640 - 1) * 5 * aspect, (600.0f / 360 - 1) * 5, 12),
               2e-2f);
}

TEST_F(CameraTest, ProjectionFollowsOpenGlAndTheViewportAspect) {
    EXPECT_EQ(camera->projectionMatrix(), Matrix4x4::Perspective(60, aspect, 0.3f, 1000));
    // The right half of the screen: 640 pixels wide starting at x = 640, so its centre is at 640 +
    // 320 = 960. The aspect follows the viewport and not the display.
    camera->SetRect(Rect(0.5f, 0, 0.5f, 1));
    EXPECT_EQ(camera->pixelRect(), Rect(640, 0, 640, 720));
    EXPECT_NEAR(camera->aspect(), 640.0f / 720.0f, 1e-5f);
    ExpectNear(camera->WorldToScreenPoint(Vector3(0, 0, 10)), Vector3(960, 360, 10), 2e-2f);
    // With a target texture the pixel size comes from the texture, and the viewport rectangle
    // still applies: half of 256 is 128.
    camera->SetTargetTexture(std::make_shared<RenderTexture>(256, 128));
    EXPECT_EQ(camera->pixelWidth(), 128);
    EXPECT_EQ(camera->pixelHeight(), 128);
}

// Out-of-range angles are clamped instead of refused. For the lower end the test asks just for a
// positive angle, not for an exact limit.
TEST_F(CameraTest, FieldOfViewStaysWithinItsRange) {
    camera->SetFieldOfView(500);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 179.0f);
    camera->SetFieldOfView(-3);
    EXPECT_GT(camera->fieldOfView(), 0.0f);
}

TEST_F(CameraTest, LayerCullDistancesNeedThirtyTwoValues) {
    LogCapture log;
    // The index into the array is the layer number, so a list of another length is refused whole:
    // an error is logged and the old distances stay at 0.
    const std::array<float, 3> tooFew{1, 2, 3};
    camera->SetLayerCullDistances(tooFew);
    EXPECT_TRUE(log.Contains("32 values", LogLevel::Error));
    EXPECT_EQ(camera->layerCullDistances()[0], 0.0f);
    std::array<float, 32> distances{};
    distances[7] = 333;
    camera->SetLayerCullDistances(distances);
    EXPECT_EQ(camera->layerCullDistances()[7], 333.0f);
}

TEST_F(CameraTest, FrustumTestOfBoxes) {
    const auto planes = GeometryUtility::CalculateFrustumPlanes(*camera);
    struct Case {
        Vector3 centre;
        Vector3 size;
        bool inside;
    };
    // Sizes are full extents. The small box at z = 0.2 ends at 0.25, short of the near plane at
    // 0.3, and the one at 1001 begins at 1000.5, past the far plane at 1000. At depth 10 the right
    // plane is at x = 10.26; the crossing box starts at 10.16 and the next one at 11.76.
    const Case cases[] = {
        {{0, 0, 10}, {1, 1, 1}, true},
        {{0, 0, -10}, {1, 1, 1}, false},                         // behind
        {{0, 0, 0.2f}, {0.1f, 0.1f, 0.1f}, false},               // nearer than the near plane
        {{0, 0, 1001}, {1, 1, 1}, false},                        // beyond the far plane
        {{halfHeightAt10 * aspect + 0.4f, 0, 10}, {1, 1, 1}, true},  // crossing the right plane
        {{halfHeightAt10 * aspect + 2.0f, 0, 10}, {1, 1, 1}, false},
        {{0, -halfHeightAt10 - 2.0f, 10}, {1, 1, 1}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GeometryUtility::TestPlanesAABB(planes, Bounds(c.centre, c.size)), c.inside) << c.centre.ToString();
}

// Among enabled, tagged cameras the order of registration decides, not the order of tagging. The
// fixture's camera was created in SetUp, before the second one, so it wins as soon as it gets the
// tag.
TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr) << "untagged";
    auto* second = CreateWith<Camera>("Second");
    second->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), second);
    camera->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), camera) << "registered first";
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    // Deactivating the object takes the camera out just as disabling the component does, and the
    // count leaves out both kinds.
    second->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCamerasCount(), 0);
    camera->SetEnabled(true);
    EXPECT_EQ(Camera::main(), camera);
    // The lookup must drop the camera at once, with no frame in between. The fixture's camera
    // pointer must not be used after this.
    Object::DestroyImmediate(camera->gameObject());
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace Engine
