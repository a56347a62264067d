// The hero power-ups through the player loop: a whole hero bound by the manager, his laser, grenade, wave and
// thunder, the manager's two explosion objects and dummies that log every hit.
#include "game/combat/effects/Explosion.h"
#include "game/combat/powers/Grenade_PowerUp.h"
#include "game/combat/powers/HeroRuvoPowerUps.h"
#include "game/combat/powers/Lazer_PowerUp.h"
#include "game/combat/powers/RuvoBodyRefs.h"
#include "game/combat/powers/SuperPowersCountManager.h"
#include "game/combat/powers/ThrowObjectCollision.h"
#include "game/combat/powers/Wave_PowerUp.h"
#include "game/foundation/PoolManager.h"
#include "game/hero/Player.h"

#include "game/ads/analytics/GameUtils.h"

#include "tests/support/AnalyticsFolder.h"
#include "tests/game/hero/PlayerWorld.h"
#include "tests/support/InputDriver.h"

#include "engine/animation/AnimationJson.h"
#include "engine/animation/Animator.h"
#include "engine/animation/HumanoidRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/services/Analytics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using Game::Character::CharacterController::HeroRuvoPowerUps;
using Game::Character::CharacterController::Lazer_PowerUp;

using Game::Ads::GameUtils;
using Game::Character::CharacterController::Grenade_PowerUp;
using Game::Character::CharacterController::RuvoBodyPart;
using Game::Character::CharacterController::RuvoBodyRefs;
using Game::Character::CharacterController::RuvoPowerUpPar;
using Game::Character::CharacterController::SuperPowersCountManager;
using Game::Character::CharacterController::ThrowObjectCollision;
using Game::Character::CharacterController::Thunder_PowerUp;
using Game::Character::CharacterController::Wave_PowerUp;
using Game::Character::CharacterController::superPowerD;

using Game::Character::CharacterController::HitEntity;

namespace {

using Engine::GameObject;
using Engine::Vector3;

// This is a layer index, not a mask: SetLayer takes it as it is, while the hit masks need 1 <<
// kTargets, which is 16384.
constexpr int kTargets = 14;

// Stands in for an enemy and keeps one entry per hit in two parallel lists, so damages[i] and
// owners[i] describe the same hit. The tests count hits by the length of damages.
class LoggingDummy : public HitEntity {
    ENGINE_COMPONENT(LoggingDummy)
public:
    std::vector<float> damages;
    std::vector<HitEntity*> owners;
    void OnHit(Game::Character::CharacterController::DamageType type, HitEntity* owner, float damage, const Vector3& hitPos,
               const Vector3& hitVector, float defenceReduction) override {
        damages.push_back(damage);
        owners.push_back(owner);
        // The base call keeps the normal reaction to a hit. It comes after the logging and gets
        // the same arguments, so the log holds the damage as it was dealt, before any defence is
        // applied.
        HitEntity::OnHit(type, owner, damage, hitPos, hitVector, defenceReduction);
    }
};

// The hero's controller of the fixture with the combo layer: combo 1 plays a clip that raises two impacts
// ("AnimatorEvent") and one effect ("PlayEffect").
std::shared_ptr<Engine::AnimatorController> ComboController() {
    // Parsed on first use and then shared by the tests of one process, so a change made to the
    // controller itself would carry over into later tests.
    static const std::shared_ptr<Engine::AnimatorController> controller = [] {
        auto stand = Engine::AnimationJson::ParseClip(R"({"name": "stand", "loop": true, "length": 1})");
        // The wave test samples between these times: after about 0.4 s one impact has passed,
        // after 0.6 s the effect event as well, and after 1.0 s the second impact. Moving an event
        // means moving those checks too.
        auto wave = Engine::AnimationJson::ParseClip(R"({"name": "wave", "length": 1.2, "events": [
            {"time": 0.3, "function": "AnimatorEvent", "string": "Impact"},
            {"time": 0.5, "function": "PlayEffect", "string": "Wave"},
            {"time": 0.8, "function": "AnimatorEvent", "string": "Impact"}]})");
        // The order of the layers matters, because the wave test reads the weight of PowerUpCombos
        // by its index, 2. That layer starts at weight 0 and has to be raised by the code under
        // test. Idle goes to Wave only when comboTrigger is set while comboNo equals 1, and Wave
        // falls back to Idle when its clip has played once.
        return Engine::AnimationJson::ParseController(R"({
          "name": "ComboHero",
          "parameters": [{"name": "Forward", "type": "float"}, {"name": "OnGround", "type": "bool", "default": true},
                         {"name": "Jump", "type": "float"}, {"name": "Crouch", "type": "bool"}, {"name": "Turn", "type": "float"},
                         {"name": "comboNo", "type": "int"}, {"name": "comboTrigger", "type": "trigger"},
                         {"name": "FireBall", "type": "trigger"}],
          "layers": [{"name": "Base Layer", "defaultState": "Grounded", "states": [{"name": "Grounded", "motion": "stand"}]},
                     {"name": "Combat", "defaultState": "Empty", "states": [{"name": "Empty"}]},
                     {"name": "PowerUpCombos", "weight": 0, "defaultState": "Idle", "states": [
                       {"name": "Idle", "transitions": [{"to": "Wave", "duration": 0, "conditions": [
                         {"parameter": "comboTrigger", "mode": "if"}, {"parameter": "comboNo", "mode": "equals", "threshold": 1}]}]},
                       {"name": "Wave", "motion": "wave", "transitions": [{"to": "Idle", "exitTime": 1, "duration": 0}]}]}]})",
            [stand, wave](const std::string& name) { return name == "stand" ? stand : name == "wave" ? wave : nullptr; });
    }();
    return controller;
}

