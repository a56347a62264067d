// The brawler template's hit entity: which impacts knock it down into its pooled ragdoll and hurt it (doubled
// from behind, tripled by big movable things), the pose and start velocity its ragdoll takes, one ragdoll at a
// time, and the death that leaves a marked ragdoll and puts the body back in its pool.
#include "content/ContentRegistry.h"
#include "content/ProjectSettings.h"
#include "content/templates/ai/GraphNpcs.h"
#include "content/templates/weapons/ProjectileTemplates.h"

#include "tests/support/TestWorld.h"

#include "game/city/ai/EffectDyingHitEntity.h"
#include "game/city/ai/RagdollableHitEntity.h"
#include "game/combat/effects/Explosion.h"
#include "game/city/npc/RagdollMark.h"
#include "game/foundation/PoolManager.h"
#include "game/hero/RagdollWakeUper.h"
#include "game/city/npc/DriverStatus.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/VehicleStatus.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

using Game::Enemy::RagdollMark;

using Engine::Vector3;
using Game::Character::CharacterController::HitEntity;
using Vorbek::Entity::RagdollableHitEntity;

namespace {

// Feeds made-up collisions and deaths to pooled bodies and checks the ragdoll, damage and pool
// state that follow. The fixture registers the content templates and creates the pool manager; its
// helpers take a brawler from the pool, build a collider on a chosen layer and compose a contact
// between the two. OnCollisionEnter and Die are called directly, and most results are read at once
// without stepping the world. Since the pool hands bodies out again, the looping tests put the
// ragdoll away and return the body before the next case.
class GraphNpcBodyContent : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // Must come before the tests ask for templates, since Brawler looks its template up by
        // name.
        Content::RegisterAll();
        pools = CreateWith<Game::GlobalComponent::PoolManager>("Pools");
    }
    // Placed at the origin without rotation, so it faces +Z. The body may be one that an earlier
    // call used and returned, so a test must leave nothing behind on it.
    RagdollableHitEntity* Brawler() {
        Engine::GameObject* npc = pools->GetFromPool(Engine::Templates::Get(Content::AI::GraphNpcs::kBrawlerTemplate), {0, 0, 0},
                                                     Engine::Quaternion::identity);
        return npc->GetComponent<RagdollableHitEntity>();
    }
    Engine::BoxCollider* Thing(const char* layer) {
        Engine::GameObject* go = CreateObject(layer);
        go->SetLayer(Content::ProjectSettings::Layer(layer));
        // Behind a body that stands at the origin facing +Z. The layer is what sets one thing
        // apart from another here: the same speed of 4 knocks the body down from "BigDynamic" but
        // not from "Default".
        go->transform()->SetPosition({0, 0.5f, -3});
        return go->AddComponent<Engine::BoxCollider>();
    }
    // A contact from the other collider with that relative velocity, its first point's normal along +Z.
    static Engine::Collision Contact(Engine::Collider* other, const Vector3& velocity) {
        Engine::Collision c;
        c.Assign(other, nullptr, velocity, Vector3::zero);
        // The point lies 0.3 m behind the body's axis at a height of 1 m. The normal along +Z is
        // the direction the tests later expect as LastHitVector.
        c.mutableContacts().emplace_back(Vector3(0, 1, -0.3f), Vector3(0, 0, 1), 0.0f, Vector3::zero, nullptr, other);
        return c;
    }
    Game::GlobalComponent::PoolManager* pools = nullptr;
};

}  // namespace

