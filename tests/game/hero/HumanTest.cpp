// Human: knock-downs by bumps and by speed, the ragdoll replacement in its three forms, drowning and swimming,
// footsteps, the attack decision, the alarm of a hit, and what a dying pedestrian drops.
#include "game/hero/Human.h"

#include "game/city/npc/EntityManager.h"
#include "game/city/npc/RagdollDrowning.h"
#include "game/combat/weapons/MeleeWeapon.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/hero/AnimationController.h"
#include "game/hero/Player.h"
#include "game/hero/SurfaceSensor.h"
#include "game/vehicles/VehicleStatus.h"

#include "tests/game/hero/HumanRig.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Game::Character::CharacterController::Transformer;
using Game::Character::CharacterController::TransformerForm;

using Game::Enemy::DriverStatus;
using Game::Enemy::RagdollDrowning;

using Engine::GameObject;
using Engine::Vector3;
using Game::Character::CharacterController::AnimationController;
using Game::Character::CharacterController::DamageType;
using Game::Character::CharacterController::HitEntity;
using Game::Character::CharacterController::Human;
using Game::Character::CharacterController::Player;
using Game::Character::CharacterController::RagdollState;
using Game::Character::CharacterController::RagdollWakeUper;
using Game::Character::CharacterController::SurfaceSensor;
using Game::Character::CharacterController::WeaponNameList;
using Game::Character::Extras::EntityManager;
using Game::Weapons::AmmoTypes;
using Game::Weapons::WeaponController;
using HeroTest::BuildRig;

namespace {

// Calls the handlers of a human directly with hand-made contacts where it can, and runs the clock
// only where time or physics matter.
class HumanTest : public HeroTest::HumanWorld {
protected:
    // Another body's collider on a named layer (or the default one).
    Engine::Collider* Other(const char* name, const char* layer = nullptr) {
        // A collider is enough here: Bump builds the contact itself, so the object never has to
        // touch anyone.
        GameObject* go = CreateObject(name);
        if (layer) go->SetLayer(Engine::LayerMask::NameToLayer(layer));
        return go->AddComponent<Engine::BoxCollider>();
    }
    // Both halves are needed: the ragdoll has taken over and the body is hidden. Being hidden
    // alone could also mean that the body went back to its pool.
    static bool KnockedDown(const Human* human) {
        return human->GetCurrentRagdoll() != nullptr && !human->gameObject()->activeSelf();
    }
    // "PooledPedestrian": a rigged human with the test ragdoll; a destroyTime above 0 is set on the template.
    static void RegisterPooledPedestrian(float destroyTime = 0.0f) {
        // The builder runs after this function may have returned, so it holds destroyTime by
        // value. It also looks up "TestRagdoll", which the fixture's SetUp has registered by then.
        Engine::Templates::Register("PooledPedestrian", [destroyTime](GameObject& root) {
            GameObject* model = GameObject::Create("Model", root.transform());
            BuildRig(*model, false);
            auto* human = root.AddComponent<Human>();
            human->rootModel = model;
            human->Ragdoll = Engine::Templates::Get("TestRagdoll");
            // With 0 the human keeps the DestroyTime of its class.
            if (destroyTime > 0.0f) human->DestroyTime = destroyTime;
        });
    }
};

// Moves its object by a fixed step every physics step.
class Mover : public Engine::Behaviour {
    // Writes the position without touching any velocity, so speed can only be noticed from the
    // change of place: a step of 0.5 in 0.02 s is 25 m/s.
    ENGINE_COMPONENT(Mover)
public:
    Vector3 perStep;
    void FixedUpdate() override { transform()->SetPosition(transform()->position() + perStep); }
};

}  // namespace

// Several parties can hold the immunity at once. The count goes 1, 2, 1, 0, and the extra release
// leaves it at 0; were it to reach -1, the next holder would bring it only to 0 and would not be
// protected.
TEST_F(HumanTest, ImmunityCountsItsHolders) {
    Human* human = MakeHuman();
    human->SetRDCollInvul(true);
    human->SetRDCollInvul(true);
    human->SetRDCollInvul(false);
    EXPECT_TRUE(human->RDCollInvul()) << "one holder left";
    human->SetRDCollInvul(false);
    human->SetRDCollInvul(false);
    EXPECT_FALSE(human->RDCollInvul());
    EXPECT_EQ(human->rdCollInvulCount, 0) << "never below 0";
    human->SetRDCollInvul(true);
    EXPECT_TRUE(human->RDCollInvul()) << "one holder after the extra release";
    // Full immunity means immune to collisions and to explosions. Giving up the explosion half
    // ends it, while the collision half keeps its holders.
    human->SetRDFullInvul(true);
    EXPECT_TRUE(human->RDFullInvul());
    human->SetRDExpInvul(false);
    EXPECT_FALSE(human->RDFullInvul());
    EXPECT_TRUE(human->RDCollInvul());
}

