// The hero's super powers through the player loop: the named buttons and their gates (real time for powers 1
// and 3 and the fireball, game time for powers 2 and 4, disabling ends them), the steps the clip events run in
// order, the projectiles' arming and lifetimes, their contacts, the beam, the sprint particles and the cooldown
// button. Every blast hurts the dummies and never the hero.
#include "game/combat/powers/SP_AllEffects.h"
#include "game/combat/powers/SP_Cooler.h"
#include "game/combat/powers/SP_KKPower.h"
#include "game/combat/powers/SP_Vom.h"
#include "game/combat/powers/Sp_fireBAttack.h"
#include "game/combat/powers/Sp_fireBHandler.h"
#include "tests/game/combat/PowersWorld.h"

#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/input/ButtonHandler.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

using Game::Character::CharacterController::SP_AllEffects;
using Game::Character::CharacterController::Sp_fireBAttack;

using Game::Character::CharacterController::SP_Cooler;
using Game::Character::CharacterController::SP_KKPower;
using Game::Character::CharacterController::SP_SBHandler;
using Game::Character::CharacterController::SP_Vom;
using Game::Character::CharacterController::Sp_fireBHandler;

using Game::Character::CharacterController::Player;

using namespace PowersTest;
using Engine::Testing::LogCapture;

