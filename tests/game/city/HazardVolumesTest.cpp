// Hazard volumes: a damage volume hurts the bodies that keep touching it (one amount for the hero, another
// for everyone else); a dead plane slides out by its offset and back when activated.
#include "game/city/world/DamageCollider.h"
#include "game/city/world/DeadPlane.h"

#include "tests/support/TestWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"

#include <gtest/gtest.h>

#include <vector>

using Game::World::DeadPlane;

using Game::World::DamageCollider;

using Engine::GameObject;
using Engine::Vector3;
using Game::Character::CharacterController::DamageType;
using Game::Character::CharacterController::Faction;
using Game::Character::CharacterController::HitEntity;

namespace {

class HazardVolumesTest : public Engine::Testing::TestWorld {
protected:
    // One report of a DamageEvent. The attacker can be compared directly with the volume, because
    // a DamageCollider is itself a HitEntity.
    struct Hit {
        float damage;
        HitEntity* attacker;
    };

    // A static box with its top at y = 0, 10 m wide. It gets no rigid body, so it stays in place
    // while the touching bodies fall onto it and rest there.
    DamageCollider* Floor(float playerDamage, float otherDamage) {
        GameObject* go = CreateObject("Hazard");
        go->transform()->SetPosition({0, -0.5f, 0});
        go->AddComponent<Engine::BoxCollider>()->SetSize({10, 1, 10});
        auto* hazard = go->AddComponent<DamageCollider>();
        hazard->m_PlayerDamage = playerDamage;
        hazard->m_OtherDamage = otherDamage;
        return hazard;
    }
    // A body with a hit entity of that faction, dropped onto the floor at x; its hits are recorded.
    HitEntity* Toucher(const char* name, Faction faction, float x, std::vector<Hit>& hits) {
        GameObject* go = CreateObject(name);
        // The box is 1 m high, so from a centre at 0.6 its underside starts 0.1 m above the floor.
        // The body has to fall before it touches, and the first steps bring no hit.
        go->transform()->SetPosition({x, 0.6f, 0});
        go->AddComponent<Engine::BoxCollider>()->SetSize({1, 1, 1});
        go->AddComponent<Engine::RigidBody>()->SetMass(80);
        auto* entity = go->AddComponent<HitEntity>();
        entity->Faction = faction;
        entity->Health.Setup();
        // The vector is captured by reference, so the caller must keep it alive for as long as the
        // world is stepped.
        entity->DamageEvent.Add([&hits](float damage, HitEntity* attacker) { hits.push_back({damage, attacker}); });
        return entity;
    }
};

}  // namespace

TEST_F(HazardVolumesTest, TheHeroTakesHisAmountAndEveryoneElseTheOtherOnEveryStepOfContact) {
    DamageCollider* hazard = Floor(5, 50);
    std::vector<Hit> hero, pedestrian;
    // At x = -2 and x = 2 the 1 m wide boxes are 3 m apart, so the floor is the one thing either
    // body touches.
    Toucher("Hero", Faction::Player, -2, hero);
    Toucher("Pedestrian", Faction::Civilian, 2, pedestrian);
    // Falling 0.1 m takes about seven steps of 0.02 s, so ten steps leave both bodies in contact.
    Step(10);
    // Empty lists would let the loops below pass without checking a single hit.
    ASSERT_FALSE(hero.empty());
    ASSERT_FALSE(pedestrian.empty());
    for (const Hit& h : hero) EXPECT_EQ(h.damage, 5.0f);
    for (const Hit& h : pedestrian) EXPECT_EQ(h.damage, 50.0f);
    EXPECT_EQ(hero.front().attacker, hazard) << "the volume is the attacker";
    // Once in touch, one hit per physics step.
    const std::size_t before = hero.size();
    Step(5);
    // One hit of the full amount per step means the damage is not scaled by the step's length:
    // longer contact costs more only through more steps.
    EXPECT_EQ(hero.size(), before + 5);
}