// Each test gets a newly wired hero, manager and set of power-ups on top of the player world. The
// tests then drive them through the manager's requests and the passing of frames, and read the
// results from the dummies, the line and the hero's flags.
class HeroPowerUpsTest : public HeroTest::PlayerWorld {
protected:
    void SetUp() override {
        PlayerWorld::SetUp();
        // A folder of its own for every test (they may run at once in separate processes).
        Engine::Testing::UseFreshAnalyticsFolder("heropowerups");
        GameUtils::FIREBASE_INITIALIZED = true;
        Engine::LayerMask::SetLayerName(kTargets, "BigDynamic");
        pools = CreateWith<Game::GlobalComponent::PoolManager>("Pools");
        heroAnimator = hero->GetComponent<Engine::Animator>();
        // The binding in Init looks for the head through the animator, so the avatar has to be in
        // place before the manager is initialised.
        heroAnimator->SetAvatar(Engine::HumanoidRig::StandardAvatar());
        heroAnimator->SetRuntimeAnimatorController(ComboController());

        // The beam's line under "PowerVFX", a throwing point in front of his chest.
        GameObject* vfx = GameObject::Create("PowerVFX", hero->transform());
        line = GameObject::Create("Beam", vfx->transform())->AddComponent<Engine::LineRenderer>();
        line->SetPositionCount(2);
        // Switched off here so that a line found enabled later proves that the laser did it.
        // Nothing hands this line to the laser; the tests expect him to have found it under the
        // hero.
        line->SetEnabled(false);
        throwPoint = GameObject::Create("ThrowPoint", hero->transform())->transform();
        throwPoint->SetLocalPosition({0, 1.4f, 0.8f});

        GameObject* powersObject = CreateObject("PowerUps");
        // The object stays inactive while its components are added and their references filled in,
        // and is activated only when the charges, explosions and power-ups are all set. Activating
        // it earlier would let the components start half wired.
        powersObject->SetActive(false);
        manager = powersObject->AddComponent<HeroRuvoPowerUps>();
        manager->mainCamera = cameras->ViewCamera;
        charges = powersObject->AddComponent<SuperPowersCountManager>();
        // The names stand in the same order as the entries of powerUpsArray below, so one index
        // means the same power-up in both lists.
        for (const char* name : {"Lazer", "Grenade", "Wave", "Thunder"}) {
            superPowerD power;
            power.name = name;
            power.total = 3;
            charges->allSPowers.push_back(power);
        }
        manager->spCountManager = charges;
        manager->damageExplosion = MakeExplosion("DamageExplosion");
        manager->grenadeExplosion = MakeExplosion("GrenadeExplosion");

        GameObject* ups = GameObject::Create("HeroPowerUps", hero->transform());
        laser = ups->AddComponent<Lazer_PowerUp>();
        // The shift binds tighter than the bitwise or, so the mask is (1 << 14) | (1 << 11), or
        // 18432. The character bit lets the beam meet colliders on the hero's own layer, which the
        // shield part of the laser test depends on.
        laser->attackProp = {20, 0, 1 << kTargets | 1 << kCharacter};
        grenade = ups->AddComponent<Grenade_PowerUp>();
        grenade->throwItem = Engine::Templates::Get("PowerUpGrenade");
        wave = ups->AddComponent<Wave_PowerUp>();
        wave->attackProp = {50, 6, 1 << kTargets};
        auto* thunder = ups->AddComponent<Thunder_PowerUp>();
        // The position here is the number used in the requests: 0 laser, 1 grenade, 2 wave, 3
        // thunder. Reordering the array would change what nearly every test below starts.
        manager->powerUpsArray = {laser, grenade, wave, thunder};
        powersObject->SetActive(true);

        manager->Init(hero->gameObject());
        // Set after Init has bound the hero, so that the grenades leave from the point made above.
        // The grenade test measures the distance to its wall from the same point.
        manager->bodyRefs->throwablePos = throwPoint;
        Step(2);
    }