namespace {

// Fixture for the power tests. It adds the effect and projectile templates to the shared world,
// and each test attaches the power components it needs to the hero and wires them up before
// calling Wake().
class SuperPowersTest : public PowersWorld {
protected:
    void SetUp() override {
        PowersWorld::SetUp();
        // Power 1 traces each use at debug level; the tests count the traces.
        Engine::Log::SetLevel(Engine::LogLevel::Debug);
        // An empty template is enough here, because the tests look only at an effect's name or at
        // whether it still exists.
        Engine::Templates::Register("Flash", [](GameObject&) {});
        // A ball and a fireball: a body the game moves, a touching sphere, and the hero's blast.
        RegisterProjectile<SP_SBHandler>("Ball");
        RegisterProjectile<Sp_fireBHandler>("FireBall");
    }
    // The log level is global, so it is put back to Info here; otherwise the debug level would
    // carry over into whatever runs next.
    void TearDown() override {
        Engine::Log::SetLevel(Engine::LogLevel::Info);
        PowersWorld::TearDown();
    }
    // Works for handler types that have ExplosionDamageObj, DamageLayers and zSpeed. The lambda
    // captures nothing: the handler type comes from the template argument and the name is used
    // only as the registration key.
    template <typename Handler>
    static void RegisterProjectile(const char* name) {
        Engine::Templates::Register(name, [](GameObject& root) {
            auto* body = root.AddComponent<Engine::RigidBody>();
            body->SetIsKinematic(true);
            auto* sphere = root.AddComponent<Engine::SphereCollider>();
            sphere->SetRadius(0.3f);
            sphere->SetIsTrigger(true);
            auto* handler = root.AddComponent<Handler>();
            handler->ExplosionDamageObj = BlastTemplate();
            // A layer mask, not a layer number: only the bit of kTargets is set. Explodelayer is
            // left alone here, so a test that wants a layer in both masks sets it itself.
            handler->DamageLayers = 1 << kTargets;
            handler->zSpeed = 10.0f;
        });
    }
    // Puts a wired SP_AllEffects on the hero and fills the hand member as a side effect. The aura
    // starts inactive so that a test can see the power switch it on. The beam, the damage pulse
    // and the sprint particles are left unset for the tests that need them.
    SP_AllEffects* AllEffects() {
        auto* all = heroObject->AddComponent<SP_AllEffects>();
        all->SuperPower1Start = Engine::Templates::Get("Flash");
        all->SuperPower1End = Engine::Templates::Get("Flash");
        all->SuperPower3Aura = Engine::Templates::Get("Flash");
        all->SuperPower3Start = Engine::Templates::Get("Ball");
        hand = CreateObject("Aura", heroObject);
        hand->SetActive(false);
        all->SuperPower1Hand = hand;
        GameObject* spawn = CreateObject("BallPoint", heroObject);
        spawn->transform()->SetLocalPosition({0, 1.2f, 1});
        all->SuperPower3SpawnPoint = spawn->transform();
        return all;
    }
    // Holds a button for 0.5 s, as the power buttons press it.
    void Press(const char* button) {
        Hold(button);
        RunFor(0.5);
        Release(button);
    }
    // Number of objects the named pool has handed out. A pool that does not exist counts as 0, so
    // a zero does not tell an idle pool from one that was never made.
    int InUse(const char* pool) {
        const auto* config = pools->ConfigOf(pool);
        return config ? config->ItemsInUse() : 0;
    }
    // Null until AllEffects() has run; a test that skips that call must not touch it.
    GameObject* hand = nullptr;
};

TEST_F(SuperPowersTest, PowerOneFiresOncePerHoldAndAgainTwoRealSecondsAfterThePressPauseIncluded) {
    SP_AllEffects* all = AllEffects();
    Wake();
    LogCapture log;
    Press("superPower1");
    EXPECT_EQ(log.Count("SuperPower1", Engine::LogLevel::Debug), 1) << "0.5 s held fires once";
    EXPECT_EQ(log.Count("SuperPower1", Engine::LogLevel::Warning), 0) << "a use of the power is no fault";
    EXPECT_TRUE(Fired("superPower1"));
    EXPECT_TRUE(hand->activeSelf()) << "the hand aura";
    // A Ref instead of a plain pointer, because it reads as null once the object is destroyed, and
    // the last check of this test relies on that.
    Engine::Ref<GameObject> start = all->temp;
    ASSERT_NE(start.Get(), nullptr) << "the start effect";
    EXPECT_EQ(start->name(), "Flash(Clone)");
    // The flag is false after a use, so it means ready for use rather than playing.
    EXPECT_FALSE(all->PlayFlag);

    // Paused: real time still runs the gate.
    Engine::Time::SetTimeScale(0.0f);
    // The 0.5 s of the hold plus these 1.4 s make 1.9 s since the press. The 0.12 s further down
    // carry it past 2 s with the time scale still at zero, so a gate run on game time would stay
    // shut.
    RunFor(1.4);
    // The button stays down while the gate opens, so the second use comes from the hold itself and
    // needs no fresh press.
    Hold("superPower1");
    Step();
    EXPECT_EQ(log.Count("SuperPower1", Engine::LogLevel::Debug), 1) << "1.9 s after the press the gate is shut";
    RunFor(0.12);
    EXPECT_EQ(log.Count("SuperPower1", Engine::LogLevel::Debug), 2) << "open 2 s after, though the game was paused";
    Release("superPower1");
    Engine::Time::SetTimeScale(1.0f);
    // These 3.1 s alone exceed the effect's 3 s, so the check holds whether or not the paused
    // stretch counted towards its lifetime.
    RunFor(3.1);
    EXPECT_EQ(start.Get(), nullptr) << "the start effect is gone after 3 s";
}

TEST_F(SuperPowersTest, PowersOneAndThreeShareOneGate) {
    AllEffects();
    Wake();
    LogCapture log;
    // Both held in one frame: power 1 wins.
    Hold("superPower1");
    Hold("superPower3");
    Step();
    Release("superPower1");
    Release("superPower3");
    // Longer than power 3's wind-up of about 0.4 s, so a power 3 that had started together with
    // power 1 would have shown itself by now.
    RunFor(0.6);
    EXPECT_EQ(log.Count("SuperPower1", Engine::LogLevel::Debug), 1);
    EXPECT_FALSE(Fired("superPower3"));

    // Power 3 while the gate is shut, then once it opens.
    RunFor(1.0);
    // This hold spans roughly 1.6 s to 2.1 s after the first use. Even if the gate opens near its
    // end, the wind-up of about 0.4 s keeps the trigger from being set before the check.
    Press("superPower3");
    EXPECT_FALSE(Fired("superPower3"));
    Press("superPower3");
    RunFor(0.5);
    EXPECT_TRUE(Fired("superPower3")) << "open again at 2 s";
    // Power 3 started no earlier than 2 s, so the shared gate stays shut until at least 4 s. This
    // hold ends at about 3.6 s, and the count has to stay at the single use from the start of the
    // test.
    Press("superPower1");
    EXPECT_EQ(log.Count("SuperPower1", Engine::LogLevel::Debug), 1) << "power 3 shut the gate for power 1";
}

TEST_F(SuperPowersTest, PowerThreeWindsUpThenLaunchesTheBallAlongTheCamera) {
    AllEffects();
    // Pitched as well as turned, so a ball launched level would be 10 degrees off and fail the
    // angle check at the end.
    camera->transform()->SetRotation(Engine::Quaternion::Euler(-10, 30, 0));
    Wake();
    Hold("superPower3");
    Step();
    Release("superPower3");
    // This wait and the 0.06 s after it bracket the wind-up: nothing at 0.36 s, trigger and ball
    // both there by 0.42 s. The ball must not exist before the trigger is set.
    RunFor(0.36);
    EXPECT_FALSE(Fired("superPower3")) << "still winding up";
    EXPECT_EQ(Engine::Object::FindObjectOfType<SP_SBHandler>(), nullptr);
    RunFor(0.06);
    EXPECT_TRUE(Fired("superPower3"));
    auto* ball = Engine::Object::FindObjectOfType<SP_SBHandler>();
    ASSERT_NE(ball, nullptr);
    EXPECT_LT(Vector3::Angle(ball->transform()->forward(), camera->transform()->forward()), 0.01f);
}

TEST_F(SuperPowersTest, PowerOnesDamagePulseHurtsTheDummiesAndNeverTheHero) {
    SP_AllEffects* all = AllEffects();
    GameObject* pulse = CreateObject("Pulse", heroObject);
    auto* damage = pulse->AddComponent<Game::Character::SP_VomDamage>();
    damage->ExplosionDamageObj = BlastTemplate()->transform();
    // It has to start disabled, because the blast is set off by the change from disabled to
    // enabled that ActivateDamage makes.
    damage->SetEnabled(false);
    all->PowerDamage = damage;
    Dummy* near = MakeDummy("Near", {2, 0, 0});
    Wake();
    const float health = HeroHealth();
    heroObject->SendMessage("ActivateDamage");
    heroObject->SendMessage("ActivateDamage");
    EXPECT_EQ(near->damages.size(), 1u) << "enabling it while enabled sets off nothing";
    EXPECT_FLOAT_EQ(HeroHealth(), health);
    RunFor(2.02);
    EXPECT_FALSE(damage->enabled()) << "disabled 2 s later";
    heroObject->SendMessage("SuperPowerEnd1");
    EXPECT_FALSE(hand->activeSelf());
    // By now the component has switched itself off, so this message enables it anew and brings the
    // second blast. The doubled message earlier added none.
    heroObject->SendMessage("ActivateDamage");
    EXPECT_EQ(near->damages.size(), 2u);
}

TEST_F(SuperPowersTest, PowerFourIsIgnoredDuringItsCooldownAndReadyAtOnceAfterTheHeroIsDisabled) {
    auto* kk = heroObject->AddComponent<SP_KKPower>();
    Wake();
    Hold("superPower4");
    Step();
    Release("superPower4");
    EXPECT_TRUE(Fired("superPower4"));
    for (double at : {1.0, 3.9}) {
        // Runs only what is left up to the mark, so the frames already spent do not add up and
        // push the second press beyond the 4 s. With the clock at 0.04, the first pass runs 0.98
        // s.
        RunFor(at - Engine::Time::time() + 0.02);
        Hold("superPower4");
        Step();
        Release("superPower4");
        EXPECT_FALSE(Fired("superPower4")) << "pressed during the 4 s";
    }
    // Moves just past 4 s after the first use. The two ignored presses must not have restarted the
    // cooldown, or this press would be refused as well.
    RunFor(0.2);
    Hold("superPower4");
    Step();
    Release("superPower4");
    EXPECT_TRUE(Fired("superPower4")) << "ready after 4 s";

    // Hardly any game time has passed since the last use, so the 4 s cannot have run out; only the
    // disabling can have opened the gate.
    heroObject->SetActive(false);
    heroObject->SetActive(true);
    EXPECT_TRUE(kk->PlayFlag);
    Hold("superPower4");
    Step();
    Release("superPower4");
    EXPECT_TRUE(Fired("superPower4")) << "disabling ended the cooldown";
}

TEST_F(SuperPowersTest, PowerFoursEventsBlastAtTheHeroChargeTheHandsAndFireTheBeamWithThreeBlasts) {
    Engine::Templates::Register("Charge", [](GameObject&) {});
    // The line starts disabled so that the test can see the moment the power switches it on.
    Engine::Templates::Register("Beam", [](GameObject& root) { root.AddComponent<Engine::LineRenderer>()->SetEnabled(false); });
    auto* kk = heroObject->AddComponent<SP_KKPower>();
    kk->DamageExplosion = BlastTemplate();
    kk->ChargeEnergy = Engine::Templates::Get("Charge");
    kk->KamaKamaMeam = Engine::Templates::Get("Beam");
    GameObject* left = CreateObject("LeftHandEffect", heroObject);
    GameObject* right = CreateObject("RightHandEffect", heroObject);
    left->SetActive(false);
    right->SetActive(false);
    kk->EffectHandLeft = left;
    kk->EffectHandRight = right;
    GameObject* spawn = CreateObject("BigBangPoint", heroObject);
    spawn->transform()->SetLocalPosition({0, 1.5f, 1});
    kk->BigBangSpawnPoint = spawn->transform();
    // The two dummies tell the blasts apart. With the hero at the origin the hand is at z = 1 and
    // the other two blasts are at z = 6 and z = 11. This dummy is about 2 m and 6.3 m from the
    // first two but over 11 m from the last. The one at z = 16 is about 10 m and 5 m from the last
    // two and out of reach of the hand's.
    Dummy* atFeet = MakeDummy("AtFeet", {1, 0, 0});
    Dummy* down = MakeDummy("DownTheBeam", {0, 0, 16});
    Wake();
    const float health = HeroHealth();

    heroObject->SendMessage("KamKamUltiStartEffect");
    EXPECT_TRUE(kk->MoveFlag);
    EXPECT_TRUE(left->activeSelf() && right->activeSelf());
    EXPECT_EQ(atFeet->damages.size(), 1u) << "the blast at the hero";
    EXPECT_TRUE(down->damages.empty());
    EXPECT_FLOAT_EQ(HeroHealth(), health);
    Step(5);
    heroObject->SendMessage("KamKamMoveEnd");
    EXPECT_FALSE(kk->MoveFlag);
    EXPECT_EQ(InUse("Charge"), 2) << "charge in both hands";

    heroObject->SendMessage("KamKamSpawnBigBangStart");
    // A plain pointer will do, since the beam goes back to its pool instead of being destroyed and
    // IsInUse is asked about it at the end.
    GameObject* beam = kk->temp.Get();
    ASSERT_NE(beam, nullptr);
    auto* line = beam->GetComponent<Engine::LineRenderer>();
    RunFor(0.68);
    EXPECT_FALSE(line->enabled()) << "the beam waits 0.7 s";
    EXPECT_EQ(atFeet->damages.size(), 1u);
    RunFor(0.04);
    EXPECT_TRUE(line->enabled());
    // Point 1 is the far end of the line, 10 m straight ahead of the spawn point, where the last
    // of the three blasts goes off.
    EXPECT_TRUE(line->GetPosition(1).Equals(spawn->transform()->position() + Vector3::forward * 10.0f));
    EXPECT_EQ(atFeet->damages.size(), 3u) << "the hand's blast and the one 5 m out reach it";
    EXPECT_EQ(down->damages.size(), 2u) << "the blasts 5 m and 10 m out";
    EXPECT_FLOAT_EQ(HeroHealth(), health) << "no power ever hurts the hero";
    // Ends 2.24 s after the beam was spawned, just past the 0.7 s wait plus the 1.5 s it is shown.
    RunFor(1.52);
    EXPECT_FALSE(pools->IsInUse(beam)) << "the beam is back after 1.5 s";
    heroObject->SendMessage("KamKamUltiEndEffect");
    EXPECT_FALSE(left->activeSelf() || right->activeSelf());
}

TEST_F(SuperPowersTest, PowerTwoAndTheFireballRunTheirStepsAndGates) {
    Engine::Templates::Register("BigBang", [](GameObject&) {});
    auto* vom = heroObject->AddComponent<SP_Vom>();
    vom->FireBall = Engine::Templates::Get("FireBall");
    vom->PowerUp = Engine::Templates::Get("Flash");
    vom->BigBang = Engine::Templates::Get("BigBang");
    vom->shootAngleLow = -5;
    vom->shootAngleHigh = 5;
    auto* fire = heroObject->AddComponent<Sp_fireBAttack>();
    fire->FireBall = Engine::Templates::Get("FireBall");
    GameObject* glow = CreateObject("FireHand", heroObject);
    glow->SetActive(false);
    fire->EffectHandLeft = glow;
    Wake();

    Hold("superPower2");
    Step();
    EXPECT_TRUE(Fired("superPower2"));
    Step();
    EXPECT_FALSE(Fired("superPower2")) << "a press, not a hold";
    Release("superPower2");
    // The clip events are sent by hand, so the steps run without an animation having to reach
    // them.
    heroObject->SendMessage("UltiStartEffect");
    heroObject->SendMessage("SpawnLeftHandFireBall");
    heroObject->SendMessage("SpawnRightHandFireBall");
    heroObject->SendMessage("SpawnBigBang");
    EXPECT_EQ(InUse("FireBall"), 2);
    EXPECT_EQ(InUse("BigBang"), 1);
    RunFor(1.0);
    Hold("superPower2");
    Step();
    Release("superPower2");
    EXPECT_TRUE(Fired("superPower2")) << "ready 1 s after";

    // The button is not released again in this test: the second fireball has to come from the same
    // hold once its gate opens. The button name and the animator trigger differ in case.
    Hold("fireball");
    Step();
    EXPECT_TRUE(Fired("FireBall"));
    EXPECT_TRUE(glow->activeSelf());
    heroObject->SendMessage("SpawnLeftHandFireBallAttack");
    EXPECT_FALSE(glow->activeSelf());
    // Game time stands still from here, so only a gate that counts real time can open.
    Engine::Time::SetTimeScale(0.0f);
    RunFor(0.66);
    EXPECT_FALSE(Fired("FireBall")) << "held, but the gate is shut";
    RunFor(0.06);
    EXPECT_TRUE(Fired("FireBall")) << "0.7 s of real time";
    Engine::Time::SetTimeScale(1.0f);
}

// One row of the lifetime test. Both times are in seconds of game time, counted from when the
// projectile is made.
struct Lifetime {
    const char* projectile;
    double explodesAt, goneAt;
};

// Builds on the fixture so that both projectile templates are registered before a row looks one up
// by name.
class ProjectileLifetimeTest : public SuperPowersTest, public ::testing::WithParamInterface<Lifetime> {};

TEST_P(ProjectileLifetimeTest, AProjectileThatMeetsNothingBlastsOnceThenEndsOnItsOwn) {
    const Lifetime& row = GetParam();
    Wake();
    // Beside its path, within the blast's reach but never touched.
    Dummy* watcher = MakeDummy("Watcher", {3, 0, 0});
    const double made = Engine::Time::time();
    Engine::Ref<GameObject> shot = Engine::Object::Instantiate(Engine::Templates::Get(row.projectile), Vector3(0, 5, 0), Engine::Quaternion::identity);
    shot->SetActive(true);
    RunFor(0.98);
    EXPECT_TRUE(shot->transform()->position().Equals({0, 5, 0})) << "still before DelayMove";
    // The waits are worked out from the time already elapsed, so step rounding does not pile up.
    // For the fireball the checks fall at 1.28 s and 1.32 s around the blast, then at 1.96 s and
    // 2.02 s around the end.
    RunFor(row.explodesAt - (Engine::Time::time() - made) - 0.02);
    EXPECT_TRUE(watcher->damages.empty());
    RunFor(0.04);
    EXPECT_EQ(watcher->damages.size(), 1u) << "armed and blasting at " << row.explodesAt;
    RunFor(row.goneAt - (Engine::Time::time() - made) - 0.04);
    EXPECT_NE(shot.Get(), nullptr);
    RunFor(0.06);
    EXPECT_EQ(shot.Get(), nullptr) << "gone at " << row.goneAt;
    // Still one: disappearing must not set off a second blast.
    EXPECT_EQ(watcher->damages.size(), 1u);
}

// The projectile name becomes part of the test name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Handlers, ProjectileLifetimeTest,
                         ::testing::Values(Lifetime{"FireBall", 1.3, 2.0}, Lifetime{"Ball", 1.1, 3.0}),
                         [](const auto& info) { return std::string(info.param.projectile); });

