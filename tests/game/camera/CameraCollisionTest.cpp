// Camera collision: the target fraction, the three algorithms, which colliders block, the near clip plane,
// and a camera turned toward a wall through the player loop.
#include "tests/game/camera/CameraRigFixture.h"

#include "game/camera/IgnoreCollision.h"
#include "game/camera/RingPrimitive.h"
#include "game/camera/TransparencyManager.h"

#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include <cmath>

using Engine::Vector3;
using Game::Character::IgnoreCollision;
using Game::Character::TransparentCollision;
using Game::Character::ViewCollision;

// Most tests place boxes around a fixed target point and call ProcessCollision directly, so the
// expected distances follow from the box positions alone. Only the turning test drives the whole
// player loop.
class CameraCollisionTest : public CameraRigFixture {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        BuildRig();
        RunFor(0.3);  // past the collision store's first blend
        config = rig->GetComponent<Game::Character::Config::CollisionConfig>();
    }
    // A box with this centre and size.
    Engine::GameObject* Box(const std::string& name, Vector3 centre, Vector3 size) {
        Engine::GameObject* go = CreateObject(name);
        go->transform()->SetPosition(centre);
        go->AddComponent<Engine::BoxCollider>()->SetSize(size);
        return go;
    }
    // A wall across the view whose near face is `distance` behind the target point (0, 1, 0), for a camera
    // looking along +z.
    Engine::GameObject* WallBehind(float distance, const std::string& name = "Wall") {
        // The wall is 0.1 m thick, so its centre lies half of that further back. For a distance of
        // 2 the centre is at z = -2.05 and the near face at z = -2.
        return Box(name, Vector3(0, 1, -distance - 0.05f), Vector3(6, 6, 0.1f));
    }
    // The collision distance for the target (0, 1, 0), looking along +z, with the mode's distance 4.
    float Distance(float modeDistance = 4.0f) {
        float fraction = 0, distance = 0;
        const Vector3 target(0, 1, 0);
        // Target and head are the same point here, which leaves the target fraction nothing to
        // shorten; just the distance is returned.
        collision->ProcessCollision(target, target, Vector3::forward, modeDistance, fraction, distance);
        return distance;
    }
    // Sets a value of the current set and lets the blend carry it into the values read.
    void Use(std::string_view key, float value) {
        config->SetFloat("Default", key, value);
        // The collision code reads blended values, so without this step it would still work with
        // the old setting.
        config->BlendStep();
    }
    void Algorithm(const std::string& name) {
        config->SetSelection("Default", "CollisionAlgorithm", std::string_view(name));
        config->BlendStep();
    }

    Game::Character::Config::CollisionConfig* config = nullptr;
};

TEST_F(CameraCollisionTest, SimpleKeepsTheToleranceAndTheMinimum) {
    EXPECT_EQ(CameraCollision::Instance(), collision);
    EXPECT_FLOAT_EQ(Distance(), 4.0f) << "nothing behind";
    auto* wall = WallBehind(2.0f);
    // The wall is at 2 m and the tolerance is 0.5 m: 2 - 0.5 = 1.5.
    EXPECT_NEAR(Distance(), 1.5f, 1e-4f);
    // Removed at once, so that the next cast cannot meet this wall as well.
    Engine::Object::DestroyImmediate(wall);
    WallBehind(0.6f);
    // 0.6 - 0.5 would leave 0.1 m, which is raised to the minimum of 0.5 m.
    EXPECT_FLOAT_EQ(Distance(), 0.5f) << "\"MinDistance\"";
}