    void TearDown() override {
        // The flag is static and outlives the fixture, so it is cleared here to keep it from
        // leaking into the next test of the process.
        GameUtils::FIREBASE_INITIALIZED = false;
        PlayerWorld::TearDown();
    }

    // Counts the lines of the analytics file that carry the event, so "Lazer" looks for
    // "powerUpN_Lazer_used" with its quotes. A line counts once however often the name occurs in
    // it, and a file that cannot be opened gives 0.
    static int Logged(const std::string& name) {
        std::ifstream in(Engine::Analytics::filePath());
        int n = 0;
        for (std::string line; std::getline(in, line);) n += line.find("\"powerUpN_" + name + "_used\"") != std::string::npos;
        return n;
    }

    // Runs once before the first test of the suite, which is early enough for SetUp to fetch the
    // grenade template by its name.
    static void SetUpTestSuite() {
        Engine::Templates::Register("PowerUpGrenade", [](GameObject& root) {
            root.SetLayer(kTargets);
            root.AddComponent<Engine::RigidBody>()->SetIsKinematic(true);
            auto* sphere = root.AddComponent<Engine::SphereCollider>();
            sphere->SetRadius(0.15f);
            sphere->SetIsTrigger(true);
            // The 70 reappears in the grenade test as the MaxDamage of the manager's explosion,
            // which shows that the blast takes its damage from the thrown object.
            root.AddComponent<ThrowObjectCollision>()->attackProp = {70, 5, 1 << kTargets};
        });
    }

    // The mask includes the character layer, so the hero is not spared merely by the explosion's
    // own starting mask. With MaxForce at 0 a blast does not push the dummies out of place between
    // two hits.
    Game::Effects::Explosion* MakeExplosion(const char* name) {
        auto* blast = CreateWith<Game::Effects::Explosion>(name);
        blast->AffectedLayerMask = 1 << kTargets | 1 << kCharacter;
        blast->MaxForce = 0.0f;
        return blast;
    }

