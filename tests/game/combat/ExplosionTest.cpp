// Blasts through a pooled explosion: one hit per entity however many of its colliders are in the sphere, the
// shield of a blocker, the linear fall-off to the rim, pushes by target kind (light parts, props, cars and
// tanks), the ignored objects, the values that stay on the pooled object, fire copies, and the scene's
// explosion sound and visual (or their absence).
#include "game/combat/effects/Explosion.h"

#include "game/city/world/PseudoDynamicObject.h"
#include "game/city/npc/RagdollMark.h"
#include "game/combat/effects/ExplosionSFX.h"
#include "game/combat/effects/SP_VomDamage.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/hero/PlayerManager.h"
#include "game/foundation/PoolManager.h"
#include "game/interface/audio/PointSoundManager.h"
#include "game/vehicles/DrivableCar.h"
#include "game/vehicles/DrivableTank.h"
#include "game/vehicles/VehicleStatus.h"

#include "tests/support/TestWorld.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <cmath>

using Game::World::PseudoDynamicObject;

using Game::Enemy::RagdollMark;

using Engine::GameObject;
using Engine::Vector3;
using Engine::Testing::LogCapture;
using Game::Character::CharacterController::DamageType;
using Game::Character::CharacterController::HitEntity;
using Game::Character::CharacterController::Player;
using Game::Character::CharacterController::PlayerInteractionsManager;
using Game::Effects::Explosion;

namespace {

// Layer numbers, not masks: they serve as shift counts, as in 1 << kTargets, wherever a mask is
// built.
constexpr int kBlocker = 9, kTargets = 14;

// Records each hit and then passes it on to HitEntity, so the usual damage handling still runs and
// a test can check health as well as the log.
class HitLog : public HitEntity {
    ENGINE_COMPONENT(HitLog)
public:
    // The three lists grow together: index i in each of them describes the same hit.
    std::vector<float> damages;
    std::vector<Vector3> directions;
    std::vector<HitEntity*> attackers;
    void OnHit(DamageType damageType, HitEntity* owner, float damage, const Vector3& hitPos, const Vector3& hitVector,
               float defenceReduction) override {
        damages.push_back(damage);
        directions.push_back(hitVector);
        attackers.push_back(owner);
        HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    }
};

class ExplosionTest : public Engine::Testing::TestWorld {
protected:
    // Builds the pool, the templates and the sound manager, but puts no ExplosionSFX in the scene.
    // A test that wants sound or a visual must instantiate "Sfx" itself.
    void SetUp() override {
        TestWorld::SetUp();
        Engine::LayerMask::SetLayerName(kBlocker, "SimpleStaticObject");
        Engine::LayerMask::SetLayerName(kTargets, "BigDynamic");
        pools = CreateWith<Game::GlobalComponent::PoolManager>("Pools");
        Engine::Templates::Register("Fire", [](GameObject& root) { root.AddComponent<Engine::ParticleSystem>(); });
        Engine::Templates::Register("Blast", [](GameObject& root) {
            auto* blast = root.AddComponent<Explosion>();
            // Bits 14 and 0 are set, so the blast affects the targets' layer and layer 0. Layer 9
            // is left out: a wall can shield but is no target.
            blast->AffectedLayerMask = (1 << kTargets) | 1;
            blast->ExplosionBlockerLayerMask = 1 << kBlocker;
            blast->MaxDamage = 100;
            // With damage 100 and range 10 each metre to the nearest point of a collider costs 10
            // damage, which keeps the expected values below easy to work out.
            blast->ExplosionRange = 10;
            blast->MaxForce = 1000;
        });
        Engine::Templates::Register("Sfx", [](GameObject& root) {
            root.AddComponent<Game::Character::Extras::ExplosionSFX>();
            GameObject* emitter = GameObject::Create("Emitter", root.transform());
            // The emitter must be silent until a blast starts it, otherwise isPlaying would prove
            // nothing.
            emitter->AddComponent<Engine::ParticleSystem>()->main().playOnAwake = false;
        });
        Engine::Templates::Register("PointSound", [](GameObject& root) { root.AddComponent<Engine::AudioSource>(); });
        sounds = CreateWith<Game::GlobalComponent::PointSoundManager>("Sounds");
        sounds->pointSound = Engine::Templates::Get("PointSound");
        Game::GlobalComponent::AudioClipConfig boom;
        boom.type = Game::GlobalComponent::TypeOfSound::Explosion;
        boom.clip = Engine::AudioClip::Create("Boom", 8000, 1, 8000);
        sounds->AudioClips.push_back(boom);
    }