TEST_F(GraphNpcBodyContent, HardImpactsKnockTheBodyDownAndHurtItSoftOnesDoNothing) {
    struct Case {
        const char* name;
        const char* layer;
        Vector3 velocity;  // of the other side, the body facing +Z
        bool knocked;
        float damage;  // before defence
    };
    // The speed is scaled before it is judged. From behind 4 counts as 4 x 2 = 8 and does nothing,
    // while a big movable thing makes it 4 x 2 x 3 = 24 and knocks the body down. Head-on nothing
    // is doubled: 9 is too little and 12 is enough.
    for (const Case& c : {Case{"4 from behind", "Default", {0, 0, 4}, false, 0},
                          Case{"4 from behind by a big movable thing", "BigDynamic", {0, 0, 4}, true, 24},
                          Case{"12 head-on", "Default", {0, 0, -12}, true, 12},
                          Case{"9 head-on", "Default", {0, 0, -9}, false, 0}}) {
        SCOPED_TRACE(c.name);
        RagdollableHitEntity* body = Brawler();
        const float before = body->Health.Current;
        body->OnCollisionEnter(Contact(Thing(c.layer), c.velocity));
        // The ragdoll and the active body exclude each other: a knocked body is switched off as
        // its ragdoll appears, both within the call above.
        EXPECT_EQ(body->CurrentRagdoll() != nullptr, c.knocked);
        EXPECT_EQ(body->gameObject()->activeSelf(), !c.knocked);
        if (c.knocked) {
            // The hit counts the impact's size: an impact never heals.
            EXPECT_LT(body->Health.Current, before);
            EXPECT_EQ(body->LastDamageType, Game::Character::CharacterController::DamageType::Collision);
            // The expected damage is capped at VelocityTreshold, so the 24 of the big thing counts
            // for no more than that value. The tolerance is half the uncapped figure and leaves
            // room for defence: 6 for the 12, 12 for the 24.
            EXPECT_NEAR(body->LastDamage, std::min(c.damage, RagdollableHitEntity::VelocityTreshold), c.damage * 0.5f);
            EXPECT_TRUE(body->LastHitVector == Vector3(0, 0, 1));
            // The hit direction has length 1, so the ragdoll starts at a speed of LastDamage /
            // VelocityReduction, pushed away from the blow.
            const Vector3 expected = body->LastHitVector * body->LastDamage / RagdollableHitEntity::VelocityReduction;
            EXPECT_TRUE(body->RagdollStartVelocity() == expected);
            ASSERT_NE(body->CurrentWakeUper(), nullptr) << "a living body's ragdoll may get up";
            // The ragdoll's own hit entity carries on with the health the body had left after the
            // blow.
            EXPECT_FLOAT_EQ(body->CurrentWakeUper()->mainHitEntity->Health.Current, body->Health.Current);

            // A second knock-down while the ragdoll is in use changes nothing.
            Engine::Animator* first = body->CurrentRagdoll();
            body->ReplaceOnRagdoll(true);
            EXPECT_EQ(body->CurrentRagdoll(), first);
        } else {
            EXPECT_FLOAT_EQ(body->Health.Current, before);
        }
        // Lets go of the ragdoll before the body returns to the pool, so that the next case starts
        // with none. The cases that were not knocked down have no wake-up component and skip this.
        if (body->CurrentWakeUper()) body->CurrentWakeUper()->DeInitRagdoll(false, false, true, 0);
        pools->ReturnToPool(body->gameObject());
    }
}

TEST_F(GraphNpcBodyContent, ACarKnockingTheBodyDownIsItsDriversHitWhicheverPartTouches) {
    // The car's health sits on its "Collider" child; its shell on the root is what usually touches.
    Engine::GameObject* car = CreateObject("Car");
    auto* vehicle = car->AddComponent<Game::Vehicle::DrivableVehicle>();
    auto* shell = car->AddComponent<Engine::BoxCollider>();
    Engine::GameObject* part = Engine::GameObject::Create("Collider", car->transform());
    part->AddComponent<Game::Vehicle::VehicleStatus>();
    auto* driver = CreateObject("Driver")->AddComponent<Game::Enemy::DriverStatus>();
    // Set directly, without anyone getting in: the hit has to find the driver through the vehicle.
    vehicle->CurrentDriver = driver;
    // Only the first entry spells out the tuple type; the braced ones take it over, which turns
    // nullptr into a null HitEntity*. All three colliders exist before the first pass.
    for (auto [name, other, hitter] : {std::tuple<const char*, Engine::Collider*, HitEntity*>{"the car's shell", shell, driver},
                                       {"the car's health part", part->AddComponent<Engine::BoxCollider>(), driver},
                                       {"a crate", Thing("Default"), nullptr}}) {
        SCOPED_TRACE(name);
        RagdollableHitEntity* body = Brawler();
        // 12 head-on knocks a body down without help from the layer or from a hit in the back, as
        // the cases above show.
        body->OnCollisionEnter(Contact(other, {0, 0, -12}));
        ASSERT_NE(body->CurrentRagdoll(), nullptr) << "knocked down";
        // The crate comes last and expects no owner, so a driver left over from the earlier passes
        // on a reused body would be noticed.
        EXPECT_EQ(body->LastHitOwner.Get(), hitter);
        if (body->CurrentWakeUper()) body->CurrentWakeUper()->DeInitRagdoll(false, false, true, 0);
        pools->ReturnToPool(body->gameObject());
    }
}