    // The position is the middle of the box, not its foot: a dummy of the default height 1.8
    // placed 0.9 above the hero's origin has its lower edge level with that origin.
    LoggingDummy* MakeDummy(const char* name, const Vector3& at, const Vector3& size = {0.6f, 1.8f, 0.6f}) {
        GameObject* go = CreateObject(name);
        go->SetLayer(kTargets);
        go->transform()->SetPosition(at);
        go->AddComponent<Engine::BoxCollider>()->SetSize(size);
        auto* dummy = go->AddComponent<LoggingDummy>();
        dummy->Initialization(true);
        return dummy;
    }

    // The head looks straight ahead along +Z.
    Engine::Transform* Head() const { return manager->bodyRefs->head.Get(); }
    // Sets the rotation once and does not hold it. A test that needs the aim to stay straight over
    // many frames calls this again before each Step, since whatever moves the bones would
    // otherwise turn the beam away.
    void FaceHeadForward() const { Head()->SetRotation(Engine::Quaternion::identity); }

    // The laser and both explosions have this layer in their masks, while the wave and the grenade
    // template leave it out.
    static constexpr int kCharacter = 11;
    Game::GlobalComponent::PoolManager* pools = nullptr;
    Engine::Animator* heroAnimator = nullptr;
    Engine::LineRenderer* line = nullptr;
    Engine::Transform* throwPoint = nullptr;
    HeroRuvoPowerUps* manager = nullptr;
    SuperPowersCountManager* charges = nullptr;
    Lazer_PowerUp* laser = nullptr;
    Grenade_PowerUp* grenade = nullptr;
    Wave_PowerUp* wave = nullptr;
};

TEST_F(HeroPowerUpsTest, BindingFindsTheHeroAndHisBonesFromHisAnimator) {
    EXPECT_EQ(manager->player.Get(), hero->transform());
    EXPECT_EQ(manager->HEOwner.Get(), hero);
    EXPECT_EQ(manager->playerAnimCont.Get(), Controller());
    RuvoBodyRefs* refs = manager->bodyRefs.Get();
    ASSERT_NE(refs, nullptr);
    ASSERT_NE(refs->head.Get(), nullptr);
    EXPECT_EQ(refs->head->name(), "mixamorig:Head");
    EXPECT_EQ(refs->getBodyPartRef(RuvoBodyPart::throwablePos), throwPoint);
    // A value without a matching body part has to give null rather than some other bone.
    EXPECT_EQ(refs->getBodyPartRef(static_cast<RuvoBodyPart>(9)), nullptr);
}

// With four entries in the array a request for 3 is expected to end at index 0. The two log checks
// make sure that the event names the power-up that really started, not the number that was asked
// for.
TEST_F(HeroPowerUpsTest, ARequestForThreeStartsTheLaserAndLogsIndexZero) {
    manager->callForCombo(3);
    Step();
    EXPECT_EQ(manager->currentCombo.Get(), laser);
    EXPECT_TRUE(laser->powerUpInProgress);
    EXPECT_EQ(laser->lineRenderer.Get(), line);
    EXPECT_TRUE(line->enabled());
    EXPECT_EQ(Logged("Lazer"), 1);
    EXPECT_EQ(Logged("Thunder"), 0);
    EXPECT_TRUE(hero->invincibleToExplosion);
    EXPECT_TRUE(hero->comboAiming());
    EXPECT_TRUE(Controller()->lazerLook);
}

