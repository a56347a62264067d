// Cloth: a cape of 10 x 10 vertices pinned along its top row to a hero's shoulders, hanging behind a capsule body:
// it hangs below its pins, never passes into the body it drapes over (also blown at it, or with the body backing
// into it), comes to rest without wind, follows its pins, draws into its own mesh, does no work while switched off
// and starts again where the hero is when switched back on. Bad input is refused and logged.
#include "engine/cloth/Cloth.h"

#include "engine/core/Core.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine::Testing {
namespace {

constexpr int kSide = 10;
constexpr float kBodyRadius = 0.25f;

class ClothTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        hero = CreateObject("Hero");
        hero->transform()->SetPosition(Vector3(0, 0, 0));
        GameObject* torso = CreateObject("Torso", hero);
        torso->transform()->SetLocalPosition(Vector3(0, 1.0f, 0));
        body = torso->AddComponent<CapsuleCollider>();
        body->SetRadius(kBodyRadius);
        body->SetHeight(1.6f);
        shoulders = CreateObject("Shoulders", hero)->transform();
        shoulders->SetLocalPosition(Vector3(0, 1.6f, 0));
        // The cape hangs from just behind the shoulders, 0.8 m wide and 1.2 m long.
        GameObject* capeObject = CreateObject("Cape", hero);
        capeObject->transform()->SetLocalPosition(Vector3(0, 1.6f, -(kBodyRadius + 0.05f)));
        capeObject->AddComponent<MeshFilter>()->SetSharedMesh(Cloth::Grid(kSide, kSide, 0.8f, 1.2f));
        cape = capeObject->AddComponent<Cloth>();
        cape->SetCapsuleColliders({body});
        for (int c = 0; c < kSide; ++c) ASSERT_TRUE(cape->Pin(c, shoulders));
    }

    // How deep the deepest particle is inside the body (0 when none is).
    float DeepestInBody() const {
        const Vector3 c = body->transform()->position();
        const float half = 1.6f * 0.5f - kBodyRadius;
        float deepest = 0.0f;
        for (const Vector3& p : cape->particles()) {
            const Vector3 core = c + Vector3::up * std::clamp(p.y - c.y, -half, half);
            deepest = std::max(deepest, kBodyRadius - (p - core).magnitude());
        }
        return deepest;
    }
    float FastestParticle(double dt) {
        const std::vector<Vector3> before = cape->particles();
        Frame(dt);
        float fastest = 0.0f;
        for (std::size_t i = 0; i < before.size(); ++i)
            fastest = std::max(fastest, (cape->particles()[i] - before[i]).magnitude() / static_cast<float>(dt));
        return fastest;
    }
    const Mesh& CapeMesh() const { return *cape->GetComponent<MeshFilter>()->sharedMesh(); }

    GameObject* hero = nullptr;
    CapsuleCollider* body = nullptr;
    Transform* shoulders = nullptr;
    Cloth* cape = nullptr;
};

TEST_F(ClothTest, ACapePinnedAtItsTopRowHangsBelowItsPinsAndComesToRest) {
    RunFor(3.0);
    ASSERT_EQ(cape->particles().size(), static_cast<std::size_t>(kSide * kSide));
    const float pinY = cape->particles()[0].y;
    for (int c = 0; c < kSide; ++c) EXPECT_NEAR(cape->particles()[static_cast<std::size_t>(c)].y, 1.6f, 1e-4f);
    for (std::size_t i = kSide; i < cape->particles().size(); ++i) EXPECT_LT(cape->particles()[i].y, pinY) << i;
    // The bottom row hangs about the cape's length down (stretching a little under its weight).
    for (int c = 0; c < kSide; ++c) {
        const float y = cape->particles()[static_cast<std::size_t>((kSide - 1) * kSide + c)].y;
        EXPECT_LT(y, pinY - 1.0f);
        EXPECT_GT(y, pinY - 1.35f);
    }
    EXPECT_LT(FastestParticle(0.02), 0.01f);  // at rest within 3 s, with no wind
    EXPECT_EQ(DeepestInBody(), 0.0f);
}

TEST_F(ClothTest, TheCapeNeverPassesIntoTheBodyItDrapesOver) {
    // Blown at the body, gusting, for two seconds.
    cape->SetExternalAcceleration(Vector3(0, 0, 25));
    cape->SetRandomAcceleration(Vector3(8, 8, 8));
    float deepest = 0.0f;
    for (int i = 0; i < 100; ++i) {
        Frame(0.02);
        deepest = std::max(deepest, DeepestInBody());
    }
    EXPECT_LT(deepest, 0.005f);
    // The wind presses it onto the body: some of it lies against the back.
    int touching = 0;
    for (const Vector3& p : cape->particles()) touching += p.z > -(kBodyRadius + 0.06f) && p.y < 1.55f && p.y > 0.4f;
    EXPECT_GT(touching, 10);
    // The hero backs fast into the hanging cape, then turns on the spot.
    cape->SetExternalAcceleration(Vector3::zero);
    cape->SetRandomAcceleration(Vector3::zero);
    for (int i = 0; i < 50; ++i) {
        hero->transform()->SetPosition(hero->transform()->position() + Vector3(0, 0, -0.06f));
        hero->transform()->SetRotation(Quaternion::Euler(0, 3.0f * static_cast<float>(i), 0));
        Frame(0.02);
        deepest = std::max(deepest, DeepestInBody());
    }
    EXPECT_LT(deepest, 0.005f);
}