TEST_F(SuperPowersTest, AProjectileBlastsWhatItTouchesOnceArmedAndALayerInBothMasksBlastsTwice) {
    Wake();
    Dummy* target = MakeDummy("Target", {0, 0, 13});
    const float health = HeroHealth();
    Engine::Ref<GameObject> early = Engine::Object::Instantiate(Engine::Templates::Get("FireBall"), Vector3(0, 0.5f, 12.5f), Engine::Quaternion::identity);
    early->SetActive(true);
    RunFor(0.5);
    EXPECT_TRUE(target->damages.empty()) << "not armed before DelayMove";
    // Removed before its own timed blast at 1.3 s, which would otherwise hurt the target and spoil
    // the count below.
    Engine::Object::DestroyImmediate(early.Get());

    // Changes the template itself, so it must come before the Instantiate below that copies it.
    // RegisterProjectile already put kTargets in DamageLayers, so the layer is now in both masks
    // and one touch counts twice.
    auto* both = Engine::Templates::Get("FireBall")->GetComponent<Sp_fireBHandler>();
    both->Explodelayer = 1 << kTargets;
    // It touches the target as soon as it moves, before its own blast.
    Engine::Ref<GameObject> shot = Engine::Object::Instantiate(Engine::Templates::Get("FireBall"), Vector3(0, 0.5f, 11.9f), Engine::Quaternion::identity);
    shot->SetActive(true);
    // Short of the 1.3 s at which the fireball would blast by itself, so both hits must come from
    // the contact. It is also well before its normal end at 2 s.
    RunFor(1.12);
    EXPECT_EQ(shot.Get(), nullptr) << "ended at its first blast";
    EXPECT_EQ(target->damages.size(), 2u);
    EXPECT_FLOAT_EQ(HeroHealth(), health);
}

