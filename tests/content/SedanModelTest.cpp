// The sedan: the vehicle kit's layout (named parts and points where the kit puts them), colliders that match
// the drawn body within 5 cm, and wheels that carry it where they are drawn. Its picture is kept as sedan.png
// in the test's working directory.
#include "content/ContentRegistry.h"
#include "content/ProjectSettings.h"
#include "content/templates/vehicles/SedanModel.h"

#include "tests/content/DrawnFrames.h"
#include "tests/content/ModelRays.h"
#include "tests/support/TestWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <string>

using Content::ProjectSettings;
using Content::Vehicles::SedanModel;
using Content::Vehicles::SedanParts;
using Engine::GameObject;
using Engine::Vector3;

namespace {

// In world units, so 5 cm. The collider comparison and the drop test share this limit, so
// loosening it for one loosens both.
constexpr float kTolerance = 0.05f;

// Each test gets a newly built car at the origin. Until a test moves the root, world positions
// therefore equal positions in the car's own space, and the layout test relies on that when it
// compares them with the model's constants.
class Sedan : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // Comes before any test body, because the copying test fetches "Sedan" by name from the
        // templates.
        Content::RegisterAll();
        root = CreateObject("Sedan");
        car = SedanModel::Build(*root);
    }
    static Vector3 Local(GameObject* go) { return go->transform()->localPosition(); }
    // Compares the straight-line distance, not each axis on its own; a distance of exactly d still
    // passes.
    static bool Near(const Vector3& a, const Vector3& b, float d = 1e-4f) { return Vector3::Distance(a, b) <= d; }
    GameObject* root = nullptr;
    SedanParts car;
};

}  // namespace