    // Init hands the object back to the pool, so two calls in a row can return the same instance
    // with the values of its last use. Tests that need special fields set them after this call.
    Explosion* Blast(const Vector3& at = Vector3::zero) {
        return pools->GetFromPool<Explosion>(Engine::Templates::Get("Blast"), at);
    }

    // An entity with colliders at the given offsets (on the targets' layer).
    HitLog* Entity(const char* name, const Vector3& at, std::initializer_list<Vector3> colliders = {Vector3::zero}) {
        GameObject* go = CreateObject(name);
        go->SetLayer(kTargets);
        go->transform()->SetPosition(at);
        auto* entity = go->AddComponent<HitLog>();
        // This root has an entity but no collider. The hits arrive at the parts below it, which is
        // why tests read their logs through PartOf.
        entity->Initialization(true);
        int i = 0;
        for (const Vector3& offset : colliders) {
            GameObject* part = GameObject::Create(std::string("Part") + std::to_string(i++), go->transform());
            part->SetLayer(kTargets);
            part->transform()->SetLocalPosition(offset);
            // Half the box is 0.25 m, so its near face is 0.25 m closer to the blast than its
            // centre. The distances in the tests allow for that.
            part->AddComponent<Engine::BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
            // The collider's own object carries the entity, as the classification reads it.
            part->AddComponent<HitLog>()->Initialization(true);
        }
        return entity;
    }

    Game::GlobalComponent::PoolManager* pools = nullptr;
    Game::GlobalComponent::PointSoundManager* sounds = nullptr;
};

// The index follows the order of the offsets given to Entity, as the parts are the root's only
// children and are created in that order.
HitLog* PartOf(HitLog* entity, int index) {
    return entity->transform()->GetChild(index)->GetComponent<HitLog>();
}

}  // namespace

// Here the entity and all its colliders sit on one object, unlike those made by Entity, so that
// several colliders lead to the same HitLog.
TEST_F(ExplosionTest, OneHitPerEntityWithTheFallOffAndTheBlastBackInItsPool) {
    GameObject* body = CreateObject("Body");
    body->SetLayer(kTargets);
    body->transform()->SetPosition({4, 0, 0});
    auto* entity = body->AddComponent<HitLog>();
    entity->Initialization(true);
    // Three colliders on the entity's object: the classification finds the entity three times.
    for (float z : {-0.6f, 0.0f, 0.6f}) {
        auto* box = body->AddComponent<Engine::BoxCollider>();
        box->SetSize({0.5f, 0.5f, 0.5f});
        // Centres 0.6 m apart with boxes 0.5 m wide leave gaps of 0.1 m, so the sphere meets three
        // separate colliders.
        box->SetCenter({0, 0, z});
    }
    auto* initiator = CreateObject("Initiator")->AddComponent<HitEntity>();
    Explosion* blast = Blast();
    blast->Init(initiator);
    ASSERT_EQ(entity->damages.size(), 1u) << "one OnHit however many colliders";
    // The box centre is at 4 m and its near face at 3.75 m, which gives 100 x (1 - 0.375) = 62.5.
    // Measured to the centre it would be 60, outside the tolerance.
    EXPECT_NEAR(entity->damages[0], 100.0f * (1.0f - 3.75f / 10.0f), 0.5f) << "nearest point 3.75 m off";
    EXPECT_GT(entity->directions[0].x, 0.9f) << "away from the blast";
    EXPECT_EQ(entity->attackers[0], initiator);
    // The pool keeps the object alive after taking it back, so the pointer may still be read here.
    EXPECT_FALSE(pools->IsInUse(blast->gameObject())) << "back in its pool when Init returns";
    // The list has to be empty again by now, because the next user of this pooled object starts
    // with whatever is left in it.
    EXPECT_TRUE(blast->explodedEntities.empty());
}