TEST_F(SuperPowersTest, TheBeamFollowsWhatItMeetsAndKeepsItsLastDrawingWhenNothingIsWithinReach) {
    SP_AllEffects* all = AllEffects();
    GameObject* start = CreateObject("LazerStart", heroObject);
    start->transform()->SetLocalPosition({0, 1.5f, 0.3f});
    all->LazerStartPoint = start->transform();
    auto* line = CreateObject("Beam", heroObject)->AddComponent<Engine::LineRenderer>();
    line->SetPositionCount(2);
    all->lineRenderer = line;
    GameObject* end = CreateObject("BeamEnd");
    GameObject* begin = CreateObject("BeamStart");
    end->SetActive(false);
    begin->SetActive(false);
    all->endEffect = end->transform();
    all->startEffect = begin->transform();
    GameObject* wall = CreateObject("Wall");
    wall->SetLayer(kWalls);
    // The box is 1 m deep, so its near face is at 20.3 - 0.5 = 19.8, the z expected for the beam's
    // end. That is 19.5 m from the start point, inside the 50 m reach.
    wall->transform()->SetPosition({0, 1.5f, 20.3f});
    wall->AddComponent<Engine::BoxCollider>()->SetSize({10, 10, 1});
    // Characters and triggers never stop it.
    MakeDummy("InTheWay", {0, 1, 5})->gameObject()->SetLayer(kCharacter);
    // Sits right in the beam's path, in front of the wall. A beam stopped by triggers would end at
    // z = 8 instead of 19.8.
    GameObject* sensor = CreateObject("Sensor");
    sensor->transform()->SetPosition({0, 1.5f, 9});
    auto* sensorBox = sensor->AddComponent<Engine::BoxCollider>();
    sensorBox->SetSize({2, 2, 2});
    sensorBox->SetIsTrigger(true);
    Wake();
    EXPECT_FLOAT_EQ(line->startWidth(), 1.0f);

    Hold("lazer");
    Step();
    EXPECT_TRUE(line->enabled());
    EXPECT_TRUE((line->GetPosition(1) - Vector3(0, 1.5f, 19.8f)).magnitude() < 1e-3f) << line->GetPosition(1).ToString();
    EXPECT_TRUE(end->activeSelf() && begin->activeSelf());

    // Destroyed at once rather than at the end of a frame, so the next step already finds nothing
    // to hit.
    Engine::Object::DestroyImmediate(wall);
    Step(2);
    EXPECT_TRUE((line->GetPosition(1) - Vector3(0, 1.5f, 19.8f)).magnitude() < 1e-3f) << "nothing within 50 m: the last drawing stays";
    EXPECT_TRUE(line->enabled());

    Release("lazer");
    Step();
    EXPECT_FALSE(line->enabled());
    EXPECT_FALSE(end->activeSelf() || begin->activeSelf());
}