// The speed is multiplied first and then compared with the threshold, and the same product is the
// damage. For a pedestrian the threshold is 10 and is itself enough.
TEST_F(HumanTest, BumpsKnockDownFromTheThresholdWithTheirFactors) {
    struct Case {
        std::string what;
        bool hero;
        const char* layer;
        Vector3 relative;  // the other body's velocity relative to the human (facing +z)
        // Points at the human, who faces +z: (0, 0, 1) pushes him forward and so means a bump from
        // behind, (0, 0, -1) one from the front.
        Vector3 normal;
        bool knocked;
        float damage;
    };
    // From behind doubles and a big body triples, and the two multiply: a speed of 2 gives 2 × 2 ×
    // 3 = 12. The triple does not apply to the hero, so the same big body at 4 that knocks a
    // pedestrian down leaves him standing and unhurt.
    const Case cases[] = {
        {"head-on exactly at the threshold", false, nullptr, {0, 0, -10}, {0, 0, -1}, true, 10},
        {"head-on just below", false, nullptr, {0, 0, -9.99f}, {0, 0, -1}, false, 0},
        {"from behind counts double", false, nullptr, {0, 0, 6}, {0, 0, 1}, true, 12},
        {"from the side is plain", false, nullptr, {6, 0, 0}, {1, 0, 0}, false, 0},
        {"a big body counts triple on a pedestrian", false, "BigDynamic", {0, 0, -4}, {0, 0, -1}, true, 12},
        {"a big body from behind counts six times", false, "BigDynamic", {0, 0, 2}, {0, 0, 1}, true, 12},
        {"a big body on the hero is plain", true, "BigDynamic", {0, 0, -4}, {0, 0, -1}, false, 0},
        {"the hero knocked head-on", true, nullptr, {0, 0, -15}, {0, 0, -1}, true, 15},
    };
    for (const Case& c : cases) {
        Human* human = c.hero ? MakeHuman<Player>("Hero") : MakeHuman();
        // Takes the place of the hero made by SetUp, so that the player manager knows this body as
        // the hero.
        if (c.hero) players->Player = static_cast<Player*>(human);
        Engine::Collider* other = Other("Box", c.layer);
        human->OnCollisionEnter(Bump(human->GetComponent<Engine::Collider>(), other, c.relative, c.normal));
        EXPECT_EQ(KnockedDown(human), c.knocked) << c.what;
        if (c.knocked) {
            EXPECT_EQ(human->LastDamageType, DamageType::Collision) << c.what;
            // Collision damage goes the same road as any hit and costs double: 12 leaves 76 of
            // 100.
            EXPECT_FLOAT_EQ(human->Health.Current, 100 - 2 * c.damage) << c.what;
            EXPECT_TRUE(human->LastHitVector.Equals(c.normal)) << c.what;
        } else {
            EXPECT_FLOAT_EQ(human->Health.Current, 100) << c.what;
        }
    }
}

// Three reasons to stay up, with different prices: without a wake-up template the bump is ignored
// altogether, while immunity stops only the fall and not the damage.
TEST_F(HumanTest, NoBumpKnocksDownWithoutAWakeUpTemplateOrInWaterOrWhileImmune) {
    Human* noTemplate = MakeHuman("Plain", {}, false);
    Engine::Collider* box = Other("Box");
    noTemplate->OnCollisionEnter(Bump(nullptr, box, {0, 0, -50}, {0, 0, -1}));
    EXPECT_FALSE(KnockedDown(noTemplate));
    EXPECT_FLOAT_EQ(noTemplate->Health.Current, 100) << "not even hurt";

    Human* swimmer = MakeHuman("Swimmer");
    swimmer->IsInWater = true;
    // The speed of 50 is far above the threshold, so only the water can be what keeps him up.
    swimmer->OnCollisionEnter(Bump(nullptr, box, {0, 0, -50}, {0, 0, -1}));
    EXPECT_FALSE(KnockedDown(swimmer));

    Human* immune = MakeHuman("Immune");
    immune->SetRDCollInvul(true);
    immune->OnCollisionEnter(Bump(nullptr, box, {0, 0, -20}, {0, 0, -1}));
    EXPECT_FALSE(KnockedDown(immune));
    // A bump of 20 costs 40.
    EXPECT_FLOAT_EQ(immune->Health.Current, 60) << "hurt all the same";
}

TEST_F(HumanTest, AVehicleBumpIsTheDriversHitWhicheverPartOfTheCarTouches) {
    // A car keeps its health on one part ("Collider"); its shell, its wheels and that part itself all bump.
    GameObject* car = CreateObject("Car");
    // The vehicle sits on the root and knows the driver, the health sits on a child. The search
    // for the hitter has to work from any collider of the car.
    auto* vehicle = car->AddComponent<Game::Vehicle::DrivableVehicle>();
    auto* shell = car->AddComponent<Engine::BoxCollider>();
    GameObject* body = GameObject::Create("Collider", car->transform());
    body->AddComponent<Game::Vehicle::VehicleStatus>();
    auto* bumper = body->AddComponent<Engine::BoxCollider>();
    // A sibling of the part with the health, so climbing from the wheel through its parents would
    // never meet the VehicleStatus.
    GameObject* wheel = GameObject::Create("Wheel", car->transform());
    auto* tyre = wheel->AddComponent<Engine::SphereCollider>();
    auto* driver = CreateWith<DriverStatus>("Driver");
    vehicle->CurrentDriver = driver;
    auto* crate = CreateObject("Crate")->AddComponent<Engine::BoxCollider>();
    struct Case {
        const char* name;
        Engine::Collider* part;
        HitEntity* hitter;
    };
    // The crate has no driver to name, so the hit owner is null, yet it knocks the human down just
    // the same.
    for (const Case& c : {Case{"the part holding the health", bumper, driver}, Case{"the shell on the car's root", shell, driver},
                          Case{"a wheel beside the health", tyre, driver}, Case{"a crate, no vehicle", crate, nullptr}}) {
        SCOPED_TRACE(c.name);
        Human* human = MakeHuman();
        human->OnCollisionEnter(Bump(nullptr, c.part, {0, 0, -20}, {0, 0, -1}));
        EXPECT_EQ(human->LastHitOwner.Get(), c.hitter);
        EXPECT_TRUE(KnockedDown(human));
    }
}