TEST_F(CameraCollisionTest, TheNearClipPlaneDropsBelowTwoMetres) {
    EXPECT_FLOAT_EQ(camera->nearClipPlane(), 0.01f) << "\"NearClipPlane\" from the first frame";
    // The two walls lie on either side of the limit once the tolerance is off: 2.49 - 0.5 = 1.99
    // and 2.51 - 0.5 = 2.01.
    auto* near = WallBehind(2.49f);
    EXPECT_NEAR(Distance(), 1.99f, 1e-4f);
    EXPECT_FLOAT_EQ(camera->nearClipPlane(), 0.07f);
    // A value that the collision code does not use itself, so that any write to the camera would
    // show.
    camera->SetNearClipPlane(0.5f);
    Distance();
    EXPECT_FLOAT_EQ(camera->nearClipPlane(), 0.5f) << "the same side again does not touch the camera";
    Engine::Object::DestroyImmediate(near);
    WallBehind(2.51f);
    EXPECT_NEAR(Distance(), 2.01f, 1e-4f);
    EXPECT_FLOAT_EQ(camera->nearClipPlane(), 0.01f);

    // Switched off: the mode's own distance and fraction 1, and the near clip follows that distance exactly.
    collision->Enable(false);
    const struct {
        float distance, nearClip;
    } edges[] = {{1.99f, 0.07f}, {2.0f, 0.01f}, {1.5f, 0.07f}, {4.0f, 0.01f}};
    // The near clip is written when the distance changes sides, so the rows alternate: the last
    // result was 2.01, then come 1.99 below, 2.0 above, 1.5 below and 4.0 above. Exactly 2 m
    // counts as far. The wall at 2.51 m still stands, yet the 4 m row comes back unshortened.
    for (const auto& e : edges) {
        float fraction = 0, distance = 0;
        collision->ProcessCollision(Vector3(0, 1, 0), Vector3(0, 2, 0), Vector3::forward, e.distance, fraction, distance);
        EXPECT_FLOAT_EQ(fraction, 1.0f);
        EXPECT_FLOAT_EQ(distance, e.distance);
        EXPECT_FLOAT_EQ(camera->nearClipPlane(), e.nearClip) << e.distance;
    }
}

// Each marked wall stands at 2 m, where an ordinary one would give 1.5 with Simple; a result of 4
// means that it was passed over. The fades column separates colliders that are handed to the
// transparency manager from those that are merely skipped.
TEST_F(CameraCollisionTest, IgnoredTriggersAndTransparentCollidersNeverShortenIt) {
    struct Case {
        const char* what;
        std::function<void(Engine::GameObject*)> mark;
        bool fades;
    } cases[] = {
        {"tag Player", [](Engine::GameObject* go) { go->SetTag("Player"); }, false},
        {"trigger", [](Engine::GameObject* go) { go->GetComponent<Engine::BoxCollider>()->SetIsTrigger(true); }, false},
        {"tag CameraTransparent", [](Engine::GameObject* go) { go->SetTag("CameraTransparent"); }, true},
        {"TransparentCollision", [](Engine::GameObject* go) { go->AddComponent<TransparentCollision>(); }, true},
        {"IgnoreCollision for every mode", [](Engine::GameObject* go) { go->AddComponent<IgnoreCollision>(); }, false},
        {"IgnoreCollision for this mode",
         [](Engine::GameObject* go) { go->AddComponent<IgnoreCollision>()->NeededCameraMods = {Modes::Type::ThirdPersonBig}; },
         false},
    };
    // An IgnoreCollision with no modes listed applies to every mode; one with a list applies to
    // the modes in it.
    for (const Case& c : cases) {
        Engine::GameObject* wall = WallBehind(2.0f, c.what);
        c.mark(wall);
        // The rules must hold for each algorithm, since each makes its own casts.
        for (const char* algorithm : {"Simple", "Spherical", "Volumetric"}) {
            Algorithm(algorithm);
            EXPECT_FLOAT_EQ(Distance(), 4.0f) << c.what << ", " << algorithm;
        }
        // Checked while the wall still exists, after the casts that would have registered it.
        EXPECT_EQ(Game::Character::TransparencyManager::Instance()->IsRegistered(wall), c.fades) << c.what;
        Engine::Object::DestroyImmediate(wall);
        // Back to the starting algorithm, so that each round begins alike.
        Algorithm("Simple");
    }
}

TEST_F(CameraCollisionTest, AnIgnoreMarkerForOtherModesStillBlocks) {
    Engine::GameObject* wall = WallBehind(2.0f);
    // The list names Fly alone and the rig runs another mode, so the marker has no effect and the
    // wall shortens the distance as usual.
    wall->AddComponent<IgnoreCollision>()->NeededCameraMods = {Modes::Type::Fly};
    EXPECT_NEAR(Distance(), 1.5f, 1e-4f);
    EXPECT_EQ(collision->GetCollisionClass(*wall->GetComponent<Engine::BoxCollider>()), ViewCollision::CollisionClass::Collision);
}