// The collision is built by hand and the world is not stepped, so OnCollisionStay sees exactly
// these contacts and the result does not depend on the physics.
TEST_F(HazardVolumesTest, AHitCarriesTheCollisionKindTheFirstContactAndNoReduction) {
    DamageCollider* hazard = Floor(5, 50);
    GameObject* go = CreateObject("Walker");
    go->AddComponent<Engine::BoxCollider>();
    auto* body = go->AddComponent<Engine::RigidBody>();
    auto* victim = go->AddComponent<HitEntity>();
    // The victim's faction stays at its default and so it takes the other amount: 50 less a
    // defence of 0.5 gives 25. The hero's amount would have given 2.5.
    victim->Defence.SetValue(DamageType::Collision, 0.5f);
    Engine::Collision touch;
    touch.Assign(go->GetComponent<Engine::Collider>(), body, {}, {});
    touch.mutableContacts().emplace_back(Vector3{1, 0, 2}, Vector3{0, 1, 0}, 0.0f, Vector3(), nullptr, nullptr);
    // Position and normal both differ from the first contact's, so the hit vector checked below
    // shows which contact was used.
    touch.mutableContacts().emplace_back(Vector3{9, 9, 9}, Vector3{1, 0, 0}, 0.0f, Vector3(), nullptr, nullptr);
    hazard->OnCollisionStay(touch);
    EXPECT_EQ(victim->LastDamageType, DamageType::Collision);
    EXPECT_EQ(victim->LastHitOwner.Get(), hazard);
    EXPECT_EQ(victim->LastHitVector, Vector3(0, 1, 0));
    EXPECT_FLOAT_EQ(victim->LastDamage, 25.0f) << "the victim's own defence still counts";
}

TEST_F(HazardVolumesTest, StaticCollidersAndBodiesWithoutAHitEntityTakeNothing) {
    DamageCollider* hazard = Floor(5, 50);
    GameObject* wall = CreateObject("Wall");
    wall->AddComponent<Engine::BoxCollider>();
    auto* onWall = wall->AddComponent<HitEntity>();  // a hit entity, but no body
    Engine::Collision staticTouch;
    // The null body marks the touch as one with a static collider. The volume passes it over even
    // though the object has a HitEntity, so something meant to be hurt needs a rigid body too.
    staticTouch.Assign(wall->GetComponent<Engine::Collider>(), nullptr, {}, {});
    hazard->OnCollisionStay(staticTouch);
    EXPECT_EQ(onWall->LastHitOwner.Get(), nullptr);

    GameObject* crate = CreateObject("Crate");
    crate->AddComponent<Engine::BoxCollider>();
    Engine::Collision bodyTouch;
    bodyTouch.Assign(crate->GetComponent<Engine::Collider>(), crate->AddComponent<Engine::RigidBody>(), {}, {});
    hazard->OnCollisionStay(bodyTouch);  // nothing to hurt, no error
}

namespace {

// The plane runs through four states in a ring: Deactivate, ActiveProcess, Activate,
// DeactiveProcess and back to Deactivate. Activate starts the round, and the physics steps carry
// it on from there.
class DeadPlaneTest : public Engine::Testing::TestWorld {
protected:
    // The object is inactive while it is set up, because the plane works out its two end positions
    // and their distance from the offset when it comes alive. Being kinematic it does not fall.
    // The curves are constant, so a move's time is simply distance over speed.
    DeadPlane* Plane(const Vector3& offset, float outSpeed, float backSpeed) {
        GameObject* go = CreateObject("Crusher");
        go->SetActive(false);
        go->transform()->SetPosition({0, 1, 0});
        go->AddComponent<Engine::BoxCollider>();
        go->AddComponent<Engine::RigidBody>()->SetIsKinematic(true);
        auto* plane = go->AddComponent<DeadPlane>();
        plane->m_ActivateOffset = offset;
        plane->ActivateSpeed = Engine::AnimationCurve::Constant(0, 1, outSpeed);
        plane->DeactivateSpeed = Engine::AnimationCurve::Constant(0, 1, backSpeed);
        go->SetActive(true);
        return plane;
    }
    // Reads the rigid body's position, not the transform's, since the plane is moved in physics
    // steps.
    static Vector3 At(const DeadPlane* plane) { return plane->GetComponent<Engine::RigidBody>()->position(); }
};

}  // namespace