TEST_F(ExplosionTest, AShieldedColliderLeavesItsEntityToAnUnshieldedOne) {
    // The nearer collider behind a wall, the other in the open: damaged once, through the open one.
    HitLog* entity = Entity("Target", {3, 0, 0}, {{0, 0, 0}, {0, 0, 3}});
    GameObject* wall = CreateObject("Wall");
    wall->SetLayer(kBlocker);
    // The wall covers x from 1.4 to 1.6 and z from -0.5 to 0.5. The straight line to the first
    // part passes through it; the line to the part at z = 3 is already about 1.4 m to the side
    // there and goes past.
    wall->transform()->SetPosition({1.5f, 0, 0});
    wall->AddComponent<Engine::BoxCollider>()->SetSize({0.2f, 2, 1});
    Step();
    Blast()->Init(nullptr);
    // Each part carries its own HitLog, so the shielded and the open collider can be told apart.
    EXPECT_TRUE(PartOf(entity, 0)->damages.empty()) << "shielded";
    ASSERT_EQ(PartOf(entity, 1)->damages.size(), 1u);
    EXPECT_GT(PartOf(entity, 1)->damages[0], 0.0f);
}

TEST_F(ExplosionTest, DamageFallsToNothingAtTheRimAndIsFullAtTheCentre) {
    // The added 0.25 is half the box, which puts the near face at 9.999 m, just inside the range
    // of 10. The damage is then 100 x (1 - 0.9999) = 0.01.
    HitLog* rim = Entity("Rim", {9.999f + 0.25f, 0, 0});
    HitLog* centre = Entity("Centre", Vector3::zero);
    Blast()->Init(nullptr);
    ASSERT_EQ(PartOf(rim, 0)->damages.size(), 1u);
    EXPECT_GE(PartOf(rim, 0)->damages[0], 0.0f) << "never negative";
    EXPECT_LT(PartOf(rim, 0)->damages[0], 0.05f);
    ASSERT_EQ(PartOf(centre, 0)->damages.size(), 1u);
    EXPECT_FLOAT_EQ(PartOf(centre, 0)->damages[0], 100.0f) << "the centre inside its box: full damage";
    // With the blast inside the box the distance is zero and there is no direction to push in. The
    // vector has to be zero, not the result of a division by zero.
    EXPECT_TRUE(PartOf(centre, 0)->directions[0].Equals(Vector3::zero));
}

TEST_F(ExplosionTest, PushesSkipLightPartsButMovePropsOfAnyMass) {
    // Gravity is off, so any speed a body has after the blast comes from the blast.
    auto body = [&](const char* name, const Vector3& at, float mass) {
        GameObject* go = CreateObject(name);
        go->SetLayer(kTargets);
        go->transform()->SetPosition(at);
        go->AddComponent<Engine::BoxCollider>()->SetSize({0.4f, 0.4f, 0.4f});
        auto* rb = go->AddComponent<Engine::RigidBody>();
        rb->SetMass(mass);
        rb->SetUseGravity(false);
        return go;
    };
    GameObject* light = body("LightPart", {3, 0, 0}, 3);
    light->AddComponent<RagdollMark>();
    // The same component as on the light part but with mass 10, on the opposite side: only the
    // mass decides between being pushed and being left alone.
    GameObject* heavy = body("HeavyPart", {-3, 0, 0}, 10);
    heavy->AddComponent<RagdollMark>();
    GameObject* prop = body("Prop", {0, 0, 3}, 1);
    prop->AddComponent<PseudoDynamicObject>();
    // It weighs as much as the heavy ragdoll part, so its staying still comes from the missing
    // component and not from its mass.
    GameObject* plain = body("Plain", {0, 0, -3}, 10);  // a body with none of the four components
    Step();
    Blast()->Init(nullptr);
    // The push becomes a speed in the physics step, so the velocities are read after it.
    Step();
    EXPECT_LT(light->GetComponent<Engine::RigidBody>()->velocity().magnitude(), 1e-4f) << "mass 3: not pushed";
    // The huge bound only rules out an infinite or undefined speed; the next check requires a real
    // push towards negative x.
    EXPECT_GT(heavy->GetComponent<Engine::RigidBody>()->velocity().x, -1e9f);
    EXPECT_LT(heavy->GetComponent<Engine::RigidBody>()->velocity().x, -1.0f) << "a ragdoll part of 10 is thrown away";
    EXPECT_GT(prop->GetComponent<Engine::RigidBody>()->velocity().z, 1.0f) << "a prop of mass 1 is pushed";
    EXPECT_LT(plain->GetComponent<Engine::RigidBody>()->velocity().magnitude(), 1e-4f) << "ignored, whatever its body";
}