TEST_F(HumanTest, SpeedChecksStartAfterTwoSecondsAndCountOnlyHorizontalSpeed) {
    struct Case {
        const char* what;
        Vector3 perStep;
        bool knocked;
    };
    // At 0.02 s a step, 0.5 gives 25 m/s and 0.4 gives 20 m/s, on either side of the limit. The
    // fall is much faster than both but purely vertical, so it does not count.
    for (const Case& c : {Case{"25 m/s along the ground", {0.5f, 0, 0}, true}, Case{"20 m/s along the ground", {0.4f, 0, 0}, false},
                          Case{"a 60 m/s fall", {0, -1.2f, 0}, false}}) {
        Human* human = MakeHuman();
        human->gameObject()->AddComponent<Mover>()->perStep = c.perStep;
        RunFor(2.0);
        EXPECT_FALSE(KnockedDown(human)) << c.what << ": the grace time";
        RunFor(1.2);
        EXPECT_EQ(KnockedDown(human), c.knocked) << c.what;
        // Put away together with the human so that the next case starts on empty ground; Destroy
        // is only carried out with the step that follows.
        if (GameObject* ragdoll = human->GetCurrentRagdoll()) ragdoll->SetActive(false);
        Engine::Destroy(human->gameObject());
        Step();
    }
    Human* immune = MakeHuman("Immune");
    immune->SetRDCollInvul(true);
    // Twice the speed that fells the first human, for twice the grace time.
    immune->gameObject()->AddComponent<Mover>()->perStep = {1, 0, 0};
    RunFor(4.0);
    EXPECT_FALSE(KnockedDown(immune));
}

TEST_F(HumanTest, AHardLastHitThrowsTheRagdollWithTheModelsPose) {
    Human* human = MakeHuman("Pedestrian", {3, 0, 4});
    // The hit costs 200, so the usual 100 health would make this a death instead of a fall he can
    // get up from.
    human->Health.Setup(1000, 1000);
    human->transform()->SetRotation(Engine::Quaternion::Euler(0, 30, 0));
    // GetHips gives the spine bone of the model, as the last test in this suite spells out.
    Engine::Transform* modelSpine = human->GetHips();
    ASSERT_NE(modelSpine, nullptr);
    // A bend that the ragdoll does not have by itself, so a match further down proves that the
    // pose was copied.
    modelSpine->SetLocalRotation(Engine::Quaternion::Euler(20, 0, 10));
    std::vector<RagdollWakeUper*> told;
    human->OnRagdoll += [&](RagdollWakeUper* w) { told.push_back(w); };

    HitInStep([&] { human->OnHit(DamageType::Bullet, nullptr, 100, {}, {0, 0, 1}, 0); });
    // First argument: can he get up again; last argument: is he drowning. The form in between
    // takes a force.
    human->ReplaceOnRagdoll(true, false);  // seen before the physics moves the bones

    GameObject* ragdoll = human->GetCurrentRagdoll();
    ASSERT_NE(ragdoll, nullptr);
    EXPECT_FLOAT_EQ(human->LastDamage, 35) << "capped";
    EXPECT_FALSE(human->gameObject()->activeSelf());
    EXPECT_TRUE(ragdoll->activeSelf());
    // The ragdoll lies beside the human rather than under him, since a child of the hidden body
    // would be hidden too.
    EXPECT_EQ(ragdoll->transform()->parent(), human->transform()->parent());
    Engine::Transform* ragdollSpine = human->GetRagdollHips();
    ASSERT_NE(ragdollSpine, nullptr);
    // Compared in world space, so the position and the 30 degree turn of the human are checked
    // along with the bend of the bone.
    EXPECT_LT(Vector3::Distance(ragdollSpine->position(), modelSpine->position()), 1e-4f);
    EXPECT_LT(Engine::Quaternion::Angle(ragdollSpine->rotation(), modelSpine->rotation()), 0.01f);
    for (const char* bone : {"mixamorig:Hips", "mixamorig:Hips/mixamorig:Spine", "mixamorig:Hips/mixamorig:Spine/mixamorig:Head"}) {
        Engine::Transform* t = ragdoll->transform()->Find(bone);
        ASSERT_NE(t, nullptr) << bone;
        EXPECT_EQ(t->gameObject()->layer(), 12) << bone;
        EXPECT_TRUE(t->GetComponent<Engine::RigidBody>()->velocity().Equals({0, 0, 7})) << bone << ": 7 × the hit vector";
    }
    ASSERT_EQ(told.size(), 1u);
    // OnRagdoll hands out the wake-up component, or null for a body that will not get up.
    ASSERT_NE(told[0], nullptr) << "a wake-up component for a body that can get up";
    EXPECT_EQ(told[0]->transform()->parent(), ragdoll->transform()->Find("mixamorig:Hips"));
    EXPECT_EQ(told[0]->mainHitEntity.Get(), human);
    EXPECT_EQ(told[0]->CurrentState, RagdollState::Ragdolled);

    // Getting up (a blend, then a clip of no length here) hands the body back and the ragdoll goes back to its pool.
    told[0]->SetRagdollWakeUpStatus(true);
    RunFor(0.7);
    EXPECT_TRUE(human->gameObject()->activeSelf());
    EXPECT_EQ(human->GetCurrentRagdoll(), nullptr);
    EXPECT_FALSE(ragdoll->activeSelf());
    // The configuration is checked for null first, as it is looked up by the name of the template.
    EXPECT_TRUE(pools->ConfigOf("TestRagdoll") != nullptr && pools->ConfigOf("TestRagdoll")->ItemsInUse() == 0);
}