TEST_F(ClothTest, PinsFollowTheirBoneAndTheMeshDrawsTheParticles) {
    RunFor(0.5);
    hero->transform()->SetPosition(Vector3(2, 0, 1));
    shoulders->SetLocalRotation(Quaternion::Euler(0, 0, 10));
    Frame(0.02);
    GameObject* plain = CreateObject("AnotherCape");
    plain->AddComponent<MeshFilter>()->SetSharedMesh(Cloth::Grid(kSide, kSide, 0.8f, 1.2f));
    for (int c = 0; c < kSide; ++c) {
        // Where the vertex sits on the mesh, carried by the bone.
        const Vector3 atRest = Vector3((static_cast<float>(c) / (kSide - 1) - 0.5f) * 0.8f, 0, -(kBodyRadius + 0.05f));
        EXPECT_LT((cape->particles()[static_cast<std::size_t>(c)] - shoulders->TransformPoint(atRest)).magnitude(), 1e-4f);
    }
    const Mesh& drawn = CapeMesh();
    const Transform& t = *cape->transform();
    for (std::size_t i = 0; i < cape->particles().size(); ++i)
        EXPECT_LT((drawn.vertices()[i] - t.InverseTransformPoint(cape->particles()[i])).magnitude(), 1e-4f);
    for (const Vector3& n : drawn.normals()) EXPECT_NEAR(n.magnitude(), 1.0f, 1e-3f);
}

TEST_F(ClothTest, TheGridIsWoundToFaceBackward) {
    const auto grid = Cloth::Grid(3, 4, 2.0f, 3.0f);
    ASSERT_EQ(grid->vertexCount(), 12);
    EXPECT_EQ(grid->vertices()[0], Vector3(-1, 0, 0));
    EXPECT_EQ(grid->vertices()[11], Vector3(1, -3, 0));
    EXPECT_EQ(grid->triangles().size(), static_cast<std::size_t>(2 * 3 * 2 * 3));
    for (const Vector3& n : grid->normals()) EXPECT_NEAR(n.z, -1.0f, 1e-5f);
}

TEST_F(ClothTest, SwitchedOffItDoesNothingAndSwitchedOnItStartsWhereTheHeroIsNow) {
    RunFor(1.0);
    cape->SetEnabled(false);
    const auto version = CapeMesh().geometryVersion();
    const std::vector<Vector3> frozen = cape->particles();
    // A teleport while it is off.
    hero->transform()->SetPosition(Vector3(300, 0, -200));
    RunFor(1.0);
    EXPECT_EQ(CapeMesh().geometryVersion(), version);
    EXPECT_EQ(cape->particles(), frozen);
    // On again: the whole cape is at the hero's new place, hanging from the shoulders, not stretched back.
    cape->SetEnabled(true);
    Frame(0.02);
    const Vector3 top = shoulders->position();
    for (const Vector3& p : cape->particles()) EXPECT_LT((p - top).magnitude(), 1.6f);
    RunFor(2.0);
    for (std::size_t i = kSide; i < cape->particles().size(); ++i) EXPECT_LT(cape->particles()[i].y, top.y);
    // Its object switched off does the same.
    hero->SetActive(false);
    const auto asleep = CapeMesh().geometryVersion();
    RunFor(0.5);
    EXPECT_EQ(CapeMesh().geometryVersion(), asleep);
}

TEST_F(ClothTest, TimeScaleZeroFreezesIt) {
    cape->SetExternalAcceleration(Vector3(5, 0, 5));
    RunFor(0.3);
    Time::SetTimeScale(0.0f);
    const std::vector<Vector3> held = cape->particles();
    RunFor(0.5);
    EXPECT_EQ(cape->particles(), held);
}

TEST_F(ClothTest, BadInputIsRefusedAndLogged) {
    LogCapture log;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    cape->SetExternalAcceleration(Vector3(nan, 0, 0));
    cape->SetRandomAcceleration(Vector3(0, INFINITY, 0));
    cape->SetDamping(1.5f);
    cape->SetSolverFrequency(nan);
    EXPECT_EQ(log.Count("refused", LogLevel::Error), 4);
    EXPECT_EQ(cape->externalAcceleration(), Vector3::zero);
    EXPECT_EQ(cape->damping(), 0.8f);
    EXPECT_FALSE(cape->Pin(kSide * kSide, shoulders));
    EXPECT_FALSE(cape->Pin(-1));
    EXPECT_TRUE(log.Contains("no vertex", LogLevel::Error));

    // Zero particles: no mesh at all, and a mesh without vertices. Logged once each; nothing runs.
    log.Clear();
    auto* bare = CreateObject("Bare")->AddComponent<Cloth>();
    GameObject* emptyObject = CreateObject("Empty");
    emptyObject->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::Create());
    auto* empty = emptyObject->AddComponent<Cloth>();
    RunFor(0.2);
    EXPECT_EQ(log.Count("zero particles", LogLevel::Error), 2);
    EXPECT_FALSE(bare->simulating());
    EXPECT_FALSE(empty->simulating());
    EXPECT_TRUE(bare->particles().empty());
    EXPECT_TRUE(cape->simulating());  // the others go on
    // A grid too small to be a sheet is refused too.
    EXPECT_EQ(Cloth::Grid(1, 5, 1.0f, 1.0f)->vertexCount(), 0);
}

}  // namespace
}  // namespace Engine::Testing