TEST_F(Sedan, PartsAndPointsAreWhereTheVehicleKitPutsThem) {
    for (const char* child : {"Body", "Source", "Collider", "Points", "Wheels"})
        EXPECT_NE(root->transform()->Find(child), nullptr) << child;
    EXPECT_NE(root->GetComponent<Engine::RigidBody>(), nullptr) << "the root carries the body";
    EXPECT_EQ(root->layer(), ProjectSettings::Layer("BigDynamic"));
    // "Source" and "Collider" at the model's bottom, each with a box; the source box is a trigger.
    for (GameObject* part : {car.source, car.collider}) {
        EXPECT_TRUE(Near(Local(part), Vector3::zero)) << part->name();
        EXPECT_NE(part->GetComponent<Engine::BoxCollider>(), nullptr) << part->name();
    }
    EXPECT_TRUE(car.source->GetComponent<Engine::BoxCollider>()->isTrigger());
    EXPECT_FALSE(car.collider->GetComponent<Engine::BoxCollider>()->isTrigger());
    // "Points" at -0.3, its markers at the points height, "COM" at the bottom plus the offset.
    EXPECT_TRUE(Near(Local(car.points), {0, -0.3f, 0}));
    for (int i = 0; i < car.points->transform()->childCount(); ++i) {
        GameObject* point = car.points->transform()->GetChild(i)->gameObject();
        // The centre of mass hangs under "Points" too but has its own height, so it is left out
        // here and checked below.
        if (point == car.centerOfMass) continue;
        // Local to "Points", which itself lies at -0.3, so in the car's space a marker is at
        // PointsOffset - 0.3.
        EXPECT_NEAR(Local(point).y, SedanModel::PointsOffset, 1e-5f) << point->name();
    }
    EXPECT_EQ(car.centerOfMass->name(), "COM");
    // A world position: it includes the -0.3 of "Points", so the marker's local height has to make
    // up for it.
    EXPECT_TRUE(Near(car.centerOfMass->transform()->position(), SedanModel::ComOffset));
    EXPECT_TRUE(Near(root->GetComponent<Engine::RigidBody>()->centerOfMass(), SedanModel::ComOffset, 1e-3f));
    // Entry points: 0 and 1 the two sides, then the forced exit, the carjack and the dead driver's, on the left.
    EXPECT_LT(car.enterFrom[0]->transform()->position().x, -0.9f);
    EXPECT_GT(car.enterFrom[1]->transform()->position().x, 0.9f);
    for (int i : {2, 3, 4}) EXPECT_LT(car.enterFrom[static_cast<std::size_t>(i)]->transform()->position().x, -0.9f) << i;
    EXPECT_NE(car.trafficDriver, nullptr);
    EXPECT_NE(car.jumpOut, nullptr);

    // "Wheels": four tires in order on the tire layer, left ones at 0 and 2, the front two steering.
    const char* const tires[4] = {"Tire_FL", "Tire_FR", "Tire_RL", "Tire_RR"};
    // Has to stop the test on failure, since the loop fetches children 0 to 3 without checking
    // that they exist.
    ASSERT_EQ(car.wheels->transform()->childCount(), 4);
    for (int i = 0; i < 4; ++i) {
        GameObject* tire = car.wheels->transform()->GetChild(i)->gameObject();
        EXPECT_EQ(tire->name(), tires[i]);
        // The number is pinned as well as the name: if the layer were renumbered in the settings,
        // the next check would follow along and only this one would fail.
        EXPECT_EQ(tire->layer(), 16);
        EXPECT_EQ(tire->layer(), ProjectSettings::Layer("Tire"));
        // Even indices are left and the first two are front. For i = 2, "Tire_RL", x must be
        // negative and, as 2 < 2 is false, z must not be positive.
        EXPECT_EQ(Local(tire).x < 0, i % 2 == 0) << tires[i];
        EXPECT_EQ(Local(tire).z > 0, i < 2) << tires[i];
        ASSERT_NE(tire->GetComponent<Engine::WheelCollider>(), nullptr);
        // Its first child is the pivot, TireOffset below it, holding the drawn wheel.
        GameObject* pivot = tire->transform()->GetChild(0)->gameObject();
        // Pivot names count from 1, so tire 3, "Tire_RR", holds "wPivot_4".
        EXPECT_EQ(pivot->name(), "wPivot_" + std::to_string(i + 1));
        EXPECT_TRUE(Near(Local(pivot), {0, -SedanModel::TireOffset, 0}));
        EXPECT_NE(pivot->GetComponentInChildren<Engine::MeshRenderer>(), nullptr);
        // With the root at height 0, a wheel centre one radius up puts the tyre's lowest point at
        // 0. The tire object itself sits TireOffset higher.
        EXPECT_NEAR(pivot->transform()->position().y, SedanModel::WheelRadius, 1e-4f) << "the wheel stands on the ground";
    }
    ASSERT_EQ(car.steeringWheels.size(), 2u);
    EXPECT_EQ(car.steeringWheels[0]->gameObject()->name(), "Tire_FL");
    EXPECT_EQ(car.steeringWheels[1]->gameObject()->name(), "Tire_FR");
    ASSERT_NE(car.doorLeft, nullptr);
    ASSERT_NE(car.doorRight, nullptr);
    EXPECT_LT(car.doorLeft->transform()->position().x, 0.0f);
    EXPECT_NE(car.taillights->transform()->childCount(), 0);
}