TEST_F(HumanTest, TheForceFormPushesTheSpineAndTransformersStayUpright) {
    Human* human = MakeHuman();
    // The explosion form with a force straight up, for a body that could get up afterwards.
    human->RToRagdoll_Explosion(true, {0, 20, 0}, false);
    ASSERT_TRUE(KnockedDown(human));
    Step();
    Engine::RigidBody* spine = human->GetRagdollHips()->GetComponent<Engine::RigidBody>();
    // 20 / 10 kg is 2 m/s, and one step of gravity takes about 0.2 of it. The bound of 1 leaves
    // room for that and still fails when no push arrives.
    EXPECT_GT(spine->velocity().y, 1.0f) << "an impulse of 20 on 10 kg";

    // A rig whose spine rides on the hips' body: the hips take the push.
    Engine::Templates::Register("SpinelessRagdoll", [](GameObject& root) {
        Engine::Transform* hipsBone = BuildRig(root, true);
        // Removed at once while the template is being built, so no copy ever has a body on its
        // spine. The spine then cannot take the push and the code must fall back to the hips.
        Engine::DestroyImmediate(hipsBone->Find("mixamorig:Spine")->GetComponent<Engine::RigidBody>());
    });
    Human* stiff = MakeHuman("Stiff");
    stiff->Ragdoll = Engine::Templates::Get("SpinelessRagdoll");
    stiff->RToRagdoll_Explosion(true, {0, 20, 0}, false);
    Step();
    EXPECT_GT(stiff->GetCurrentRagdoll()->transform()->Find("mixamorig:Hips")->GetComponent<Engine::RigidBody>()->velocity().y, 1.0f);

    Human* brave = MakeHuman("Brave");
    // Nothing is replaced at all, even though the force is the same as before.
    brave->invincibleToExplosion = true;
    brave->RToRagdoll_Explosion(true, {0, 20, 0}, false);
    EXPECT_FALSE(KnockedDown(brave));

    // A robot that could get up is never replaced; one in car form only by a force.
    Human* robot = MakeHuman("Robot");
    robot->IsTransformer = true;
    robot->Transformer = robot->gameObject()->AddComponent<Transformer>();
    // Both forms are tried with a body that could get up, and both must refuse.
    robot->ReplaceOnRagdoll(true, false);
    robot->ReplaceOnRagdoll(true, {0, 1, 0}, false);
    EXPECT_FALSE(KnockedDown(robot));
    robot->Transformer->currentForm = TransformerForm::Car;
    robot->ReplaceOnRagdoll(false, false);
    EXPECT_FALSE(KnockedDown(robot));
    // Same car form, same final fall; the only difference from the refused call is the force.
    robot->ReplaceOnRagdoll(false, {0, 1, 0}, false);
    EXPECT_TRUE(KnockedDown(robot));
}

TEST_F(HumanTest, AFinalRagdollFollowsTheDeathAndAskedForTimeIsKept) {
    // Links a kind of death to a ragdoll of its own, used in place of the human's when he is not
    // going to get up.
    deaths->RagdolChangers.push_back({DamageType::Water, Engine::Templates::Get("DrownedRagdoll")});
    Human* human = MakeHuman();
    human->DestroyTime = 5;
    std::vector<RagdollWakeUper*> told;
    human->OnRagdoll += [&](RagdollWakeUper* w) { told.push_back(w); };
    RunFor(1.0);
    // The choice goes by the last damage type, set here directly so that no real drowning is
    // needed.
    human->LastDamageType = DamageType::Water;
    human->ReplaceOnRagdoll(false, false);
    EXPECT_EQ(human->specificRagdoll(), Engine::Templates::Get("DrownedRagdoll"));
    EXPECT_EQ(pools->PrefabOf(human->GetCurrentRagdoll()), Engine::Templates::Get("DrownedRagdoll"));
    EXPECT_EQ(told, (std::vector<RagdollWakeUper*>{nullptr}));
    // The hour of clearing away is the time of the fall plus DestroyTime: 1 + 5 = 6.
    EXPECT_FLOAT_EQ(human->DestroyRagdollTime, 6.0f);
    // Returns the copy to its own pool and forgets the special ragdoll, so that a later fall
    // starts from the human's own again.
    human->ClearCurrentRagdoll();
    EXPECT_EQ(pools->ConfigOf("DrownedRagdoll")->ItemsInUse(), 0);
    EXPECT_EQ(human->specificRagdoll(), nullptr);
}