TEST_F(ExplosionTest, VehiclesArePushedTwoPerForceUnitAndTanksPointThree) {
    // Builds a vehicle with the body and the drivable component on the root, and the collider and
    // the status on a child. The blast meets the child and has to find its way up to the body.
    auto vehicle = [&](const char* name, const Vector3& at, bool tank) {
        GameObject* root = CreateObject(name);
        // The root stays inactive while it is put together, so its components wake with the hull
        // and the health already there.
        root->SetActive(false);
        root->SetLayer(kTargets);
        root->transform()->SetPosition(at);
        auto* rb = root->AddComponent<Engine::RigidBody>();
        rb->SetMass(1000);
        rb->SetUseGravity(false);
        if (tank) {
            root->AddComponent<Game::Vehicle::DrivableTank>();
        } else {
            root->AddComponent<Game::Vehicle::DrivableCar>();
        }
        GameObject* hull = GameObject::Create("Collider", root->transform());
        hull->SetLayer(kTargets);
        hull->AddComponent<Engine::BoxCollider>()->SetSize({1, 1, 1});
        // The blast deals at most 100 damage, so this health keeps the vehicle whole and only the
        // push is measured.
        hull->AddComponent<Game::Vehicle::VehicleStatus>()->Health.Setup(100000, 100000);
        root->SetActive(true);
        return rb;
    };
    // The hull is 1 m wide, so with its centre at 5.5 m the near face is at 5 m and half of the
    // force of 1000 remains. The car should reach 2 x 500 / 1000 = 1 m/s.
    Engine::RigidBody* car = vehicle("Car", {5.5f, 0, 0}, false);
    Engine::RigidBody* tank = vehicle("Tank", {-5.5f, 0, 0}, true);
    Step();
    Explosion* blast = Blast();
    blast->ChangeHumanOnRagdoll = true;
    blast->Init(nullptr);
    Step();
    // The nearest point is 5 m off: force 1000 x 0.5, along the direction times the factor, over 1000 kg.
    EXPECT_NEAR(car->velocity().x, 2.0f * 500.0f / 1000.0f, 0.02f);
    // The tank stands on the other side, so its speed is negative: 0.3 x 500 / 1000 gives 0.15
    // m/s.
    EXPECT_NEAR(tank->velocity().x, -0.3f * 500.0f / 1000.0f, 0.02f);
    // The lift is random, so only its sign is checked. Likewise the turn below is only required to
    // exist.
    EXPECT_GT(car->velocity().y, 0.0f) << "and a random lift";
    EXPECT_GT(car->angularVelocity().magnitude(), 0.0f) << "and a turn";
}

TEST_F(ExplosionTest, IgnoredObjectsAndEverythingBelowThemAreUntouched) {
    // The two parts are children of the hero's root, and the root alone goes into the ignored
    // list. The test therefore covers the search up the hierarchy too.
    HitLog* hero = Entity("Hero", {2, 0, 0}, {{0, 0, 0}, {0, 0.5f, 0}});
    // It mirrors the hero at the same 2 m, so only the list explains why one is hit and the other
    // is not.
    HitLog* other = Entity("Other", {-2, 0, 0});
    GameObject* spared[] = {hero->gameObject()};
    Blast()->Init(nullptr, spared);
    EXPECT_TRUE(hero->damages.empty());
    // The parts hold the colliders, so their empty logs are what shows that the hero was spared.
    EXPECT_TRUE(PartOf(hero, 0)->damages.empty());
    EXPECT_TRUE(PartOf(hero, 1)->damages.empty());
    EXPECT_EQ(PartOf(other, 0)->damages.size(), 1u);
}

