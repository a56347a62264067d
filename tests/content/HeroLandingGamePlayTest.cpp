// The hero landing in "GamePlay": he walks off a roof of about 10 m, the fall knocks him down, and once he is up
// again and the landing is over he stands with his soles on the street.
#include "content/ProjectSettings.h"
#include "tests/content/GamePlayWorld.h"

#include "game/hero/AnimationController.h"
#include "game/hero/Player.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

using Engine::GameObject;
using Engine::Vector3;
using Game::Character::CharacterController::AnimationController;
using Game::Character::CharacterController::Player;
using CPIM = Engine::CrossPlatformInputManager;

namespace {

class HeroLandingGamePlay : public GamePlayWorld {
protected:
    void TearDown() override {
        CPIM::SetAxis("Vertical", 0.0f);
        GamePlayWorld::TearDown();
    }
    Vector3 At() const { return hero->rigidbody->position(); }
    // The ground under a point (not his own body or ragdoll).
    static std::optional<float> GroundUnder(const Vector3& at) {
        const int others = ~Content::ProjectSettings::LayerMaskOf({"Character", "Ragdoll"});
        Engine::RaycastHit hit;
        if (!Engine::Physics::Raycast(at + Vector3::up * 0.5f, Vector3::down, hit, 30.0f, others)) return std::nullopt;
        return hit.point().y;
    }
    // The lowest point of his soles (the shoes' bottom faces).
    float Soles() const {
        float lowest = 1e9f;
        for (const Engine::Transform* shoe : hero->GetComponentsInChildren<Engine::Transform>(true)) {
            const std::string& n = shoe->gameObject()->name();
            if (n != "Body_LeftFoot" && n != "Body_RightFoot") continue;
            for (float z : {-0.5f, 0.5f}) lowest = std::min(lowest, shoe->TransformPoint(Vector3(0.0f, -0.5f, z)).y);
        }
        return lowest;
    }
    // The edge of a roof 8–13 m up with open street below one of its faces, and the way out over it.
    static std::optional<std::pair<Vector3, Vector3>> RoofEdge() {
        for (Engine::BoxCollider* box : Engine::Object::FindObjectsOfType<Engine::BoxCollider>()) {
            const GameObject* o = box->gameObject();
            if (o->name() != "Building" || o->layer() != Content::ProjectSettings::Layer("ComplexStaticObject")) continue;
            const Engine::Bounds b = box->bounds();
            if (b.max().y < 8.0f || b.max().y > 13.0f || b.extents().x < 4 || b.extents().z < 4) continue;
            for (const Vector3& d : {Vector3::back, Vector3::forward, Vector3::left, Vector3::right}) {
                const float reach = std::fabs(d.x) * b.extents().x + std::fabs(d.z) * b.extents().z;
                const Vector3 street = Vector3(b.center().x, 1.0f, b.center().z) + d * (reach + 4.0f);
                if (Engine::Physics::CheckSphere(street, 0.8f) || Engine::Physics::CheckSphere(street + Vector3::up * 2.0f, 0.8f)) continue;
                const auto ground = GroundUnder(street + Vector3::up * 3.0f);
                if (!ground || std::fabs(*ground) > 0.3f) continue;
                return std::make_pair(Vector3(b.center().x, b.max().y + 0.05f, b.center().z) + d * (reach - 1.5f), d);
            }
        }
        return std::nullopt;
    }

    Player* hero = nullptr;
};

}  // namespace

TEST_F(HeroLandingGamePlay, OffARoofHeEndsStandingWithHisSolesOnTheStreet) {
    hero = LoadCityInPlay();
    ASSERT_NE(hero, nullptr);
    AnimationController* controller = hero->animController.Get();
    const auto roof = RoofEdge();
    ASSERT_TRUE(roof.has_value()) << "no roof of about 10 m over open street";
    const auto [edge, out] = *roof;
    EXPECT_NEAR(Soles(), At().y, 0.05f) << "on his feet at the start";
    Face(*hero, edge, edge + out);
    hero->rigidbody->SetPosition(edge);
    RunFor(1.0);

    CPIM::SetAxis("Vertical", 1.0f);
    bool dropped = false;
    const auto standing = [&] { return hero->gameObject()->activeInHierarchy() && controller->animOnGround; };
    for (int i = 0; i < 50 * 4 && !(dropped && !standing()); ++i) {
        Step();
        dropped = dropped || At().y < edge.y - 2.0f;
        // Over the edge he lets the stick go.
        if (At().y < edge.y - 0.3f) CPIM::SetAxis("Vertical", 0.0f);
    }
    CPIM::SetAxis("Vertical", 0.0f);
    ASSERT_TRUE(dropped) << "he walked off the roof";
    // Landed, or knocked down by the fall and up again.
    for (int i = 0; i < 50 * 12 && !standing(); ++i) Step();
    ASSERT_TRUE(standing()) << "on his feet on the street";
    RunFor(2.0);
    const auto ground = GroundUnder(At());
    ASSERT_TRUE(ground.has_value());
    EXPECT_NEAR(Soles(), *ground, 0.05f) << "his soles on the street, not above it";
    const Engine::Animator* animator = controller->mainAnimator.Get();
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Grounded")) << "the landing over with its clip";
}