// A dead body's ragdoll lies DestroyTime seconds where it fell and then goes back to its pool, whether the human
// stood in the scene (and stays hidden) or was taken from a pool (and went back at its death).
TEST_F(HumanTest, ADeadBodysRagdollLiesItsDestroyTimeThenGoesBack) {
    RegisterPooledPedestrian();
    struct Case {
        const char* what;
        bool pooled;
    };
    for (const Case& c : {Case{"standing in the scene", false}, Case{"taken from a pool", true}}) {
        Human* human = c.pooled ? pools->GetFromPool<Human>(Engine::Templates::Get("PooledPedestrian"), {5, 0, 0}) : MakeHuman();
        ASSERT_NE(human, nullptr) << c.what;
        human->DestroyTime = 5;
        // Caught through the event because a pooled human goes back to its pool within Die() and
        // lets go of its ragdoll there; asking him afterwards would give null.
        Engine::Ref<GameObject> ragdoll;
        human->OnRagdoll += [&ragdoll, human](RagdollWakeUper*) { ragdoll = human->GetCurrentRagdoll(); };
        human->Die();
        ASSERT_NE(ragdoll.Get(), nullptr) << c.what;
        // False for both, for different reasons: the scene human never came from a pool, the other
        // has already gone back.
        EXPECT_EQ(pools->IsInUse(human->gameObject()), false) << c.what << ": the body is not out of a pool";
        // Stops just before the 5 seconds are up, and the next 0.2 carry it past them.
        RunFor(4.9);
        EXPECT_TRUE(ragdoll->activeInHierarchy()) << c.what << ": lies where it fell";
        EXPECT_TRUE(pools->IsInUse(ragdoll.Get())) << c.what;
        RunFor(0.2);
        EXPECT_FALSE(pools->IsInUse(ragdoll.Get())) << c.what << ": back in its pool after DestroyTime";
        EXPECT_FALSE(ragdoll->activeSelf()) << c.what;
        EXPECT_EQ(human->GetCurrentRagdoll(), nullptr) << c.what;
        EXPECT_FLOAT_EQ(human->DestroyRagdollTime, 0.0f) << c.what;
    }
}

// A pooled human taken again before its last body's ragdoll is back falls into a ragdoll of its own; each goes
// back on its own time, and a floating ragdoll stops floating once back.
TEST_F(HumanTest, APooledHumanTakenAgainSoonGetsAnotherRagdollAndEachGoesBackOnItsOwnTime) {
    // Short enough for two deaths one second apart to be told from each other by their ends, at 3
    // s and at 4 s.
    RegisterPooledPedestrian(3);
    GameObject* pedestrian = Engine::Templates::Get("PooledPedestrian");
    Human* first = pools->GetFromPool<Human>(pedestrian);
    Engine::Ref<GameObject> fell;
    // Stays attached while the body goes through the pool, so the second death overwrites the same
    // variable. That is why the first ragdoll is copied aside below.
    first->OnRagdoll += [&fell, first](RagdollWakeUper*) { fell = first->GetCurrentRagdoll(); };
    // A final fall in water: he cannot get up, and the ragdoll gets the floating component.
    first->ReplaceOnRagdoll(false, true);
    // A reference of its own, since the human lets go of the component; it turns null once the
    // component is destroyed.
    Engine::Ref<RagdollDrowning> sinking = first->ragdollDrowning;
    ASSERT_NE(sinking.Get(), nullptr);
    pools->ReturnToPool(first->gameObject());
    const Engine::Ref<GameObject> firstRagdoll = fell;
    RunFor(1.0);

    Human* again = pools->GetFromPool<Human>(pedestrian);
    ASSERT_EQ(again, first) << "the pool hands out the body it got back last";
    // Without this the second death would find the old ragdoll still in hand, and the two bodies
    // would share one.
    EXPECT_EQ(again->GetCurrentRagdoll(), nullptr) << "it let go of its last ragdoll";
    again->Die();
    const Engine::Ref<GameObject> secondRagdoll = fell;
    ASSERT_NE(secondRagdoll.Get(), nullptr);
    EXPECT_NE(secondRagdoll.Get(), firstRagdoll.Get());
    EXPECT_NE(sinking.Get(), nullptr) << "the first one still floats";

    // Now 3.1 s in: the first ragdoll is due, the second, which fell at 1 s, has 0.9 s left.
    RunFor(2.1);
    EXPECT_FALSE(pools->IsInUse(firstRagdoll.Get())) << "3 s after the first death";
    EXPECT_EQ(sinking.Get(), nullptr) << "back in its pool it floats no more";
    EXPECT_TRUE(pools->IsInUse(secondRagdoll.Get()));
    EXPECT_TRUE(secondRagdoll->activeInHierarchy());
    // Now 4.1 s in, just past the end of the second.
    RunFor(1.0);
    EXPECT_FALSE(pools->IsInUse(secondRagdoll.Get())) << "3 s after the second death";
}

// The hero does not draw on the pool. His one ragdoll belongs to the player manager, so clearing
// may only hide it; destroying it or handing it to a pool would leave nothing for his next fall.
TEST_F(HumanTest, TheHeroUsesHisSharedRagdollAndKeepsItAfterwards) {
    Player* player = MakeHuman<Player>("Hero");
    players->Player = player;
    player->ReplaceOnRagdoll(true, false);
    GameObject* shared = players->PlayerRagdoll();
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(player->GetCurrentRagdoll(), shared);
    EXPECT_EQ(pools->PrefabOf(shared), nullptr) << "not a pooled copy";
    player->ClearCurrentRagdoll();
    EXPECT_FALSE(shared->activeSelf());
    EXPECT_FALSE(shared->isDestroyPending());
    // Clearing the ragdoll leaves the body hidden, so it is shown again by hand before he falls
    // once more.
    player->gameObject()->SetActive(true);
    player->ReplaceOnRagdoll(true, false);
    EXPECT_EQ(player->GetCurrentRagdoll(), shared) << "the same one every time";
}

