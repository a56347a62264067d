// The hero's super kick through the player loop: the stamina, cooldown and distance rules of a request, the
// sprint kick, and what a blow does to each kind of target (a body, a ragdoll part, a human).
#include "game/city/npc/RagdollDamageReciever.h"
#include "game/city/world/PseudoDynamicObject.h"
#include "game/city/npc/RagdollStatus.h"
#include "game/combat/powers/SuperKick.h"
#include "game/combat/powers/SuperSprintEffects.h"
#include "game/hero/Player.h"
#include "game/vehicles/DrivableMotorcycle.h"
#include "game/vehicles/drivers/DummyDriver.h"

#include "tests/game/hero/PlayerWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

using Game::World::PseudoDynamicObject;
using Game::Enemy::RagdollStatus;
using Game::Character::CharacterController::SuperSprintEffects;

using Game::Enemy::RagdollDamageReciever;

using Game::Character::CharacterController::HitEntity;
using Game::Character::CharacterController::Human;
using Game::Character::CharacterController::RagdollWakeUper;
using Game::Character::CharacterController::WeaponNameList;

namespace {

using Engine::GameObject;
using Engine::Vector3;
using Game::Character::SuperKick;

// Puts a kick zone on the hero and offers two ways in: PressKick() goes through the stamina,
// cooldown and 0.5 s delay, while a direct kick->Kick() lands the blow at once on lastTarget.
// Tests of a blow's effect use the second.
class SuperKickTest : public HeroTest::PlayerWorld {
protected:
    static constexpr int kSmallDynamic = 15;

    void SetUp() override {
        PlayerWorld::SetUp();
        // The flag is static and would carry over from one test to the next, so it is cleared here
        // and again in TearDown().
        SuperKick::isInKickState = false;
        GameObject* zone = GameObject::Create("SuperKick", hero->transform());
        auto* box = zone->AddComponent<Engine::BoxCollider>();
        box->SetIsTrigger(true);
        // Together with the size below, the zone reaches from 0.2 m to 1.7 m in front of the hero,
        // 0.6 m to each side and from 0.1 m to 1.7 m in height. Targets must overlap it to be
        // noticed.
        box->SetCenter({0, 0.9f, 0.95f});
        box->SetSize({1.2f, 1.6f, 1.5f});
        kick = zone->AddComponent<SuperKick>();
        // Three layers can be kicked: 15 for crates, props and vehicle parts, 11 for the
        // pedestrian and 12 for ragdoll parts. A target on another layer would be ignored.
        kick->KickableLayers = (1 << kSmallDynamic) | (1 << 11) | (1 << 12);
        button = CreateObject("SuperKickButton");
        // Starts hidden, so a test that sees it active knows the kick switched it on.
        button->SetActive(false);
        kick->SuperKickButton = button;
        // No refill: the stamina figures stay as set.
        hero->stats.stamina.SetRegenPerSecond(0.0f);
        Step(2);
    }
    void TearDown() override {
        SuperKick::isInKickState = false;
        PlayerWorld::TearDown();
    }

    // A floating crate (no gravity, so only the kick moves it).
    Engine::RigidBody* Crate(const Vector3& at, float mass = 20.0f) {
        GameObject* crate = CreateObject("Crate");
        crate->SetLayer(kSmallDynamic);
        crate->transform()->SetPosition(at);
        crate->AddComponent<Engine::BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
        auto* body = crate->AddComponent<Engine::RigidBody>();
        body->SetMass(mass);
        body->SetUseGravity(false);
        return body;
    }
    // With the default 0.9 m the point lies almost at the centre of the kick zone, so whatever is
    // placed there becomes the target after the physics has stepped.
    Vector3 InFront(float metres = 0.9f) const { return At() + hero->transform()->forward() * metres + Vector3{0, 0.9f, 0}; }

    float Stamina() const { return hero->stats.stamina.Current; }
    void SetStamina(float value) { hero->stats.stamina.Set(value); }
    void PressKick() { Hold("SuperKick", 1); }