TEST_F(GraphNpcBodyContent, ADeathLeavesAMarkedRagdollAndTheBodyGoesBackToItsPool) {
    RagdollableHitEntity* body = Brawler();
    // Away from the origin, where Brawler places it, so the ragdoll's position below shows that it
    // took over the body's pose.
    body->transform()->SetPosition({2, 0, 1});
    body->Die();
    EXPECT_TRUE(body->Dead);
    EXPECT_FALSE(body->gameObject()->activeSelf());
    EXPECT_EQ(body->CurrentRagdoll(), nullptr) << "the pool's return forgot the ragdoll";
    // The ragdoll lies where the body was, marked for explosions, and goes back to its pool later.
    Engine::GameObject* ragdoll = nullptr;
    // The body no longer knows its ragdoll, so it is found by its mark. The mark may sit on any
    // part, hence the step up to the root, which is the object that returns to the pool.
    for (RagdollMark* mark : Engine::Object::FindObjectsOfType<RagdollMark>()) ragdoll = mark->transform()->root()->gameObject();
    ASSERT_NE(ragdoll, nullptr);
    EXPECT_NEAR(ragdoll->transform()->position().x, 2.0f, 0.5f);
    RunFor(16.0);
    EXPECT_FALSE(ragdoll->activeSelf()) << "returned after the template's 15 s";

    // Taken again, it is alive with full health.
    RagdollableHitEntity* again = Brawler();
    // The pool returns the very same object, so the two checks below show that taking it resets
    // the death flag and the health.
    EXPECT_EQ(again, body);
    EXPECT_FALSE(again->Dead);
    EXPECT_FLOAT_EQ(again->Health.Current, again->Health.Max);
}

TEST_F(GraphNpcBodyContent, AnEffectDyingBodySetsOffItsBlastForItsKillerAndGoesBackToItsPool) {
    // A template for this test only: its builder adds a body whose death effect is the Explosion
    // component of the explosion template, with 40 of 40 health.
    Engine::Templates::Register("TestBlastDier", [](Engine::GameObject& root) {
        auto* dier = root.AddComponent<Vorbek::Entity::EffectDyingHitEntity>();
        dier->m_DeadEffectPrefab =
            Engine::Templates::Get(Content::Weapons::ProjectileTemplates::kExplosion)->GetComponent<Game::Effects::Explosion>();
        dier->m_Offset = {0, 1, 0};
        dier->Health.Setup(40.0f, 40.0f);
    });
    Engine::GameObject* go = pools->GetFromPool(Engine::Templates::Get("TestBlastDier"), {4, 0, 4}, Engine::Quaternion::identity);
    auto* dier = go->GetComponent<Vorbek::Entity::EffectDyingHitEntity>();
    Engine::GameObject* killer = CreateObject("Killer");
    auto* owner = killer->AddComponent<HitEntity>();
    dier->Die(owner);
    EXPECT_TRUE(dier->Dead);
    EXPECT_FALSE(go->activeSelf()) << "back in its pool at once";
    // Nothing has stepped since Die, so the blast must have been taken, set off and returned
    // within that call. The body still refers to it, which is how it can be examined here.
    Game::Effects::Explosion* blast = dier->m_DeadEffect.Get();
    ASSERT_NE(blast, nullptr);
    EXPECT_FALSE(blast->gameObject()->activeSelf()) << "it went off and went back to its pool";
    EXPECT_EQ(blast->explosionInitiator.Get(), owner) << "on behalf of the last attacker";

    // Taken again: alive, full health.
    Engine::GameObject* again = pools->GetFromPool(Engine::Templates::Get("TestBlastDier"));
    // Because the object is the same, the old dier pointer serves for the checks that follow.
    EXPECT_EQ(again, go);
    EXPECT_FALSE(dier->Dead);
    EXPECT_FLOAT_EQ(dier->Health.Current, 40.0f);
}