TEST_F(HumanTest, ADrowningRagdollFloatsFromItsSpineAtTheWaterHeight) {
    Human* human = MakeHuman("Pedestrian", {0, -2, 0});
    auto* sensor = human->gameObject()->AddComponent<SurfaceSensor>();
    auto* controller = human->gameObject()->AddComponent<AnimationController>();
    // The water height is read along this chain, from the human to his animation controller and on
    // to its surface sensor, so both links have to be set before the fall.
    controller->surfaceSensor = sensor;
    human->animController = controller;
    sensor->waterHeight = 0.5f;
    human->ReplaceOnRagdoll(false, true);
    ASSERT_NE(human->ragdollDrowning.Get(), nullptr);
    // The float sits on the spine bone, and its body is the one that gets carried.
    EXPECT_EQ(human->ragdollDrowning->transform(), human->GetRagdollHips());
    EXPECT_FLOAT_EQ(human->ragdollDrowning->waterHight, 0.5f);
    EXPECT_TRUE(human->ragdollDrowning->isInit);
    EXPECT_EQ(human->ragdollDrowning->hips.Get(), human->GetRagdollHips()->GetComponent<Engine::RigidBody>());
    // Kept aside, because the human no longer knows the ragdoll after clearing it.
    GameObject* floating = human->ragdollDrowning->gameObject();
    human->ClearCurrentRagdoll();
    // Gives a deferred removal of the component its chance to happen before the check.
    Step();
    EXPECT_EQ(floating->GetComponent<RagdollDrowning>(), nullptr) << "the float stops with the ragdoll";
}

TEST_F(HumanTest, DrowningAndSwimming) {
    Human* human = MakeHuman("Swimmer", {0, -3, 0});
    human->Drowning(0, 1);
    // Drowning does 10 damage a second: 0.2 in a step of 0.02 s, doubled to 0.4 off the health,
    // which leaves 99.6.
    EXPECT_NEAR(human->Health.Current, 100 - 2 * 10 * 0.02f, 1e-4f);
    EXPECT_EQ(human->LastDamageType, DamageType::Water);

    auto* sensor = human->gameObject()->AddComponent<SurfaceSensor>();
    sensor->waterHeight = 1.0f;
    auto* weapons = human->gameObject()->AddComponent<WeaponController>();
    auto* fists = human->gameObject()->AddComponent<Game::Weapons::MeleeWeapon>();
    fists->WeaponNameInList = WeaponNameList::Fists;
    auto* gun = human->gameObject()->AddComponent<Game::Weapons::RangedWeapon>();
    Game::Weapons::WeaponSlot fistsSlot;
    // The instance is set along with the prefab, so the fists are ready to be switched to.
    fistsSlot.WeaponPrefab = fists;
    fistsSlot.WeaponInstance = fists;
    weapons->WeaponSet.Slots.push_back(fistsSlot);
    // In hand but not in the weapon set, so the change to the fists has to come from Swim.
    weapons->currentWeapon = gun;
    human->weaponController = weapons;
    human->Swim(0);
    // From -3 towards 1 - 1.6 by 5 × 0.02 of the way.
    EXPECT_NEAR(human->transform()->position().y, -3 + (1 - 1.6f + 3) * 0.1f, 1e-4f);
    EXPECT_EQ(weapons->CurrentWeapon(), fists) << "no gun in the water";

    // Less than the 0.4 that one step costs, so a single call drowns him.
    human->Health.Setup(0.2f, 100);
    human->Drowning(0, 1);
    EXPECT_TRUE(human->Dead);
}

TEST_F(HumanTest, FootstepsFollowTheInputOnGroundAndInWater) {
    Human* human = MakeHuman();
    auto* sensor = human->gameObject()->AddComponent<SurfaceSensor>();
    auto* controller = human->gameObject()->AddComponent<AnimationController>();
    controller->surfaceSensor = sensor;
    human->animController = controller;
    auto* source = human->gameObject()->AddComponent<Engine::AudioSource>();
    human->footStepSource = source;
    // 4410 samples at 44100 a second last 0.1 s, which is where the 0.1 of timeToClipEnd further
    // down comes from.
    const auto step1 = Engine::AudioClip::Create("step1", 4410, 1, 44100);
    const auto step2 = Engine::AudioClip::Create("step2", 4410, 1, 44100);
    human->footsteps = {step1, step2};
    human->SwimSplashes = {Engine::AudioClip::Create("splash", 4410, 1, 44100)};

    // Loud enough for a step, so the silence can only come from the lack of ground.
    controller->forwardAmount = 0.5f;
    human->Footsteps();
    EXPECT_EQ(source->clip(), nullptr) << "nothing under the feet";

    sensor->SetAboveGround(true);
    controller->forwardAmount = 0.2f;  // 2 × 0.2 ≤ 0.6 gives 0.1: too soft
    human->Footsteps();
    EXPECT_EQ(source->clip(), nullptr);

    controller->forwardAmount = 0.5f;
    human->Footsteps();
    EXPECT_EQ(source->clip(), step1);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(human->timeToClipEnd, 0.1f);
    // The first call started the clip with 0.1 left; four more take it down by 0.08 and the index
    // must not move yet. The fifth uses up the rest, moves on and sets the time to the length of
    // the new clip.
    for (int i = 0; i < 4; ++i) human->Footsteps();  // m = 1: 0.02 of the clip per step
    EXPECT_EQ(human->footstepIndex, 0);
    human->Footsteps();
    EXPECT_EQ(human->footstepIndex, 1) << "the next clip once the first is through";
    EXPECT_EQ(human->SplashIndex, 0) << "one splash clip wraps at once";
    EXPECT_FLOAT_EQ(human->timeToClipEnd, 0.1f);

    // Off the ground but in water the strokes go on.
    sensor->SetAboveGround(false);
    sensor->waterTriggersCount = 1;
    // Naming the class calls its own version of the check, which turns the trigger count into the
    // sensor's water state without a new look at the ground.
    sensor->WaterSensor::CheckSurface();
    human->IsInWater = true;
    for (int i = 0; i < 5; ++i) human->Footsteps();
    EXPECT_EQ(human->footstepIndex, 0) << "wrapped past the second clip";
    sensor->waterTriggersCount = 0;
    sensor->WaterSensor::CheckSurface();
    // IsInWater is still true on the human here, so the steps must stop because of what the sensor
    // says and not because of that flag.
    for (int i = 0; i < 5; ++i) human->Footsteps();
    EXPECT_EQ(human->footstepIndex, 0) << "nothing under the feet: no steps";
}