// Sends pairs of rays from five sides, one against the drawn triangles and one against the
// colliders. Where both hit, the surfaces must lie within the tolerance; where only one hits, the
// outlines may differ by about one grid step. The underside is not compared.
TEST_F(Sedan, CollidersMatchTheDrawnBodyWithinFiveCentimetres) {
    root->transform()->SetPosition({0, 5, 0});
    // Kinematic, so gravity cannot pull the car away from the height the ray origins below are
    // built around.
    root->GetComponent<Engine::RigidBody>()->SetIsKinematic(true);
    // The body as drawn (the wheels have no collision shape: their wheel colliders are checked below).
    const auto drawn = ModelRays::DrawnTriangles(root, [this](GameObject* go) {
        // Keeps only what lies outside the "Wheels" branch; tyre triangles would otherwise count
        // as drawn with no collider behind them.
        return !go->transform()->IsChildOf(car.wheels->transform());
    });
    const int mask = ProjectSettings::LayerMaskOf({"BigDynamic"});
    constexpr float kStep = 0.05f;
    // One side to look from: rays run along dir, and u and v span the grid across it, up to reach
    // either way from the middle.
    struct View {
        Vector3 dir, u, v;
        float reach;
    };
    const View views[] = {{Vector3::down, Vector3::right, Vector3::forward, 2.5f},
                          {Vector3::right, Vector3::up, Vector3::forward, 2.5f},
                          {Vector3::left, Vector3::up, Vector3::forward, 2.5f},
                          {Vector3::back, Vector3::right, Vector3::up, 2.5f},
                          {Vector3::forward, Vector3::right, Vector3::up, 2.5f}};
    int compared = 0;
    for (const View& view : views) {
        // 2.5 / 0.05 gives n = 50, so i and j run from -50 to 50 and each view casts 101 x 101 =
        // 10201 rays.
        const int n = static_cast<int>(view.reach / kStep);
        // Rays on a 5 cm grid; where only one of the two shapes is hit, a neighbour ray must hit both (the ray
        // grazes an edge within a grid step).
        std::vector<std::vector<int>> state(static_cast<std::size_t>(2 * n + 1), std::vector<int>(static_cast<std::size_t>(2 * n + 1)));
        for (int i = -n; i <= n; ++i) {
            // Origins start 4 units before a point 0.7 above the root. Looking down with i = j =
            // 0, the ray starts at (0.025, 9.7, 0.025).
            for (int j = -n; j <= n; ++j) {
                // Half a step off the grid, so no ray runs exactly along a face's edge plane.
                const Vector3 origin = Vector3(0, 5.7f, 0) - view.dir * 4.0f + view.u * ((i + 0.5f) * kStep) +
                                       view.v * ((j + 0.5f) * kStep);
                const auto seen = ModelRays::DrawnHit(drawn, origin, view.dir);
                // A length of 8 takes the ray from 4 units before the middle to 4 units past it,
                // through the whole car.
                const auto felt = ModelRays::ColliderHit(origin, view.dir, 8.0f, mask);
                int& s = state[static_cast<std::size_t>(i + n)][static_cast<std::size_t>(j + n)];
                // Bit 1 means drawn and bit 2 means collider: 0 is a miss by both, 3 a hit on
                // both, and 1 or 2 a hit on one alone.
                s = (seen ? 1 : 0) | (felt ? 2 : 0);
                if (seen && felt) {
                    EXPECT_LE(ModelRays::SurfaceGap(*seen, *felt, view.dir), kTolerance)
                        << "ray " << view.dir.ToString() << " at " << i << "," << j << ": drawn " << *seen << ", collider "
                        << felt->distance;
                    ++compared;
                }
            }
        }
        // A second pass, because a ray's neighbours include ones cast after it; the grid must be
        // full before they are consulted.
        for (int i = -n; i <= n; ++i)
            for (int j = -n; j <= n; ++j) {
                const int s = state[static_cast<std::size_t>(i + n)][static_cast<std::size_t>(j + n)];
                if (s == 0 || s == 3) continue;
                bool neighbour = false;
                // The ray's own cell is visited as well but cannot match, since its state here is
                // 1 or 2.
                for (int di = -1; di <= 1; ++di)
                    for (int dj = -1; dj <= 1; ++dj) {
                        const int a = i + di + n, b = j + dj + n;
                        // Rays on the rim have fewer neighbours: for i = 50 and di = 1, a is 101,
                        // past the last index 100, and is skipped.
                        if (a >= 0 && b >= 0 && a <= 2 * n && b <= 2 * n && state[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] == 3)
                            neighbour = true;
                    }
                EXPECT_TRUE(neighbour) << (s == 1 ? "drawn but not felt" : "felt but not drawn") << ", ray "
                                       << view.dir.ToString() << " at " << i << "," << j;
            }
    }
    // Gaps are checked only where both rays hit, so without this count the test could pass having
    // compared almost nothing. It asks for over 3000 of 51005 rays.
    EXPECT_GT(compared, 3000);
}