// The sums bracket each moment: 1.0 + 3.9 = 4.9 s is just before the laser's end at 5 s, and 5.1 s
// is just after it. The same margins then bracket the combo event, with checks at 5.9 s and 6.1 s
// around the expected 6 s.
TEST_F(HeroPowerUpsTest, RequestsDuringTheLaserAreIgnoredAndItsEndFollowsFiveSecondsLater) {
    int ends = 0;
    manager->eventOnComboCall.AddListener([&ends] { ++ends; });
    manager->callForCombo(0);
    RunFor(1.0);
    manager->callForCombo(2);
    EXPECT_EQ(manager->currentCombo.Get(), laser);
    EXPECT_FALSE(wave->powerUpInProgress);
    RunFor(3.9);
    EXPECT_TRUE(laser->powerUpInProgress);
    RunFor(0.2);
    EXPECT_FALSE(laser->powerUpInProgress);
    EXPECT_EQ(manager->currentCombo.Get(), nullptr);
    EXPECT_FALSE(line->enabled());
    EXPECT_FALSE(hero->invincibleToExplosion);
    EXPECT_FALSE(hero->comboAiming());
    EXPECT_FALSE(Controller()->lazerLook);
    // The combo event follows 1 s after the end (which was 0.1 s ago).
    RunFor(0.8);
    EXPECT_EQ(ends, 0);
    RunFor(0.2);
    EXPECT_EQ(ends, 1);
}

TEST_F(HeroPowerUpsTest, AHardLandingStopsTheBeamAndItsOldEndLeavesTheNextPowerUpRunning) {
    RunFor(3.5);  // past the first 5 s of the level
    manager->callForCombo(0);
    RunFor(0.5);
    ASSERT_TRUE(laser->powerUpInProgress);
    // A jump's landing from 3 m: below the speed that hurts, still a landing that ends the power-up.
    hero->transform()->SetPosition(At() + Vector3{0, 3, 0});
    // A small downward speed starts the fall at once, and the 2 s that follow leave ample time to
    // land from 3 m.
    if (auto* body = hero->MainRigidbody()) body->SetVelocity({0, -1, 0});
    RunFor(2.0);
    EXPECT_FALSE(laser->powerUpInProgress);
    EXPECT_FALSE(line->enabled());
    EXPECT_EQ(manager->currentCombo.Get(), nullptr);
    EXPECT_FALSE(hero->invincibleToExplosion);

    // The wave, started before the laser's old 5 s were up, is still selected and running after them.
    manager->callForCombo(2);
    ASSERT_TRUE(wave->powerUpInProgress);
    // The laser began 0.5 + 2.0 = 2.5 s before the wave, so its old end would come 2.5 s into
    // these 3 s. If that end were still pending, it would clear the wave's selection here.
    RunFor(3.0);
    EXPECT_TRUE(wave->powerUpInProgress);
    EXPECT_EQ(manager->currentCombo.Get(), wave);
}

TEST_F(HeroPowerUpsTest, TheLaserHitsWhatItMeetsEveryThirdFrameAndNeverTheHero) {
    // The box is centred near head height, and its near face lies at 6 - 0.4 / 2 = 5.8 m, which is
    // where the beam's end is expected below.
    LoggingDummy* target = MakeDummy("Target", At() + Vector3{0, 1.6f, 6}, {1.0f, 1.0f, 0.4f});
    manager->callForCombo(0);
    for (int frame = 0; frame < 30; ++frame) {
        FaceHeadForward();
        Step();
    }
    ASSERT_FALSE(target->damages.empty());
    // One hit every third frame makes 30 / 3 = 10. The tolerance of one allows for the frame on
    // which the counting starts.
    EXPECT_NEAR(static_cast<float>(target->damages.size()), 10.0f, 1.0f);
    for (HitEntity* owner : target->owners) EXPECT_EQ(owner, hero);
    EXPECT_NEAR(line->GetPosition(1).z, At().z + 5.8f, 0.1f);

    // His own collider in the way: the beam stops on it and nobody is hurt.
    GameObject* shield = GameObject::Create("Shield", hero->transform());
    shield->SetLayer(kCharacter);
    shield->transform()->SetLocalPosition({0, 1.6f, 3});
    shield->AddComponent<Engine::BoxCollider>()->SetSize({1, 1, 0.2f});
    const std::size_t before = target->damages.size();
    const float health = hero->Health.Current;
    for (int frame = 0; frame < 30; ++frame) {
        FaceHeadForward();
        Step();
    }
    EXPECT_EQ(target->damages.size(), before);
    EXPECT_EQ(hero->Health.Current, health);
}