TEST_F(HumanTest, TheAttackDecisionFollowsTheWeaponInHand) {
    namespace Enums = Game::Character::CharacterController::Enums;
    using Game::Weapons::RangedAttackState;
    Human* human = MakeHuman();
    auto* weapons = human->gameObject()->AddComponent<WeaponController>();
    human->weaponController = weapons;
    auto* gun = human->gameObject()->AddComponent<Game::Weapons::RangedWeapon>();
    gun->RangedWeaponType = Game::Weapons::RangedWeaponType::Shotgun;
    gun->ammoInCartridgeCount = 2;
    // Long before the clock starts at 0, so the pause between attacks is over and cannot hold the
    // first one back.
    gun->lastAttackTime = -10;
    auto* knife = human->gameObject()->AddComponent<Game::Weapons::MeleeWeapon>();
    knife->MeleeType = Game::Weapons::MeleeWeapon::MeleeWeaponType::Knife;
    knife->MeleeAnimations.emplace_back();  // one move: PunchLeft1
    knife->lastAttackTime = -10;

    EXPECT_FALSE(human->UpdateAttackState(true).CanAttack) << "nothing in hand";
    weapons->currentWeapon = gun;
    // Without the wish to attack the kind of weapon is still reported, but no attack state and no
    // aim.
    auto state = human->UpdateAttackState(false);
    EXPECT_EQ(state.RangedWeaponType, Game::Weapons::RangedWeaponType::Shotgun);
    EXPECT_EQ(state.RangedAttackState, RangedAttackState::None);
    EXPECT_FALSE(state.Aim);
    state = human->UpdateAttackState(true);
    EXPECT_TRUE(state.Aim);
    EXPECT_TRUE(state.CanAttack);
    // He keeps aiming while he reloads; only the attack itself is withheld.
    gun->IsRecharging = true;
    state = human->UpdateAttackState(true);
    EXPECT_EQ(state.RangedAttackState, RangedAttackState::Recharge);
    EXPECT_TRUE(state.Aim);
    EXPECT_FALSE(state.CanAttack);

    weapons->currentWeapon = knife;
    state = human->UpdateAttackState(true);
    EXPECT_EQ(state.MeleeWeaponType, Game::Weapons::MeleeWeapon::MeleeWeaponType::Knife);
    EXPECT_EQ(state.MeleeAttackState, Enums::MeleeAttackState::PunchLeft1);
    EXPECT_TRUE(state.CanAttack);
    EXPECT_EQ(state.RangedWeaponType, Game::Weapons::RangedWeaponType::None) << "reset every step";
    // As if he had struck this very moment: the pause between blows has just begun, so the state
    // falls back to Idle while the aim stays.
    knife->lastAttackTime = Engine::Time::time();
    state = human->UpdateAttackState(true);
    EXPECT_EQ(state.MeleeAttackState, Enums::MeleeAttackState::Idle);
    EXPECT_TRUE(state.Aim);
    EXPECT_FALSE(state.CanAttack);
}

TEST_F(HumanTest, AHitWithAnAttackerAlarmsAtMostEveryTwoSeconds) {
    Human* human = MakeHuman();
    HitEntity* attacker = MakeEntity("Attacker");
    auto& registry = EntityManager::Instance();
    // Each hit of 1 costs only 2 of his 100 health, so he lives through the whole test.
    human->OnHit(DamageType::Bullet, nullptr, 1, {}, {}, 0);
    EXPECT_TRUE(registry.overallCallers.empty()) << "a hit without an attacker alarms nobody";
    human->OnHit(DamageType::Bullet, attacker, 1, {}, {}, 0);
    // Counted first, because the lookup by [] below would itself add an entry of 0 and pass
    // without any alarm.
    ASSERT_EQ(registry.overallCallers.count(attacker->id()), 1u);
    EXPECT_FLOAT_EQ(registry.overallCallers[attacker->id()], 0.0f);
    RunFor(1.0);
    human->OnHit(DamageType::Bullet, attacker, 1, {}, {}, 0);
    // The entry holds the time of the alarm. Still 0 after the hit at 1 s means that the second
    // hit did not renew it.
    EXPECT_FLOAT_EQ(registry.overallCallers[attacker->id()], 0.0f) << "held back";
    RunFor(1.0);
    human->OnHit(DamageType::Bullet, attacker, 1, {}, {}, 0);
    EXPECT_FLOAT_EQ(registry.overallCallers[attacker->id()], 2.0f) << "again after 2 s";
}