TEST_F(ExplosionTest, ThePooledBlastKeepsTheLastDamageRangeAndForce) {
    // Half a box less than 5.25 puts the near face exactly 5 m away, a quarter of the range of 20
    // used below.
    HitLog* target = Entity("Target", {5.25f, 0, 0});
    Explosion* first = Blast();
    // Damage, range and force are written to the pooled instance and replace the template's 100,
    // 10 and 1000 there.
    first->Init(nullptr, 300.0f, 20.0f, 300.0f, {});
    // A ragdoll part that was not there for the first blast.
    GameObject* weight = CreateObject("Weight");
    weight->SetLayer(kTargets);
    // Half of the 0.4 m box brings the near face to 5 m, the same distance as the target's.
    weight->transform()->SetPosition({0, 0, 5.2f});
    weight->AddComponent<Engine::BoxCollider>()->SetSize({0.4f, 0.4f, 0.4f});
    weight->AddComponent<RagdollMark>();
    auto* rb = weight->AddComponent<Engine::RigidBody>();
    rb->SetMass(10);
    rb->SetUseGravity(false);
    Step();
    Explosion* second = Blast();
    ASSERT_EQ(second, first) << "the same pooled object";
    // The first blast already logged a hit here. Clearing it lets the size check below count the
    // second blast alone.
    PartOf(target, 0)->damages.clear();
    // This overload gives no values, so the instance works with what the first call left: 300 x (1
    // - 5 / 20) = 225 damage. The template's values would give 100 x (1 - 5 / 10) = 50.
    second->Init(nullptr);
    Step();
    ASSERT_EQ(PartOf(target, 0)->damages.size(), 1u);
    EXPECT_NEAR(PartOf(target, 0)->damages[0], 300.0f * (1.0f - 5.0f / 20.0f), 0.5f) << "damage 300 and range 20 stayed";
    // Force 300 at a quarter of the range, times the ragdoll factor 5, over 10 kg.
    EXPECT_NEAR(rb->velocity().z, 5.0f * 300.0f * (1.0f - 5.0f / 20.0f) / 10.0f, 0.5f) << "force 300 stayed";
}