    SuperKick* kick = nullptr;
    GameObject* button = nullptr;
};

TEST_F(SuperKickTest, StaminaBelowTheCostRefusesTheKickAndTheCostExactlyKicksDownToZero) {
    Engine::RigidBody* crate = Crate(InFront());
    // One below the cost of 50, the largest whole number that must still be refused.
    SetStamina(49.0f);
    Step(2);
    PressKick();
    EXPECT_FALSE(SuperKick::isInKickState);
    EXPECT_NEAR(Stamina(), 49.0f, 0.5f);
    // The button is refreshed at intervals and not every frame; 1.1 s is long enough to take in a
    // refresh.
    RunFor(1.1);
    EXPECT_FALSE(button->activeSelf()) << "no button without the stamina";
    EXPECT_LT(crate->velocity().magnitude(), 0.01f);

    SetStamina(50.0f);
    RunFor(1.1);
    EXPECT_TRUE(button->activeSelf());
    PressKick();
    EXPECT_TRUE(SuperKick::isInKickState);
    // The stamina is paid when the request is accepted, half a second before the blow lands. 50 -
    // 50 leaves 0, and no regeneration hides it because SetUp() turned it off.
    EXPECT_LT(Stamina(), 0.5f);
    // The two waits bracket the blow: at 0.4 s the crate must still be at rest, at 0.6 s it must
    // be flying.
    RunFor(0.4);
    EXPECT_LT(crate->velocity().magnitude(), 0.01f) << "the blow lands 0.5 s after the request";
    RunFor(0.2);
    EXPECT_GT(crate->velocity().magnitude(), 1.0f);
    EXPECT_FALSE(SuperKick::isInKickState) << "the push ends the kick";
}

TEST_F(SuperKickTest, ASecondRequestWithinThreeSecondsIsRefusedEvenForANewTarget) {
    Crate(InFront());
    // Enough for two kicks, so the refusal further down can come only from the cooldown.
    SetStamina(100.0f);
    Step(2);
    PressKick();
    ASSERT_TRUE(SuperKick::isInKickState);
    const float after = Stamina();
    RunFor(1.0);
    // The first crate has flown; a second one takes its place.
    Crate(InFront());
    // Brings the time since the first kick to 1.5 s, inside the 3 s cooldown, and gives the zone
    // time to pick up the second crate.
    RunFor(0.5);
    PressKick();
    EXPECT_FALSE(SuperKick::isInKickState);
    EXPECT_NEAR(Stamina(), after, 1.0f) << "a refused request costs nothing";
    // 1.5 + 1.6 = 3.1 s after the first kick, just past the cooldown. The refused press in between
    // must not have restarted it.
    RunFor(1.6);
    PressKick();
    EXPECT_TRUE(SuperKick::isInKickState) << "3 s on, the kick is free again";
}

TEST_F(SuperKickTest, ATargetBeyondFiveMetresIsForgottenAndTheButtonHidesAtTheNextRefresh) {
    Engine::RigidBody* crate = Crate(InFront());
    RunFor(1.1);
    ASSERT_EQ(kick->lastTarget.Get(), crate->gameObject());
    EXPECT_TRUE(button->activeSelf());
    // Out of the zone the target stays held (it left without an exit while it was teleported) until 5 m.
    crate->gameObject()->SetActive(false);
    // 6 m ahead, beyond the 5 m at which a held target is dropped.
    crate->transform()->SetPosition(At() + Vector3{0, 0.9f, 6.0f});
    // Target and flag are set by hand to the state of a target that never reported leaving the
    // zone. The next step then has only the distance check to clear them.
    kick->lastTarget = crate->gameObject();
    kick->isAbleToKick = true;
    Step();
    EXPECT_EQ(kick->lastTarget.Get(), nullptr);
    EXPECT_FALSE(kick->isAbleToKick);
    // The target is dropped within one step, but the button waits for its next refresh, hence the
    // longer run.
    RunFor(1.1);
    EXPECT_FALSE(button->activeSelf());
}

TEST_F(SuperKickTest, SprintingIntoATargetKicksAtOnceWithoutStaminaOrCooldown) {
    SetStamina(100.0f);
    // 5 m ahead and so well outside the zone, which ends at 1.7 m. The hero has to run into the
    // crate, and no kick is requested by button.
    Engine::RigidBody* crate = Crate(At() + hero->transform()->forward() * 5.0f + Vector3{0, 0.9f, 0});
    CPIM::SetAxis("Vertical", 1.0f);
    CPIM::SetButtonDown("Sprint");
    bool kicked = false;
    // Stops at the first sign of a push, so no further sprinting adds to the stamina used. The
    // limit of 150 frames keeps a kick that does not come from looping forever.
    for (int frame = 0; frame < 150 && !kicked; ++frame) {
        Step();
        kicked = crate->velocity().magnitude() > 1.0f;
    }
    CPIM::SetButtonUp("Sprint");
    CPIM::SetAxis("Vertical", 0.0f);
    EXPECT_TRUE(kicked);
    // A requested kick would have cost 50 and left at most 50; more than 90 shows that this one
    // was not charged.
    EXPECT_GT(Stamina(), 90.0f) << "only the sprint's own stamina went";
    EXPECT_LT(kick->kickTimer, 0.0f) << "no cooldown";
}

TEST_F(SuperKickTest, ThePushIsForwardAndUpScaledByMassAndMultiplier) {
    struct Case {
        bool ignoreMass;
        float mass;
        float multiplier;
    };
    // With IgnoreMass the force is multiplied by the mass, so the speed gained is the same for 20
    // and 80 kg: 700 x 5 x 0.02 = 70 m/s forward and 250 x 5 x 0.02 = 25 m/s up. Without it, 20 kg
    // and multiplier 2 give 700 x 2 / 20 x 0.02 = 1.4 m/s and 0.5 m/s.
    for (const Case& c : {Case{true, 20.0f, 5.0f}, Case{true, 80.0f, 5.0f}, Case{false, 20.0f, 2.0f}}) {
        kick->IgnoreMass = c.ignoreMass;
        // Created 10 m away, outside the zone, so that nothing but the explicit Push() below acts
        // on it.
        Engine::RigidBody* body = Crate(At() + Vector3{0, 3, 10});
        const Vector3 expected = (kick->transform()->forward() * 700.0f + kick->transform()->up() * 250.0f) *
                                 (c.ignoreMass ? c.mass : 1.0f) * c.multiplier;
        body->SetMass(c.mass);
        EXPECT_TRUE(kick->PushForce(*body, c.multiplier).Equals(expected)) << c.mass;
        // One step of that force: the change of speed is force / mass x step.
        kick->Push(body, c.multiplier);
        Step();
        const Vector3 dv = expected / c.mass * 0.02f;
        // The tolerance is 2 % of the whole change of speed, so it scales with the very different
        // pushes of the three cases.
        EXPECT_NEAR(body->velocity().z, dv.z, 0.02f * dv.magnitude()) << c.mass;
        EXPECT_NEAR(body->velocity().y, dv.y, 0.02f * dv.magnitude()) << c.mass;
    }
}

TEST_F(SuperKickTest, ARagdollPartTakes1000AndIsNotPushed) {
    GameObject* ragdoll = CreateObject("Ragdoll");
    auto* status = ragdoll->AddComponent<RagdollStatus>();
    // Enough health to survive the 1000 damage, so the full amount is taken and not cut off by a
    // death.
    status->Health.Setup(5000.0f, 5000.0f);
    GameObject* part = CreateObject("mixamorig:Spine", ragdoll);
    part->SetLayer(12);
    part->transform()->SetPosition(InFront());
    part->AddComponent<Engine::SphereCollider>()->SetRadius(0.2f);
    auto* body = part->AddComponent<Engine::RigidBody>();
    body->SetUseGravity(false);
    auto* receiver = part->AddComponent<RagdollDamageReciever>();
    receiver->RdStatus = status;
    receiver->rigidBody = nullptr;  // only the kick could move it
    float taken = 0.0f;
    // Listens on the ragdoll's status and not on the part: the receiver on the part has to pass
    // the damage up through RdStatus.
    status->DamageEvent += [&](float amount, HitEntity*) { taken = amount; };
    // The trigger needs physics steps to notice the new part; without them lastTarget would still
    // be empty and Kick() would do nothing to it.
    Step(2);
    ASSERT_EQ(kick->lastTarget.Get(), part);
    kick->Kick();
    EXPECT_FLOAT_EQ(taken, 1000.0f);
    EXPECT_FALSE(SuperKick::isInKickState);
    Step();
    // The body has no gravity, so any speed here would have to come from a push.
    EXPECT_LT(body->velocity().magnitude(), 0.01f);
}

TEST_F(SuperKickTest, ALethalKickRagdollsAHumanForGoodAndALighterOneLetsHimWake) {
    Engine::Templates::Register("KickedRagdoll", [](GameObject& root) { HeroTest::BuildRig(root, true); });
    Engine::Templates::Register("KickedWakeUp", [](GameObject& root) { root.AddComponent<RagdollWakeUper>(); });
    // The two values lie on either side of the blow's damage: 100 health is used up and the human
    // dies, 250 is not and he survives.
    for (const float health : {100.0f, 250.0f}) {
        GameObject* go = CreateObject("Pedestrian");
        // Kept inactive until the rig, capsule and templates are in place, so that Human wakes
        // with all its references set.
        go->SetActive(false);
        go->SetLayer(11);
        go->transform()->SetPosition(At() + hero->transform()->forward() * 1.0f);
        GameObject* model = GameObject::Create("Model", go->transform());
        HeroTest::BuildRig(*model, false);
        auto* capsule = go->AddComponent<Engine::CapsuleCollider>();
        capsule->SetHeight(1.8f);
        capsule->SetCenter({0, 0.9f, 0});
        auto* human = go->AddComponent<Human>();
        human->rootModel = model;
        human->Ragdoll = Engine::Templates::Get("KickedRagdoll");
        human->RagdollWakeUper = Engine::Templates::Get("KickedWakeUp");
        go->SetActive(true);
        human->Initialization(true);
        // Set after Initialization(), so that the health chosen for this round is the one the kick
        // meets.
        human->Health.Setup(health, health);
        bool ragdolled = false;
        RagdollWakeUper* wakeUp = nullptr;
        // The handler records both that the human went down and what he was given to get up with.
        // A null wake-upper means he stays down.
        human->OnRagdoll += [&](RagdollWakeUper* w) {
            ragdolled = true;
            wakeUp = w;
        };
        // Clears what the previous round left in the kick, so the second human can be targeted
        // straight away.
        kick->Reset();
        Step(2);
        ASSERT_EQ(kick->lastTarget.Get(), go) << health;
        kick->Kick();
        EXPECT_TRUE(ragdolled) << health;
        EXPECT_EQ(wakeUp != nullptr, health > 100.0f) << health;
        EXPECT_EQ(human->IsDead(), health <= 100.0f) << health;
        // The kill is credited to the super kick only when it really killed; the survivor's field
        // must not name it.
        EXPECT_EQ(human->KilledByAbillity == WeaponNameList::SuperKick, health <= 100.0f) << health;
        ASSERT_NE(human->GetCurrentRagdoll(), nullptr);
        Step();
        EXPECT_GT(human->GetCurrentRagdoll()->GetComponentInChildren<Engine::RigidBody>()->velocity().magnitude(), 1.0f)
            << "the ragdoll flies";
        // Ragdoll and human are taken out of the scene before the next round, which places its
        // human at the same spot in the zone.
        human->GetCurrentRagdoll()->SetActive(false);
        go->SetActive(false);
        kick->lastTarget = nullptr;
    }
}

TEST_F(SuperKickTest, APropTurnsDynamicAndFliesAndABodyBelowAPlainParentGetsTheLastKindsPush) {
    // A static prop: made a body by the kick, then pushed.
    GameObject* prop = CreateObject("Bin");
    prop->SetLayer(kSmallDynamic);
    prop->transform()->SetPosition(InFront());
    prop->AddComponent<Engine::BoxCollider>()->SetSize({0.4f, 0.4f, 0.4f});
    prop->AddComponent<PseudoDynamicObject>();
    Step(2);
    ASSERT_EQ(kick->lastTarget.Get(), prop);
    kick->Kick();
    // Looked up only after the kick, because the prop has no body before it.
    auto* body = prop->GetComponent<Engine::RigidBody>();
    ASSERT_NE(body, nullptr);
    Step();
    EXPECT_GT(body->velocity().magnitude(), 1.0f);
    // The bin must be out of the zone and forgotten before the cart is built, since both use the
    // same spot.
    prop->SetActive(false);
    kick->Reset();

    // A collider without a body of its own, on a parent's body that is no vehicle: the multiplier the last
    // kick of a kind left, 0 before any.
    GameObject* cart = CreateObject("Cart");
    cart->transform()->SetPosition(InFront() + Vector3{0, 0.5f, 0});
    auto* cartBody = cart->AddComponent<Engine::RigidBody>();
    cartBody->SetUseGravity(false);
    GameObject* handle = CreateObject("Handle", cart);
    handle->SetLayer(kSmallDynamic);
    // The cart's origin is 0.5 m above the target point and the handle 0.5 m below the origin, so
    // the handle's collider lies in the middle of the zone. The cart itself has no collider.
    handle->transform()->SetLocalPosition({0, -0.5f, 0});
    handle->AddComponent<Engine::BoxCollider>()->SetSize({0.3f, 0.3f, 0.3f});
    Step(2);
    ASSERT_EQ(kick->lastTarget.Get(), handle);
    kick->Kick();
    Step();
    // The multiplier is still 0 because the prop kicked above did not set it, and 0 times any
    // force leaves the cart at rest.
    EXPECT_LT(cartBody->velocity().magnitude(), 0.01f) << "no kind has set the multiplier yet";
}

TEST_F(SuperKickTest, AMotorcycleWithARiderIsLetGoAndPushedAndOneWithoutKeepsItsConstraints) {
    // A motorcycle held upright, floating (only the kick moves it), its fairing in the zone.
    const auto motorcycle = [this](const char* name) {
        GameObject* bike = CreateObject(name);
        bike->SetActive(false);
        bike->transform()->SetPosition(InFront() + Vector3{0, 0.5f, 0});
        bike->transform()->SetRotation(hero->transform()->rotation());
        auto* body = bike->AddComponent<Engine::RigidBody>();
        body->SetMass(200.0f);
        body->SetUseGravity(false);
        body->SetConstraints(Engine::RigidbodyConstraints::FreezeRotationX | Engine::RigidbodyConstraints::FreezeRotationZ);
        auto* vehicle = bike->AddComponent<Game::Vehicle::DrivableMotorcycle>();
        GameObject* fairing = CreateObject("Fairing", bike);
        fairing->SetLayer(kSmallDynamic);
        fairing->transform()->SetLocalPosition({0, -0.5f, 0});
        fairing->AddComponent<Engine::BoxCollider>()->SetSize({0.4f, 0.6f, 0.4f});
        bike->SetActive(true);
        return vehicle;
    };
    Game::Vehicle::DrivableMotorcycle* ridden = motorcycle("Ridden");
    // The rider is what makes the difference between the two halves of this test: with one, the
    // kick removes the constraints and uses the motorcycle multiplier.
    ridden->DummyDriver = CreateObject("Rider")->AddComponent<Game::Vehicle::DummyDriver>();
    Step(2);
    ASSERT_NE(kick->lastTarget.Get(), nullptr);
    kick->Kick();
    Step();
    Engine::RigidBody* body = ridden->MainRigidbody();
    EXPECT_EQ(body->constraints(), Engine::RigidbodyConstraints::None);
    // One physics step of (forward · 700 + up · 250) · mass · 1.5 as a force.
    const float forward = Vector3::Dot(body->velocity(), hero->transform()->forward());
    // The mass cancels out, so 200 kg does not matter: 700 x 1.5 x 0.02 = 21 m/s, with 1.5 m/s of
    // tolerance.
    EXPECT_NEAR(forward, 700.0f * kick->multipliers.motorcycle * 0.02f, 1.5f);
    // The first motorcycle leaves the zone here, because the parked one is built at the same
    // place.
    ridden->gameObject()->SetActive(false);
    kick->Reset();

    // Without a rider it stays upright and gets the multiplier of the last kind kicked.
    Game::Vehicle::DrivableMotorcycle* parked = motorcycle("Parked");
    Step(2);
    ASSERT_NE(kick->lastTarget.Get(), nullptr);
    kick->Kick();
    Step();
    // Only the constraints are checked for the parked motorcycle; its push depends on the kick
    // before it.
    EXPECT_NE(parked->MainRigidbody()->constraints(), Engine::RigidbodyConstraints::None);
}

TEST_F(SuperKickTest, AKickWithoutTargetOnlyEndsTheKickState) {
    // Set by hand as if a kick were under way whose target has gone. Kick() must cope with the
    // null target and still clear the flag, or the hero would stay in the kick state.
    SuperKick::isInKickState = true;
    kick->Kick();
    EXPECT_FALSE(SuperKick::isInKickState);
}

}  // namespace