TEST_F(HumanTest, ADyingPedestrianDropsMoneyAndByTheHerosHealthAmmoOrAHealthPack) {
    Engine::Templates::Register("Money", [](GameObject& r) { r.AddComponent<Game::PickUps::MoneyPickup>(); });
    Engine::Templates::Register("Ammo9mm", [](GameObject& r) { r.AddComponent<Game::PickUps::BulletsPickup>()->BulletType = AmmoTypes::mm9; });
    for (auto [name, size] : {std::pair{"PackS", Game::PickUps::HealthPackType::Small},
                              std::pair{"PackM", Game::PickUps::HealthPackType::Medium},
                              std::pair{"PackL", Game::PickUps::HealthPackType::Large}}) {
        // The copy under the same name is needed because a lambda cannot capture a structured
        // binding directly in C++17.
        Engine::Templates::Register(name, [size = size](GameObject& r) {
            r.AddComponent<Game::PickUps::HealthPickup>()->HealthPackType = size;
        });
    }
    for (const char* name : {"Money", "Ammo9mm", "PackS", "PackM", "PackL"}) pickups->Pickups.emplace_back(Engine::Templates::Get(name));

    struct Case {
        const char* what;
        float heroHealth;
        bool gun;
        bool ammo, healthPack;
    };
    // The limit lies between 50 and 51 of the hero's 1000 health. In the first row the pedestrian
    // also carries a gun, but a hurt hero gets the health pack instead of the ammunition, never
    // both.
    for (const Case& c : {Case{"hero hurt", 50, true, false, true}, Case{"hero well, gun", 51, true, true, false},
                          Case{"hero well, bare hands", 900, false, false, false}}) {
        hero->Health.Current = c.heroHealth;
        // Pickups of the earlier cases stay on the list, so each case counts from where the last
        // one ended.
        const int before = static_cast<int>(pickups->DropedPickups().size());
        Human* human = MakeHuman("Pedestrian", {10, 0, 0});
        if (c.gun) {
            auto* weapons = human->gameObject()->AddComponent<WeaponController>();
            auto* gun = human->gameObject()->AddComponent<Game::Weapons::RangedWeapon>();
            gun->AmmoType = AmmoTypes::mm9;
            weapons->currentWeapon = gun;
            human->weaponController = weapons;
        }
        human->Die();
        const auto& dropped = pickups->DropedPickups();
        // Money comes in every case, and at most one thing after it.
        ASSERT_EQ(static_cast<int>(dropped.size()), before + 1 + (c.ammo || c.healthPack ? 1 : 0)) << c.what;
        // The first new entry, since the money is dropped before the second pickup.
        Game::PickUps::PickUp* money = dropped[static_cast<std::size_t>(before)].Get();
        EXPECT_NE(dynamic_cast<Game::PickUps::MoneyPickup*>(money), nullptr) << c.what;
        EXPECT_TRUE(money->transform()->position().Equals({10, 0, -1})) << c.what << ": behind him";
        if (c.ammo || c.healthPack) {
            Game::PickUps::PickUp* second = dropped.back().Get();
            // Only the kind is checked; a pack of any of the three sizes will do.
            EXPECT_EQ(dynamic_cast<Game::PickUps::BulletsPickup*>(second) != nullptr, c.ammo) << c.what;
            EXPECT_EQ(dynamic_cast<Game::PickUps::HealthPickup*>(second) != nullptr, c.healthPack) << c.what;
            EXPECT_TRUE(second->transform()->position().Equals({10, 0, 1})) << c.what << ": in front of him";
        }
        EXPECT_NE(human->GetCurrentRagdoll(), nullptr) << c.what << ": a final ragdoll";
    }
}

// The pickup manager has no templates at all here, so the drop fails at its first item. That may
// cost the loot but not the death or the ragdoll, which come out as usual.
TEST_F(HumanTest, AMissingPickupTemplateIsLoggedAndTheDeathGoesOn) {
    Engine::Testing::LogCapture log;
    Human* human = MakeHuman();
    human->Die();
    EXPECT_TRUE(log.Contains("Pickup Money not assigned!", Engine::LogLevel::Error));
    EXPECT_TRUE(human->Dead);
    EXPECT_NE(human->GetCurrentRagdoll(), nullptr);
}

TEST_F(HumanTest, BonesAreFoundOnTheModelAndTheRagdoll) {
    Human* human = MakeHuman();
    // The names mislead: the metarig is the hips bone, while GetHips and GetRagdollHips give the
    // spine, one bone further up. Code that pushes or compares bones has to reckon with that.
    EXPECT_EQ(human->GetMetarig(), human->rootModel->transform()->Find("mixamorig:Hips"));
    EXPECT_EQ(human->GetHips(), human->rootModel->transform()->Find("mixamorig:Hips/mixamorig:Spine"));
    EXPECT_EQ(human->GetHipsTransformOrignal(), human->GetMetarig());
    // Null, not the bone of the model, as long as there is no ragdoll.
    EXPECT_EQ(human->GetRagdollHips(), nullptr);
    human->ReplaceOnRagdoll(true, false);
    EXPECT_EQ(human->GetRagdollHips(), human->GetCurrentRagdoll()->transform()->Find("mixamorig:Hips/mixamorig:Spine"));
    // Going back to the pool must let go of the ragdoll, or the body would come out again still
    // tied to it.
    human->DeInit();  // back to the pool
    EXPECT_EQ(human->GetCurrentRagdoll(), nullptr);
}