TEST_F(CameraCollisionTest, TheTargetFractionKeepsTheSphereRadiusClear) {
    const Vector3 head(0, 1, 0);
    // The target sits 0.8 m to the right of the head; the fraction says how much of that way is
    // free.
    const Vector3 target = head + Vector3(0.8f, 0, 0);
    struct {
        float wall, expected;
    } cases[] = {{0.7f, 0.25f}, {0.3f, 0.0f}, {1.5f, 1.0f}};
    // The stop keeps 0.5 m from the wall. At 0.7 m that leaves 0.2 m of the 0.8 m, a fraction of
    // 0.25. At 0.3 m nothing is left, so it is 0. At 1.5 m the full 0.8 m still keeps 0.7 m clear,
    // so it is 1.
    for (const auto& c : cases) {
        Engine::GameObject* wall = Box("Side", Vector3(c.wall + 0.05f, 1, 0), Vector3(0.1f, 4, 4));
        // Starts at -1, outside the valid range, so an output left unwritten cannot pass for a
        // result.
        float fraction = -1, distance = 0;
        collision->ProcessCollision(target, head, Vector3::forward, 2.0f, fraction, distance);
        EXPECT_NEAR(fraction, c.expected, 1e-4f) << "wall at " << c.wall;
        Engine::Object::DestroyImmediate(wall);
    }
}

TEST_F(CameraCollisionTest, SphericalCastsASphereOrARayWhenItStartsInside) {
    Algorithm("Spherical");
    auto* wall = WallBehind(2.0f);
    EXPECT_NEAR(Distance(), 1.5f, 1e-3f) << "the sphere meets the wall 2 m back, less the tolerance";
    Engine::Object::DestroyImmediate(wall);
    // A post around the target: the sphere starts blocked, so a ray from one radius further on finds the wall
    // (2.2 m from its origin, less the tolerance).
    Box("Post", Vector3(0, 1, 0), Vector3(0.6f, 0.6f, 0.6f));
    WallBehind(2.0f);
    // The ray starts at z = 0.2, inside the post, which reaches from -0.3 to 0.3, and it does not
    // stop there. It meets the wall after 2.2 m, and 2.2 - 0.5 = 1.7.
    EXPECT_NEAR(Distance(), 1.7f, 1e-3f);
}

TEST_F(CameraCollisionTest, VolumetricCastsOnlyThisFramesRays) {
    Algorithm("Volumetric");
    auto* wall = WallBehind(2.0f);
    // The tolerance of 0.05 is wide because the rays of a cone lean outward and meet the wall
    // slightly further along than a straight one.
    EXPECT_NEAR(Distance(), 2.0f - 0.5f - 0.5f, 0.05f) << "the cone reaches the wall; result less tolerance and 0.5";
    Engine::Object::DestroyImmediate(wall);

    auto* algorithm = static_cast<Game::Character::VolumetricCollision*>(collision->GetCollisionAlgorithm("Volumetric"));
    Use("ConeSegments", 6);
    // This call is also what builds the six rays that are read next.
    EXPECT_FLOAT_EQ(Distance(), 4.0f);
    ASSERT_EQ(algorithm->builtRays().size(), 6u);
    // A copy, because the next Distance() builds the rays anew.
    const Engine::Ray stale = algorithm->builtRays()[5];
    Use("ConeSegments", 3);
    Distance();
    ASSERT_EQ(algorithm->builtRays().size(), 3u);

    // A post on the sixth ray of the larger cone, clear of the three rays now cast.
    const Vector3 post = stale.GetPoint(1.0f);
    // Measures how far each current ray passes from the post. The post is 0.1 m wide, so its
    // corners are about 0.09 m from its centre, and a gap of 0.25 m rules out a hit.
    for (const Engine::Ray& ray : algorithm->builtRays()) {
        const Vector3 along = ray.origin() + ray.direction() * Vector3::Dot(post - ray.origin(), ray.direction());
        ASSERT_GT(Vector3::Distance(along, post), 0.25f);
    }
    Box("Post", post, Vector3(0.1f, 0.1f, 0.1f));
    EXPECT_FLOAT_EQ(Distance(), 4.0f) << "a stale ray would have stopped here";
    Use("ConeSegments", 6);
    EXPECT_LT(Distance(), 4.0f) << "the sixth ray, built again, does";
}