TEST_F(HeroPowerUpsTest, WithNothingInTheWayTheBeamPointsAHundredMetresAlongTheCamera) {
    manager->callForCombo(0);
    FaceHeadForward();
    Step(3);
    // The expected end is measured from the camera and not from the head. The tolerance of 0.5 m
    // at a distance of 100 m allows for only about 0.3 degrees of difference in direction.
    const Engine::Transform* view = manager->MainCamera()->transform();
    const Vector3 expected = view->position() + view->forward() * 100.0f;
    EXPECT_NEAR((line->GetPosition(1) - expected).magnitude(), 0.0f, 0.5f);
    EXPECT_FALSE(laser->hitBool);
}

TEST_F(HeroPowerUpsTest, TheWaveBlastsAtEachForwardedImpactAndItsEffectShowsAtTheEffectEvent) {
    LoggingDummy* near = MakeDummy("Near", At() + Vector3{2, 0.9f, 0});
    GameObject* effect = CreateObject("WaveEffect");
    effect->SetActive(false);
    wave->effect = effect;
    // In this mode the effect has to wait for the clip's PlayEffect event at 0.5 s, so it is still
    // hidden after the first impact at 0.3 s.
    wave->effectInitOpt = RuvoPowerUpPar::pu_effectInitOpt::animEvent;
    manager->callForCombo(2);
    Step();
    EXPECT_EQ(heroAnimator->GetLayerWeight(2), 1.0f);
    RunFor(0.4);
    EXPECT_EQ(near->damages.size(), 1u);
    EXPECT_FALSE(effect->activeSelf());
    RunFor(0.2);
    EXPECT_TRUE(effect->activeSelf());
    RunFor(0.4);
    EXPECT_EQ(near->damages.size(), 2u);
    // Blasts of his own power never hit the hero.
    EXPECT_EQ(hero->Health.Current, hero->Health.Max);

    // Forwarded by hand as well, while it is selected.
    Controller()->AnimatorEvent("Impact");
    // No frame passes between the call and the check, so the blast has to happen inside
    // AnimatorEvent itself.
    EXPECT_EQ(near->damages.size(), 3u);
}

TEST_F(HeroPowerUpsTest, WaveCopiesOfATemplateEffectGoAfterTheDuration) {
    Engine::Templates::Register("WaveRing", [](GameObject& root) { (void)root; });
    wave->effect = Engine::Templates::Get("WaveRing");
    wave->effectEnableOpt = RuvoPowerUpPar::pu_effectEn::createInstance;
    wave->duration = 2.0f;
    manager->callForCombo(2);
    RunFor(1.0);
    // Copies are recognised by the "(Clone)" ending among the root objects, so the template itself
    // is not counted.
    const auto copies = [this] {
        int n = 0;
        for (GameObject* go : Engine::SceneManager::GetActiveScene().GetRootGameObjects()) n += go->name() == "WaveRing(Clone)" ? 1 : 0;
        return n;
    };
    EXPECT_EQ(copies(), 2);
    // Whatever was created in the first 1.0 s has used up its 2 s by 3.0 s at the latest, and the
    // check comes at 3.2 s.
    RunFor(2.2);
    EXPECT_EQ(copies(), 0);
}