TEST_F(Sedan, DroppedOnTheGroundItRestsOnItsWheelsWhereTheyAreDrawn) {
    GameObject* ground = CreateObject("Ground");
    ground->SetLayer(ProjectSettings::Layer("Terrain"));
    // The box is 1 high and centred at -0.5, so its top is at height 0, the level the wheels are
    // drawn standing on.
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<Engine::BoxCollider>()->SetSize({40, 1, 40});
    // Starts 0.3 above its resting height, so the suspension has to catch the car; the four
    // simulated seconds let it settle before anything is measured.
    root->transform()->SetPosition({0, 0.3f, 0});
    RunFor(4.0);

    const Vector3 rest = root->transform()->position();
    EXPECT_NEAR(rest.y, 0.0f, kTolerance) << "the body stands at its drawn height";
    EXPECT_LT(root->GetComponent<Engine::RigidBody>()->velocity().magnitude(), 0.05f) << "at rest";
    // The shell's collider stays clear of the ground.
    EXPECT_GT(car.collider->GetComponent<Engine::BoxCollider>()->bounds().min().y, 0.2f);
    // The cosine of the tilt: 0.999 allows about 2.5 degrees of pitch or roll, while turning about
    // the vertical goes unnoticed.
    EXPECT_GT(Vector3::Dot(root->transform()->up(), Vector3::up), 0.999f) << "level";
    for (int i = 0; i < 4; ++i) {
        auto* wheel = car.tires[static_cast<std::size_t>(i)]->GetComponent<Engine::WheelCollider>();
        EXPECT_TRUE(wheel->isGrounded()) << i;
        Vector3 centre;
        Engine::Quaternion turn;
        wheel->GetWorldPose(centre, turn);
        // Tires and pivots are matched by index, so both arrays must keep the same wheel order.
        const Vector3 drawn = car.pivots[static_cast<std::size_t>(i)]->transform()->position();
        EXPECT_LE(Vector3::Distance(centre, drawn), kTolerance) << "wheel " << i << " at " << centre.ToString()
                                                                << ", drawn at " << drawn.ToString();
        EXPECT_NEAR(centre.y - wheel->radius(), 0.0f, kTolerance) << "its tyre touches the ground";
    }
}

TEST_F(Sedan, TheTemplateCopiesIntoAScene) {
    GameObject* original = Engine::Templates::Get("Sedan");
    GameObject* copy = Engine::Object::Instantiate(original, {10, 0, 0}, Engine::Quaternion::identity);
    EXPECT_EQ(copy->name(), "Sedan(Clone)");
    ASSERT_NE(copy->transform()->Find("Points/COM"), nullptr);
    ASSERT_NE(copy->transform()->Find("Wheels/Tire_RR/wPivot_4"), nullptr);
    EXPECT_TRUE(copy->activeInHierarchy());
    // The front left tire sits 0.78 left of the car's middle, so a copy placed at x = 10 has it at
    // 9.22. This shows the children moved with the copy.
    EXPECT_NEAR(copy->transform()->Find("Wheels/Tire_FL")->position().x, 10.0f - 0.78f, 1e-4f);
}

TEST_F(Sedan, DrawnFromTheFrontCornerItShowsPaintGlassAndWheels) {
    ASSERT_TRUE(DrawnFrames::OpenWindow(640, 360));
    GameObject* camera = CreateObject("Main Camera");
    camera->transform()->SetPosition({2.9f, 1.5f, 3.6f});
    camera->transform()->LookAt({0, 0.6f, 0});
    auto* view = camera->AddComponent<Engine::Camera>();
    view->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    // Pale enough to fall in none of the colour classes below: its blue, about 235, is well over
    // the glass limit of 140.
    view->SetBackgroundColor({0.85f, 0.88f, 0.92f, 1.0f});
    GameObject* sun = CreateObject("Sun");
    sun->transform()->SetRotation(Engine::Quaternion::Euler(50, -30, 0));
    sun->AddComponent<Engine::Light>()->SetType(Engine::LightType::Directional);

    std::string path;
    const auto image = DrawnFrames::Capture("sedan.png", [this] { Step(); }, &path);
    ASSERT_TRUE(image.has_value());
    int paint = 0, dark = 0, glass = 0;
    for (const auto& p : image->pixels) {
        const int r = p[0], g = p[1], b = p[2];
        // The order decides overlaps, and a pixel counts at most once: (30, 30, 42) fits both dark
        // and glass but is counted as dark.
        if (r > 90 && r > 2 * g && r > 2 * b) ++paint;
        else if (r < 40 && g < 40 && b < 45) ++dark;
        else if (b > r + 10 && b < 140 && r < 100) ++glass;
    }
    // A double, so the divisions below give fractions instead of truncating to 0. At 640 x 360,
    // the 4% asked of paint is 9216 pixels.
    const double total = static_cast<double>(image->pixels.size());
    EXPECT_GT(paint / total, 0.04) << path;
    EXPECT_GT(dark / total, 0.005) << "tyres and trim; " << path;
    EXPECT_GT(glass / total, 0.01) << "the cabin's glass; " << path;
}