namespace {

// The sprint effects on the same hero: they start with a sprint and outlast a pause shorter than 1.5 s.
class SprintEffectsTest : public HeroTest::PlayerWorld {
protected:
    void SetUp() override {
        PlayerWorld::SetUp();
        GameObject* fx = GameObject::Create("SprintFX", hero->transform());
        particles = fx->AddComponent<Engine::ParticleSystem>();
        // Keeps the particles silent at creation, so that playing means the sprint effects started
        // them.
        particles->main().playOnAwake = false;
        effects = hero->gameObject()->AddComponent<SuperSprintEffects>();
        effects->particlesArray.emplace_back(particles);
        Step();
        // The stick stays forward for the whole test, so pressing and releasing Sprint is the only
        // thing that starts and ends a sprint.
        CPIM::SetAxis("Vertical", 1.0f);
    }
    void Sprint(bool on) {
        if (on) CPIM::SetButtonDown("Sprint");
        else CPIM::SetButtonUp("Sprint");
    }

    Engine::ParticleSystem* particles = nullptr;
    SuperSprintEffects* effects = nullptr;
};

TEST_F(SprintEffectsTest, APauseShorterThanTheFadeKeepsThemOnAndALongerOneStopsThem) {
    EXPECT_FALSE(particles->isPlaying());
    Sprint(true);
    RunFor(0.3);
    ASSERT_TRUE(hero->IsSprinting());
    EXPECT_TRUE(particles->isPlaying());
    EXPECT_EQ(effects->STATE_FX, SuperSprintEffects::Sprinting);

    Sprint(false);
    // 1.0 s is inside the 1.5 s of fading: the state has already changed, but the particles go on.
    RunFor(1.0);
    EXPECT_EQ(effects->STATE_FX, SuperSprintEffects::Fading);
    EXPECT_TRUE(particles->isPlaying()) << "1 s of pause keeps them";
    Sprint(true);
    RunFor(0.3);
    EXPECT_EQ(effects->STATE_FX, SuperSprintEffects::Sprinting);
    EXPECT_TRUE(particles->isPlaying());

    Sprint(false);
    // 1.6 s is just past the fade time. The sprint in between brought the state back to Sprinting,
    // so this pause is a new one.
    RunFor(1.6);
    EXPECT_EQ(effects->STATE_FX, SuperSprintEffects::Idle);
    EXPECT_FALSE(particles->isPlaying());
}

}  // namespace