TEST_F(DeadPlaneTest, ActivationSlidesOutAtTheCurvesSpeedTurnsAtOnceAndComesBack) {
    using State = DeadPlane::ActiveState;
    DeadPlane* plane = Plane({0, 0, 4}, 10, 5);
    EXPECT_EQ(plane->ActivatePosition, Vector3(0, 1, 4));
    EXPECT_EQ(plane->DeactivatePosition, Vector3(0, 1, 0));
    EXPECT_FLOAT_EQ(plane->ActivateDistance, 4.0f);
    EXPECT_EQ(plane->State, State::Deactivate);
    Step(3);
    EXPECT_EQ(At(plane), Vector3(0, 1, 0)) << "at rest until activated";

    plane->Activate(nullptr);
    EXPECT_EQ(plane->State, State::ActiveProcess);
    Step(10);  // 10 m/s: 0.2 m a step
    EXPECT_NEAR(At(plane).z, 2.0f, 1e-3f);
    // 4 m at 0.2 m a step: out on the 20th step, turned on the next.
    const double out = SecondsUntil([&] { return plane->State != State::ActiveProcess; }, 2);
    // Ten of the 20 steps are already done, so 0.2 s remain. The tolerance is one step of 0.02 s
    // plus a little for rounding.
    EXPECT_NEAR(out, 0.2, 0.021);
    EXPECT_EQ(plane->State, State::Activate);
    Step();
    EXPECT_EQ(plane->State, State::DeactiveProcess) << "it does not rest out there";
    const double back = SecondsUntil([&] { return plane->State == State::Deactivate; }, 3);
    // 4 m at 5 m/s is 0.8 s, or 40 steps, and the tolerance allows for two more or fewer.
    EXPECT_NEAR(back, 0.8, 0.041) << "5 m/s over 4 m";
    Step();
    EXPECT_NEAR(At(plane).z, 0.0f, 1e-4f);
}

TEST_F(DeadPlaneTest, ActivationIsIgnoredOnTheWayAndAcceptedAgainAtRest) {
    using State = DeadPlane::ActiveState;
    DeadPlane* plane = Plane({2, 0, 0}, 20, 2);
    plane->Activate(nullptr);
    // A result below zero is taken as the time limit running out, so this also stops the test if
    // the plane never turns round.
    ASSERT_GE(SecondsUntil([&] { return plane->State == State::DeactiveProcess; }, 2), 0.0);
    // The way back is 2 m at 2 m/s, a full second. Five steps are 0.1 s, which leaves the plane
    // well short of its rest position.
    Step(5);
    plane->Activate(nullptr);
    EXPECT_EQ(plane->State, State::DeactiveProcess) << "ignored during the return";
    ASSERT_GE(SecondsUntil([&] { return plane->State == State::Deactivate; }, 3), 0.0);
    plane->Activate(nullptr);
    EXPECT_EQ(plane->State, State::ActiveProcess) << "accepted again at rest";
}

TEST_F(DeadPlaneTest, AZeroCurveHoldsThePlaneAndAZeroOffsetEndsEachMoveInOneStep) {
    using State = DeadPlane::ActiveState;
    DeadPlane* stuck = Plane({0, 0, 3}, 0, 1);
    stuck->Activate(nullptr);
    // At speed 0 the plane covers no distance, and no time limit ends the move: it stays in
    // ActiveProcess, where further activations are ignored.
    Step(20);
    EXPECT_EQ(stuck->State, State::ActiveProcess);
    EXPECT_NEAR(At(stuck).z, 0.0f, 1e-5f);

    // With no offset both ends are the same point. The first step gives Activate, the second
    // DeactiveProcess and the third Deactivate, so the states are still passed one per step.
    DeadPlane* flat = Plane(Vector3::zero, 1, 1);
    flat->Activate(nullptr);
    Step();
    EXPECT_EQ(flat->State, State::Activate);
    Step(2);
    EXPECT_EQ(flat->State, State::Deactivate);
}

TEST_F(DeadPlaneTest, TheActivateMessageStartsItFromAnEditorBinding) {
    DeadPlane* plane = Plane({0, 0, 1}, 1, 1);
    // The message finds the method by its name, so renaming Activate would break such bindings
    // without a compile error. The state has changed by the time the call returns; no step is
    // needed.
    plane->gameObject()->SendMessage("Activate", static_cast<Engine::Object*>(nullptr), true);
    EXPECT_EQ(plane->State, DeadPlane::ActiveState::ActiveProcess);
}
