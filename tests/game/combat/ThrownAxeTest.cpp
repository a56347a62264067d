// The hero's thrown axe through the player loop: the throw at the clip's release event, the impact on a damage
// layer (the blast at once, the hero spared, the recall 1.2 s later, the catch 0.67 s after that with the
// camera shake fading with distance), a throw into open air that lies until recalled, the recall button held
// over the release, the isAxe switch hiding and showing the axe where it was, and a controller with no axe.
#include "game/combat/weapons/Aws.h"
#include "game/combat/weapons/ThrowController.h"
#include "tests/game/combat/PowersWorld.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/CameraShake.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

#include <gtest/gtest.h>

#include <functional>

using Game::Weapons::Aws;

using namespace PowersTest;
using Engine::Testing::LogCapture;
using Game::Weapons::ThrowController;

namespace {

// Drives the thrown axe through its cycle of aim, throw, impact or landing, return and catch.
// Set-up builds the hand, the rest pose, the bend point and the axe, and wires them to a
// ThrowController on the hero before Wake. Tests then press the button or send the hero the
// messages that the animation clip would send, and step frames while the controller moves the axe
// and Aws handles what it strikes. The world moves in fixed steps, so each timing is checked just
// before and just after it is due.
class ThrownAxeTest : public PowersWorld {
protected:
    void SetUp() override {
        PowersWorld::SetUp();
        GameObject* ground = CreateObject("Ground");
        ground->SetLayer(kWalls);
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<Engine::BoxCollider>()->SetSize({200, 1, 200});
        shake = camera->gameObject()->AddComponent<Engine::CameraShake>();
        // Without decay the trauma keeps the value the catch gave it, so a test can read the exact
        // number some frames later.
        shake->SetTraumaDecay(0.0f);

        GameObject* handObject = CreateObject("RightHand", heroObject);
        handObject->transform()->SetLocalPosition({0.3f, 1.2f, 0.2f});
        GameObject* rest = CreateObject("axePlaceHolder", handObject);
        rest->transform()->SetLocalPosition({0, 0.05f, 0.1f});
        rest->transform()->SetLocalRotation(Engine::Quaternion::Euler(0, 0, 90));
        GameObject* bend = CreateObject("curvePoint", heroObject);
        bend->transform()->SetLocalPosition({3, 2, 4});

        axe = CreateObject("Axe");
        // Glow is created first and so becomes child 0, which the first test relies on. Play on
        // awake is off, so a playing glow proves that the aim started it.
        for (const char* effect : {"Glow", "Catch", "TrailEffect"}) {
            CreateObject(effect, axe)->AddComponent<Engine::ParticleSystem>()->main().playOnAwake = false;
        }
        CreateObject("Trail", axe)->AddComponent<Engine::TrailRenderer>()->SetEmitting(false);
        auto* body = axe->AddComponent<Engine::RigidBody>();
        // In the hand the axe is kinematic with its collider off, so physics neither drops it nor
        // lets it push the hero. A throw reverses both.
        body->SetIsKinematic(true);
        axe->AddComponent<Engine::BoxCollider>()->SetSize({0.1f, 0.6f, 0.3f});
        axe->GetComponent<Engine::BoxCollider>()->SetEnabled(false);
        script = axe->AddComponent<Aws>();
        // The ground is on the walls layer, outside this mask, so landing there neither blasts nor
        // starts the timed recall.
        script->DamageLayers = 1 << kTargets;
        script->rotationSpeed = 720.0f;
        script->ExplosionDamageObj = BlastTemplate()->GetComponent<Game::Effects::Explosion>();

        thrower = heroObject->AddComponent<ThrowController>();
        thrower->weapon = axe->transform();
        thrower->hand = handObject->transform();
        thrower->axePlaceHolder = rest->transform();
        thrower->curvePoint = bend->transform();
        thrower->isAxe = true;
        thrower->isCameraShake = true;
        Wake();
    }
    Engine::Transform* Hand() const { return thrower->hand.Get(); }
    Engine::RigidBody* Body() const { return axe->GetComponent<Engine::RigidBody>(); }
    // The clip's release event.
    void Throw() { heroObject->SendMessage("WeaponThrow"); }
    // Frames until the condition holds (false after `limit` seconds).
    bool RunUntil(const std::function<bool()>& done, double limit) {
        // The condition is tested before each step, so one that already holds costs no frame, and
        // once more after the last step.
        for (double t = 0; t < limit; t += kStep) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    GameObject* axe = nullptr;
    Aws* script = nullptr;
    ThrowController* thrower = nullptr;
    Engine::CameraShake* shake = nullptr;
};

TEST_F(ThrownAxeTest, ItRestsInTheHandUntilTheReleaseEventThrowsItAlongTheCameraSpinning) {
    EXPECT_EQ(axe->transform()->parent(), Hand());
    EXPECT_TRUE(axe->transform()->localPosition().Equals({0, 0.05f, 0.1f}));
    // Set-up never assigns the glow or the trail: the controller finds both from the axe itself.
    EXPECT_EQ(thrower->glowParticle.Get(), axe->transform()->GetChild(0)->GetComponent<Engine::ParticleSystem>());
    EXPECT_NE(thrower->trailRenderer.Get(), nullptr);

    Hold("ThrowAxe");
    Step();
    EXPECT_TRUE(thrower->aiming);
    EXPECT_TRUE(Fired("ThrowAxe"));
    EXPECT_TRUE(thrower->glowParticle->isPlaying());
    EXPECT_TRUE(thrower->weaponInHand) << "only the aim until the release event";
    Release("ThrowAxe");

    Throw();
    EXPECT_FALSE(thrower->weaponInHand);
    EXPECT_EQ(axe->transform()->parent(), nullptr);
    EXPECT_FALSE(Body()->isKinematic());
    EXPECT_TRUE(axe->GetComponent<Engine::BoxCollider>()->enabled());
    EXPECT_TRUE(script->activated);
    EXPECT_TRUE(thrower->trailRenderer->emitting());
    Step(5);
    // Gravity changes just the vertical speed, so y is dropped before speed and heading are
    // compared with the throw.
    const Vector3 flat(Body()->velocity().x, 0, Body()->velocity().z);
    EXPECT_GT(Vector3::Dot(flat.normalized(), camera->transform()->forward()), 0.999f);
    EXPECT_NEAR(flat.magnitude(), 30.0f, 0.5f) << "throwPower along the camera, body of 1 kg";
}

// The target's near face is at z = 29.5, about one second away at 30 m/s, hence the limit of 2 s.
// Its box is 6 m wide and high so that the falling axe still meets it.
TEST_F(ThrownAxeTest, AnImpactOnADamageLayerBlastsAtOnceRecallsAfter1point2sAndIsCaughtWithTheShake) {
    Dummy* target = MakeDummy("Target", {0, 1.0f, 30});
    target->GetComponent<Engine::BoxCollider>()->SetSize({6, 6, 1});
    const float health = HeroHealth();
    LogCapture log;
    Throw();
    ASSERT_TRUE(RunUntil([&] { return !target->damages.empty(); }, 2.0)) << "the axe reaches the target";
    EXPECT_TRUE(log.Contains("axe explosion"));
    EXPECT_EQ(target->damages.size(), 1u);
    EXPECT_FLOAT_EQ(HeroHealth(), health) << "the hero is never hurt by his axe";
    EXPECT_TRUE(Body()->isKinematic()) << "it sticks where it struck";
    EXPECT_FALSE(script->activated);
    const Vector3 stuck = axe->transform()->position();
    EXPECT_GT(stuck.z, 29.0f);

    // The waits add up from the impact: 1.18 s is before the recall at 1.2 s and 1.22 s is after
    // it.
    RunFor(1.18);
    EXPECT_FALSE(thrower->pulling);
    EXPECT_TRUE(axe->transform()->position().Equals(stuck));
    RunFor(0.04);
    EXPECT_TRUE(thrower->pulling) << "called back 1.2 s after the impact";
    // About 0.62 s into the return the axe is still flying; the next 0.1 s brings it to 0.72 s,
    // past the catch at 0.67 s. The shake must stay at zero until then.
    RunFor(0.6);
    EXPECT_FALSE(thrower->weaponInHand);
    EXPECT_LT(axe->transform()->position().z, stuck.z) << "on its way back";
    EXPECT_FLOAT_EQ(shake->trauma(), 0.0f);
    RunFor(0.1);
    EXPECT_TRUE(thrower->weaponInHand) << "caught 0.67 s into the return";
    EXPECT_EQ(axe->transform()->parent(), Hand());
    EXPECT_FALSE(axe->GetComponent<Engine::BoxCollider>()->enabled());
    const float d = Vector3::Distance(heroObject->transform()->position(), camera->transform()->position());
    EXPECT_NEAR(shake->trauma(), 0.6f * (1.0f - (d / 45.0f) * (d / 45.0f)), 1e-4f);
    // Still one hit: neither the return flight nor the catch damages the target again.
    EXPECT_EQ(target->damages.size(), 1u);
}

// The stress is 0.6 × (1 - (d / 45)²). At 22.5 m the ratio is 0.5, its square 0.25, and the result
// 0.45. At 90 m the formula would give -1.8, so the value has to stop at zero.
TEST_F(ThrownAxeTest, TheCatchShakeFadesToNothingAtItsRange) {
    struct Row {
        float distance, stress;
    };
    for (const Row& row : {Row{0.0f, 0.6f}, Row{22.5f, 0.45f}, Row{45.0f, 0.0f}, Row{90.0f, 0.0f}}) {
        // With decay off the rows would add up, so the trauma is cleared before each catch.
        shake->SetTrauma(0.0f);
        camera->transform()->SetPosition(heroObject->transform()->position() + Vector3::back * row.distance);
        heroObject->SendMessage("WeaponCatch");
        Step();
        EXPECT_NEAR(shake->trauma(), row.stress, 1e-4f) << row.distance;
    }
}

// The camera looks 30 degrees down, so the axe comes to the ground, which is no damage layer. Four
// seconds is well past the 1.2 s of the timed recall, which shows that none was started.
TEST_F(ThrownAxeTest, AThrowIntoOpenAirLiesUntilRecalledThenFliesBackIn067Seconds) {
    camera->transform()->SetRotation(Engine::Quaternion::Euler(30, 0, 0));
    Throw();
    RunFor(4.0);
    EXPECT_FALSE(thrower->pulling) << "it lies where it fell";
    EXPECT_FALSE(thrower->weaponInHand);
    const Vector3 lying = axe->transform()->position();
    EXPECT_GT(Vector3::Distance(lying, heroObject->transform()->position()), 5.0f);

    Hold("ThrowAxe");
    Step();
    Release("ThrowAxe");
    EXPECT_TRUE(thrower->pulling);
    EXPECT_TRUE(Body()->isKinematic());
    // The return takes the same 0.67 s as from the target some 29 m away: the flight has a fixed
    // duration, not a fixed speed.
    RunFor(0.6);
    EXPECT_FALSE(thrower->weaponInHand);
    RunFor(0.1);
    EXPECT_TRUE(thrower->weaponInHand);
}

// No fresh press is needed: the button that started the aim is still down when the axe has left
// the hand, and that counts as the recall.
TEST_F(ThrownAxeTest, HoldingTheButtonOverTheReleaseStartsTheRecallNextFrame) {
    Hold("ThrowAxe");
    Step();
    Throw();
    Step();
    EXPECT_TRUE(thrower->pulling);
    Release("ThrowAxe");
}

TEST_F(ThrownAxeTest, IsAxeOffHidesTheAxeInFlightAndOnShowsItWhereItWas) {
    Throw();
    Step(10);
    thrower->isAxe = false;
    Step();
    EXPECT_FALSE(axe->activeSelf());
    // The position is taken while the axe is hidden. The button is then held for five frames to
    // show that no recall is started or saved up for later.
    const Vector3 hidden = axe->transform()->position();
    Hold("ThrowAxe");
    Step(5);
    Release("ThrowAxe");
    EXPECT_FALSE(thrower->pulling) << "off: nothing reacts";
    thrower->isAxe = true;
    Step();
    EXPECT_TRUE(axe->activeSelf());
    // The tolerance leaves room for the frame that runs between showing the axe and this check.
    EXPECT_LT(Vector3::Distance(axe->transform()->position(), hidden), 0.5f) << "where it was";
}

// A bare world without the hero's set-up, so Instance finds no controller and has to make one.
class NoAxeTest : public Engine::Testing::TestWorld {};

TEST_F(NoAxeTest, TheControllerMadeOnDemandHasNoAxeAndItsFramesDoNothing) {
    LogCapture log;
    ThrowController* made = ThrowController::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name(), "ThrowController");
    // The switch is on and the button down, so the frames cannot pass merely because the
    // controller is idle. The three clip messages are then called directly, also with no axe to
    // act on.
    made->isAxe = true;
    Engine::CrossPlatformInputManager::SetButtonDown("ThrowAxe");
    Step(3);
    made->WeaponThrow();
    made->WeaponStartPull();
    made->WeaponCatch();
    Step(3);
    Engine::CrossPlatformInputManager::SetButtonUp("ThrowAxe");
    EXPECT_EQ(log.Count("", Engine::LogLevel::Error), 0);
    EXPECT_EQ(ThrowController::Instance(), made);
}

}  // namespace