TEST_F(HeroPowerUpsTest, AGrenadeFliesFromTheThrowingPointAndBlastsOnItsFirstContact) {
    // A wall 6 m along the camera's view from the throwing point (the throw follows the camera).
    const Engine::Transform* view = manager->MainCamera()->transform();
    LoggingDummy* wall = MakeDummy("Wall", throwPoint->position() + view->forward() * 6.0f, {3, 3, 0.5f});
    // Turned with the view, so that the wide side of the wall faces the throw.
    wall->transform()->SetRotation(view->rotation());
    manager->callForCombo(1);
    // A throw does not count as in progress, unlike the laser, and that is why the second request
    // below is not ignored.
    EXPECT_FALSE(grenade->powerUpInProgress);
    // Another request throws again at once (a moment later, so the two do not meet at his hand).
    Step(5);
    manager->callForCombo(1);
    RunFor(0.6);
    // Two grenades, two hits: a grenade that blasted again on a further contact would raise the
    // count.
    EXPECT_EQ(wall->damages.size(), 2u);
    EXPECT_EQ(manager->grenadeExplosion->MaxDamage, 70.0f);
    EXPECT_EQ(hero->Health.Current, hero->Health.Max);
    // Both back in the pool.
    for (GameObject* go : Engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
        // Pooled grenades stay in the scene as inactive objects, so an active one would mean that
        // it never went back.
        if (go->GetComponent<ThrowObjectCollision>()) {
            EXPECT_FALSE(go->activeSelf());
        }
    }
}

// The first throw ends at 1.0 s and the second at 1.5 s, so the event is due at 2.5 s. The check
// at 2.4 s also proves that the first end no longer raises its own event at 2.0 s, and the later
// one that nothing follows.
TEST_F(HeroPowerUpsTest, TwoEndsWithinASecondRaiseTheComboEventOnceASecondAfterTheSecond) {
    int calls = 0;
    manager->eventOnComboCall.AddListener([&calls] { ++calls; });
    manager->callForCombo(1);  // ends after 1 s
    RunFor(0.5);
    manager->callForCombo(1);  // ends 0.5 s after the first
    RunFor(1.9);
    EXPECT_EQ(calls, 0);
    RunFor(0.2);
    EXPECT_EQ(calls, 1);
    RunFor(2.0);
    EXPECT_EQ(calls, 1);

    manager->canPlayAds = false;
    manager->callForCombo(1);
    // The end and the event's delay together take 2 s, so after 2.5 s a count that is still 1
    // shows that canPlayAds held the event back.
    RunFor(2.5);
    EXPECT_EQ(calls, 1);
}

TEST_F(HeroPowerUpsTest, EventsAndInterruptionsWithoutASelectionDoNothingAndThunderNeverRuns) {
    LoggingDummy* near = MakeDummy("Near", At() + Vector3{2, 0.9f, 0});
    // Nothing has been requested yet, so these three calls meet an empty currentCombo and have to
    // pass without a blast.
    Controller()->AnimatorEvent("Impact");
    Controller()->PlayEffect("Wave");
    manager->interuptPowerup();
    EXPECT_TRUE(near->damages.empty());

    // Thunder does nothing when it is selected: it never runs, so it never blocks a request.
    auto* thunder = manager->powerUpsArray[3].Get();
    // A second entry for thunder makes five, so that index 4 exists and selects it.
    manager->powerUpsArray.push_back(thunder);
    manager->newComboFunc(4);
    EXPECT_EQ(manager->currentCombo.Get(), thunder);
    // Longer than the laser's 5 s, so a late start or end would have shown up by now.
    RunFor(6.0);
    EXPECT_FALSE(thunder->powerUpInProgress);
    manager->newComboFunc(2);
    EXPECT_EQ(manager->currentCombo.Get(), wave);
}

TEST_F(HeroPowerUpsTest, AReleasedPowerUpKeyStartsItsPowerUp) {
    // A key's place in this list is the index of its power-up, so the third key asks for 2, the
    // wave.
    manager->keycodesPU = {Engine::KeyCode::Alpha1, Engine::KeyCode::Alpha2, Engine::KeyCode::Alpha3};
    Engine::Testing::InputDriver().PressKey(Engine::KeyCode::Alpha3);
    Step();
    EXPECT_EQ(manager->currentCombo.Get(), wave);
    EXPECT_TRUE(wave->powerUpInProgress);
}

}  // namespace
