// The sweep-based character controller: walking, sliding along walls, steps, slope limit and landing.
#include "tests/engine/physics/PhysicsTestWorld.h"
#include "engine/physics/CharacterController.h"

#include <cmath>

namespace Engine::Testing {
namespace {

class CharacterControllerTest : public PhysicsTest {
protected:
    // A 2 m capsule standing on the ground at (x, 0, z).
    CharacterController* Walker(const Vector3& feet) {
        GameObject* go = CreateObject("Walker");
        go->transform()->SetPosition(feet + Vector3(0, 1.0f + 0.01f, 0));
        auto* cc = go->AddComponent<CharacterController>();
        cc->SetRadius(0.4f);
        cc->SetHeight(2.0f);
        cc->SetSkinWidth(0.02f);
        return cc;
    }
    // Moves for `steps` physics frames at `velocity` (m/s) with a little gravity, as a game would each step.
    void Walk(CharacterController* cc, const Vector3& velocity, int steps) {
        for (int i = 0; i < steps; ++i) {
            cc->Move(velocity * 0.02f + Vector3(0, -0.1f, 0));
            Step();
        }
    }
};

TEST_F(CharacterControllerTest, WalksOnFlatGroundAndStaysGrounded) {
    Ground();
    CharacterController* cc = Walker(Vector3::zero);
    Walk(cc, Vector3(0, 0, 2), 50);
    EXPECT_NEAR(cc->transform()->position().z, 2.0f, 0.05f);
    EXPECT_NEAR(cc->transform()->position().y, 1.0f, 0.05f);
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_EQ(cc->collisionFlags() & CollisionFlags::Below, CollisionFlags::Below);
    EXPECT_NEAR(cc->velocity().z, 2.0f, 0.1f);
}

TEST_F(CharacterControllerTest, SlidesAlongAWallInsteadOfPassingIt) {
    Ground();
    StaticBox("Wall", Vector3(0, 1, 3), Vector3(10, 2, 0.5f));
    CharacterController* cc = Walker(Vector3::zero);
    // Diagonally into the wall: stops at it, keeps the sideways part.
    Walk(cc, Vector3(2, 0, 2), 100);
    const Vector3 p = cc->transform()->position();
    EXPECT_LT(p.z, 3.0f - 0.25f - 0.4f + 0.01f);
    EXPECT_GT(p.z, 2.2f);
    EXPECT_GT(p.x, 3.5f);
    EXPECT_EQ(cc->collisionFlags() & CollisionFlags::Sides, CollisionFlags::Sides);
}

TEST_F(CharacterControllerTest, ClimbsStepsUpToItsStepOffset) {
    Ground();
    StaticBox("Kerb", Vector3(0, 0.1f, 3), Vector3(10, 0.2f, 2));      // 0.2 m: climbable
    StaticBox("Ledge", Vector3(10, 0.3f, 3), Vector3(10, 0.6f, 2));    // 0.6 m: too high
    CharacterController* onKerb = Walker(Vector3::zero);
    CharacterController* atLedge = Walker(Vector3(10, 0, 0));
    onKerb->SetStepOffset(0.3f);
    atLedge->SetStepOffset(0.3f);
    for (int i = 0; i < 100; ++i) {
        onKerb->Move(Vector3(0, -0.1f, 0.04f));
        atLedge->Move(Vector3(0, -0.1f, 0.04f));
        Step();
    }
    EXPECT_GT(onKerb->transform()->position().z, 3.0f);
    EXPECT_NEAR(onKerb->transform()->position().y, 1.2f, 0.06f);
    EXPECT_LT(atLedge->transform()->position().z, 1.7f);
    EXPECT_NEAR(atLedge->transform()->position().y, 1.0f, 0.06f);
}

TEST_F(CharacterControllerTest, SlopeLimitDecidesWhatCanBeWalkedUp) {
    Ground();
    auto ramp = [&](const char* name, float x, float degrees) {
        GameObject* go = CreateObject(name);
        go->transform()->SetRotation(Quaternion::Euler(-degrees, 0, 0));  // rises toward +Z
        go->transform()->SetPosition(Vector3(x, 0, 6));
        go->AddComponent<BoxCollider>()->SetSize(Vector3(3, 0.2f, 8));
    };
    ramp("Gentle", 0, 25);
    ramp("Steep", 10, 60);
    CharacterController* gentle = Walker(Vector3::zero);
    CharacterController* steep = Walker(Vector3(10, 0, 0));
    Walk(gentle, Vector3(0, 0, 3), 150);
    Walk(steep, Vector3(0, 0, 3), 150);
    EXPECT_GT(gentle->transform()->position().y, 2.0f);
    EXPECT_LT(steep->transform()->position().y, 1.6f);
}

TEST_F(CharacterControllerTest, FallsWithSimpleMoveAndLands) {
    Ground();
    CharacterController* cc = Walker(Vector3(0, 3, 0));
    EXPECT_FALSE(cc->SimpleMove(Vector3::zero));
    for (int i = 0; i < 100; ++i) {
        cc->SimpleMove(Vector3(1, 5, 0));  // the vertical part of the speed is ignored
        Step();
    }
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(cc->transform()->position().y, 1.0f, 0.05f);
    EXPECT_NEAR(cc->transform()->position().x, 2.0f, 0.1f);
}

// Characters dropped in long strides onto thin slabs and narrow beams land on top, all along them, and never
// pass through.
TEST_F(CharacterControllerTest, LandsOnThinSlabsAndBeamsInsteadOfFallingThrough) {
    struct Case {
        const char* name;
        Vector3 size;
        float yaw;
    };
    const Case cases[] = {
        {"Beam", Vector3(60, 1, 0.3f), 0},
        {"BeamTurned", Vector3(60, 1, 0.3f), 30},
        {"Slab", Vector3(200, 0.15f, 200), 0},
        {"Plank", Vector3(40, 0.1f, 1), -20},
    };
    float z = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vector3 centre(0, 5, z);
        z += 400;  // each shape far from the others
        BoxCollider* shape = StaticBox(c.name, centre, c.size);
        const Quaternion turn = Quaternion::Euler(0, c.yaw, 0);
        shape->transform()->SetRotation(turn);
        Step();
        const float top = 5 + c.size.y * 0.5f;
        for (int i = 0; i < 25; ++i) {
            const float along = c.size.x * 0.5f * (-0.95f + 1.9f * static_cast<float>(i) / 24);
            CharacterController* cc = Walker(centre + turn * Vector3(along, 0, 0) + Vector3(0, 8, 0));
            for (int k = 0; k < 6; ++k) cc->Move(Vector3(0, -2.5f, 0));
            const float y = cc->transform()->position().y;
            EXPECT_NEAR(y, top + 1.0f, 0.05f) << "dropped " << along << " m along it";
        }
    }
}

TEST_F(CharacterControllerTest, IsSeenByQueriesAndIgnoresItsObjectRotation) {
    CharacterController* cc = Walker(Vector3::zero);
    cc->transform()->SetRotation(Quaternion::Euler(90, 0, 0));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 5, 0), Vector3::down, hit));
    EXPECT_EQ(hit.collider(), cc);
    EXPECT_NEAR(hit.point().y, 2.01f, 0.01f);  // still standing up
    // It moves without a world only as far as asked, and bad motion is refused.
    LogCapture log;
    cc->Move(Vector3(std::numeric_limits<float>::quiet_NaN(), 0, 0));
    EXPECT_TRUE(log.Contains("not finite", LogLevel::Error));
    EXPECT_NEAR(cc->transform()->position().x, 0.0f, 1e-6f);
}

}  // namespace
}  // namespace Engine::Testing