TEST_F(CameraCollisionTest, AnUnknownAlgorithmFallsBackToTheSimpleOneWithOneError) {
    Engine::Testing::LogCapture log;
    // Index 7 belongs to no algorithm.
    config->SetSelection("Default", "CollisionAlgorithm", 7);
    config->BlendStep();
    WallBehind(2.0f);
    EXPECT_NEAR(Distance(), 1.5f, 1e-4f);
    // Asked a second time so that the count below shows the error is logged once and not on every
    // call.
    EXPECT_NEAR(Distance(), 1.5f, 1e-4f);
    EXPECT_EQ(log.Count("no algorithm", Engine::LogLevel::Error), 1);
    EXPECT_EQ(collision->GetCollisionAlgorithm("Cone"), nullptr);
}

TEST_F(CameraCollisionTest, TheCameraTurnedTowardAWallStaysInFrontOfIt) {
    // A wall 1.2 m behind the hero; the camera wants 2 m.
    Box("Building", Vector3(0, 2, -1.2f - 1.0f), Vector3(20, 6, 2));
    RunFor(1.5);
    // The building is 2 m deep around z = -2.2, so its face is at -1.2. The camera must be in
    // front of it but still behind the hero.
    EXPECT_GT(cam()->position().z, -1.2f);
    EXPECT_LT(cam()->position().z, -0.3f);
    // Turn the camera around the hero (about 60° a second) along the wall and back into it.
    for (float look : {0.0025f, -0.0025f, -0.0025f, 0.0025f}) {
        CPIM::SetAxis("Horizontal_R", look);
        for (int frame = 0; frame < 60; ++frame) {
            Step();
            ASSERT_GT(cam()->position().z, -1.2f - 1e-4f) << "frame " << frame;
        }
    }
    // The axis value is set from outside the rig, so it is released here and not left pressed.
    CPIM::SetAxis("Horizontal_R", 0);
}

TEST_F(CameraCollisionTest, TheModesDistanceGrowsByTheReturnShareAndNeverPassesTheAllowedOne) {
    // The gap is 2 - 1 = 1 m, and 40 % of it added to the current 1 m gives 1.4 m. Moving inward
    // has no such easing, as the next line shows.
    EXPECT_NEAR(collision->StepDistance(1.0f, 2.0f), 1.4f, 1e-6f) << "40 % of the gap back out";
    EXPECT_FLOAT_EQ(collision->StepDistance(2.0f, 0.8f), 0.8f) << "in front of the obstacle at once";
    EXPECT_FLOAT_EQ(collision->StepDistance(0.8f, 0.8f), 0.8f);
}

TEST(RingPrimitiveTest, RingGeometry) {
    Engine::Mesh mesh;
    // 50 segments with an outer and an inner vertex each make 100 vertices, and two triangles per
    // segment make 50 * 6 = 300 indices.
    Game::Character::Utils::RingPrimitive::Generate(mesh, 3, 3, 0.1f, 50);
    ASSERT_EQ(mesh.vertices().size(), 100u);
    const auto triangles = mesh.triangles();
    ASSERT_EQ(triangles.size(), 300u);
    EXPECT_EQ((std::vector<int>(triangles.begin(), triangles.begin() + 6)), (std::vector<int>{1, 0, 3, 0, 2, 3}));
    // The last segment joins vertices 98 and 99 to 0 and 1 instead of running past the end of the
    // array.
    EXPECT_EQ((std::vector<int>(triangles.end() - 6, triangles.end())), (std::vector<int>{99, 98, 1, 98, 0, 1})) << "wraps";
    EXPECT_TRUE(mesh.normals()[7].Equals(Vector3(0, -1, 0)));
    // Even vertices lie on the outer edge at radius 3, odd ones on the inner edge, one ring width
    // further in: 3 - 0.1 = 2.9.
    EXPECT_TRUE(mesh.vertices()[0].Equals(Vector3(0, 0, 3)));
    EXPECT_TRUE(mesh.vertices()[1].Equals(Vector3(0, 0, 2.9f)));

    Game::Character::Utils::RingPrimitive::Generate(mesh, 1, 1, 0.1f, 2);
    EXPECT_EQ(mesh.vertices().size(), 6u) << "raised to 3 segments";
    Game::Character::Utils::RingPrimitive::Generate(mesh, 1, 1, 0.1f, 500);
    // 500 segments are cut to 100, and two vertices each make 200.
    EXPECT_EQ(mesh.vertices().size(), 200u) << "at most 100";
}