TEST_F(ExplosionTest, FireIsCopiedOnlyFromASetBigFire) {
    // The parts lie 0.6 m apart with boxes of 0.5 m, so they are three separate colliders, each
    // with its own entity and its own place for a fire.
    HitLog* target = Entity("Target", {3, 0, 0}, {{0, 0, 0}, {0, 0, 0.6f}, {0, 0, -0.6f}});
    Explosion* blast = Blast();
    blast->SmallFire = Engine::Templates::Get("Fire");
    blast->Init(nullptr);  // no BigFire: nothing copied, nothing broken
    for (int i = 0; i < 3; ++i) EXPECT_EQ(PartOf(target, i)->transform()->childCount(), 0);
    blast = Blast();
    // Both fires are set on whichever object the pool returns, so the second half does not depend
    // on what the first one left behind.
    blast->SmallFire = Engine::Templates::Get("Fire");
    blast->BigFire = Engine::Templates::Get("Fire");
    blast->Init(nullptr);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(PartOf(target, i)->transform()->childCount(), 1) << "a copy per hit-entity collider";
    // Just past the longest life of 7 s, so every copy must be gone whatever life it was given.
    RunFor(7.1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(PartOf(target, i)->transform()->childCount(), 0) << "gone after 5 to 7 s";
}

// The order matters: the silent case has to run before any ExplosionSFX is in the scene, and the
// same world then gets one for the second half.
TEST_F(ExplosionTest, TheSceneSoundAndVisualOrASilentBlastLoggedOnce) {
    HitLog* target = Entity("Target", {3, 0, 0});
    {
        LogCapture log;
        Blast()->Init(nullptr);
        Blast()->Init(nullptr);
        EXPECT_EQ(log.Count("No ExplosionSFX", Engine::LogLevel::Warning), 1) << "said once";
        // Two blasts leave two hits, so an entity hit by the first one is not taken as already hit
        // by the second.
        EXPECT_EQ(PartOf(target, 0)->damages.size(), 2u) << "the blasts still hurt";
    }
    GameObject* sfx = Engine::Object::Instantiate(Engine::Templates::Get("Sfx"));
    auto* emitter = sfx->GetComponentInChildren<Engine::ParticleSystem>();
    EXPECT_FALSE(emitter->isPlaying());
    // Away from the origin, so the position check below shows that the sound-and-visual object was
    // moved to the blast.
    Blast({10, 0, 10})->Init(nullptr);
    EXPECT_TRUE(emitter->isPlaying()) << "without a visual template its own emitters play";
    EXPECT_TRUE(sfx->transform()->position().Equals({10, 0, 10})) << "at the blast";
    std::vector<Engine::AudioSource*> playing(8, nullptr);
    // GetItemInUse fills the buffer and returns how many it found; cutting the vector to that
    // number drops the unused null entries.
    playing.resize(static_cast<std::size_t>(pools->GetItemInUse<Engine::AudioSource>(playing)));
    ASSERT_EQ(playing.size(), 1u);
    EXPECT_EQ(playing[0]->clip()->name(), "Boom");
}

TEST_F(ExplosionTest, AStayingBlastHurtsWithoutShowAndAPowerBlastSparesTheHero) {
    // This template differs in its component, SP_VomExplosion, and has a damage of 50 and a range
    // of 5. It sets no blocker mask.
    Engine::Templates::Register("StayingBlast", [](GameObject& root) {
        auto* blast = root.AddComponent<Game::Effects::SP_VomExplosion>();
        blast->AffectedLayerMask = (1 << kTargets) | 1;
        blast->MaxDamage = 50;
        blast->ExplosionRange = 5;
    });
    HitLog* near = Entity("Near", {2, 0, 0});
    // The scene does have an ExplosionSFX here, so the silence checked below comes from the blast
    // itself and not from a missing sound object.
    Engine::Object::Instantiate(Engine::Templates::Get("Sfx"));
    auto* staying = pools->GetFromPool<Game::Effects::SP_VomExplosion>(Engine::Templates::Get("StayingBlast"));
    staying->Init(nullptr);
    EXPECT_EQ(PartOf(near, 0)->damages.size(), 1u);
    // An ordinary blast is back in its pool when Init returns; this one is still in use.
    EXPECT_TRUE(pools->IsInUse(staying->gameObject())) << "it stays where it is";
    std::vector<Engine::AudioSource*> playing(8, nullptr);
    EXPECT_EQ(pools->GetItemInUse<Engine::AudioSource>(playing), 0) << "no sound";

    // The power's blast component sets one off each time it is enabled, sparing the hero.
    auto* players = CreateWith<Game::Character::CharacterController::PlayerManager>("Players");
    CreateWith<PlayerInteractionsManager>("Hub");
    GameObject* heroObject = CreateObject("Hero");
    heroObject->SetLayer(kTargets);
    heroObject->transform()->SetPosition({-1, 0, 0});
    // The hero is on the affected layer 1 m from the power, well inside the range of 5 m, so he
    // would be hit if he were not spared.
    heroObject->AddComponent<Engine::BoxCollider>()->SetSize({0.5f, 1.8f, 0.5f});
    auto* hero = heroObject->AddComponent<Player>();
    hero->Initialization(true);
    // The manager has to know the hero before the power is first enabled, since enabling it sets
    // off the blast.
    players->Player = hero;
    GameObject* power = CreateObject("Power");
    // Enabling is the trigger, so the power stays inactive until its blast template is assigned.
    power->SetActive(false);
    auto* damage = power->AddComponent<Game::Character::SP_VomDamage>();
    damage->ExplosionDamageObj = Engine::Templates::Get("StayingBlast")->transform();
    const float heroHealth = hero->Health.Current;
    power->SetActive(true);
    ASSERT_NE(damage->temp.Get(), nullptr);
    EXPECT_EQ(damage->temp->parent(), power->transform());
    // One hit came from the staying blast above and the second from this enabling; the next
    // enabling makes it three.
    EXPECT_EQ(PartOf(near, 0)->damages.size(), 2u);
    EXPECT_FLOAT_EQ(hero->Health.Current, heroHealth) << "the hero is never hit by his own power";
    // A Ref turns null when its object is destroyed, where a plain pointer would dangle. It is
    // taken before the second enabling so that it keeps following the first copy.
    Engine::Ref<GameObject> copy = damage->temp->gameObject();
    power->SetActive(false);
    power->SetActive(true);
    EXPECT_EQ(PartOf(near, 0)->damages.size(), 3u) << "each enabling";
    RunFor(3.1);
    EXPECT_EQ(copy.Get(), nullptr) << "the first copy is gone after 3 s";
}