TEST_F(SuperPowersTest, SprintParticlesPlayWhileHeSprintsAndStop1point3SecondsAfter) {
    SP_AllEffects* all = AllEffects();
    auto* particles = CreateObject("Dust", heroObject)->AddComponent<Engine::ParticleSystem>();
    all->usedSprintParticle = true;
    all->SprintParticle = {particles};
    Wake();
    // Only the test moves him between running and sprinting.
    hero->SetEnabled(false);
    EXPECT_FALSE(particles->isPlaying());
    hero->state = Player::MoveState::Sprint;
    Step();
    EXPECT_TRUE(particles->isPlaying());
    hero->state = Player::MoveState::Default;
    RunFor(1.0);
    hero->state = Player::MoveState::Sprint;
    Step();
    hero->state = Player::MoveState::Default;
    // This is 2.2 s after the first sprint ended but only 1.2 s after the second, so the particles
    // still play only if the second sprint restarted the 1.3 s. The 0.2 s that follow bring it to
    // 1.4 s.
    RunFor(1.2);
    EXPECT_TRUE(particles->isPlaying()) << "sprinting again kept them";
    RunFor(0.2);
    EXPECT_FALSE(particles->isPlaying());
}

TEST_F(SuperPowersTest, TheCoolerPressesItsButtonForATenthAndBlocksItWhileItsImageFills) {
    GameObject* go = CreateObject("LazerButton");
    auto* pusher = go->AddComponent<Engine::ButtonHandler>();
    auto* button = go->AddComponent<Engine::UI::Button>();
    auto* image = CreateObject("Loading", go)->AddComponent<Engine::UI::Image>();
    auto* cooler = go->AddComponent<SP_Cooler>();
    cooler->PowerButton = button;
    cooler->LoadingImage = image;
    cooler->PowerString = "lazer";
    // Gives the new components a frame to start before the launch is called on them.
    Step();
    cooler->PowerLaunched();
    EXPECT_TRUE(pusher->isHeld());
    EXPECT_TRUE(Engine::CrossPlatformInputManager::GetButton("lazer"));
    EXPECT_FALSE(button->interactable());
    RunFor(0.12);
    EXPECT_FALSE(Engine::CrossPlatformInputManager::GetButton("lazer"));
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.0f);
    // One second of filling gives one half, so a full image takes 2 s. Together with the 0.1 s
    // press that makes the 2.1 s of blocking.
    RunFor(1.0);
    EXPECT_NEAR(image->fillAmount(), 0.5f, 1e-5f);
    cooler->PowerLaunched();
    EXPECT_FALSE(pusher->isHeld()) << "blocked: no second press";
    // Reaches 2.08 s after the launch, just short of the end, and the next wait reaches 2.12 s.
    // The refused launch in between must not have lengthened the block.
    RunFor(0.96);
    EXPECT_FALSE(button->interactable());
    RunFor(0.04);
    EXPECT_TRUE(button->interactable()) << "blocked for 2.1 s";
    // The image is empty again, ready for the next launch.
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.0f);
}

}  // namespace
