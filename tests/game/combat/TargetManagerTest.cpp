// Targeting: the camera shot and its aim point, the basic cast's verdicts, the ray behind a hit vehicle, the
// auto-aim search and the crosshair, the stored auto-aim switch, and the hit order of RayHitComparer.
#include "tests/game/combat/WeaponWorld.h"

#include "game/combat/weapons/RayHitComparer.h"
#include "game/foundation/AppPreferences.h"
#include "game/foundation/BaseProfile.h"
#include "game/vehicles/VehicleStatus.h"

#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include <algorithm>

using Game::Character::CharacterController::HitEntity;
using Game::GlobalComponent::AppPreferences;
using Game::GlobalComponent::BaseProfile;

using namespace WeaponTest;
using Game::Weapons::CastResult;
using Game::Weapons::RayHitComparer;
using Game::Weapons::TargetManager;
using Game::Weapons::TargetType;

// Checks where shots go and what they hit, using box colliders placed around a hero in a small
// combat world. Set-up gives him ammunition and a pistol; the tests then place dummies or cars and
// shoot, either through the camera with ShootFromCamera or along a given ray with CastWithRay.
// Auto-aim and the crosshair work over time, so those tests run frames before they look. Casts
// hand back references, and the tests read each result before they cast again.
class TargetManagerTest : public WeaponWorld {
protected:
    void SetUp() override {
        WeaponWorld::SetUp();
        // The ammunition is in place before the pistol is taken in hand, and one frame then runs,
        // so tests start in a world that has already been stepped.
        ammo->CreateContainer(mm9);
        ammo->GetContainer(AmmoTypes::mm9)->SetAmmoCount(100);
        pistol = Hold("Pistol", 2);
        Step();
    }

    // The direction that ShootFromCamera writes back is dropped here; a test that needs it makes
    // the call itself. The default range of 0 is not a shot of no length: the last test uses it
    // and still hits a dummy 9 m away.
    const CastResult& CameraShot(float range = 0.0f) {
        Engine::Vector3 direction;
        return targeting->ShootFromCamera(hero, Engine::Vector3::zero, direction, range, pistol, true);
    }

    // A car body on BigDynamic with its hit entity; its driver sits on the Character layer behind it.
    Game::Vehicle::VehicleStatus* Car(const Engine::Vector3& at) {
        // The box is 3 m high and 1 m deep. A car centred at (0, 1, 10) therefore spans y -0.5 to
        // 2.5 and shows its near face at z = 9.5 to a level ray at y = 1.
        Engine::GameObject* car = CreateObject("Car");
        car->SetLayer(kBigDynamic);
        car->transform()->SetPosition(at);
        car->AddComponent<Engine::BoxCollider>()->SetSize(Engine::Vector3(2.0f, 3.0f, 1.0f));
        auto* status = car->AddComponent<Game::Vehicle::VehicleStatus>();
        status->Faction = Faction::Police;
        status->Initialization(true);
        return status;
    }

    RangedWeapon* pistol = nullptr;
};

// On a miss the length is the range that was asked for and the hit position is the far end of the
// ray. The direction runs from the muzzle to the aim point, so it is not simply the camera's
// forward.
TEST_F(TargetManagerTest, ACameraShotThatHitsNothingAimsAtTheFarClipPoint) {
    EXPECT_EQ(TargetManager::Instance(), targeting);
    const CastResult& result = CameraShot(50.0f);
    EXPECT_EQ(result.TargetType, TargetType::None);
    EXPECT_EQ(result.HitEntity.Get(), nullptr);
    EXPECT_FLOAT_EQ(result.RayLength, 50.0f);
    // The aim point lies at the camera's far clip along the crosshair ray; the shot leaves level with the
    // muzzle at hold height in the hero's own plane.
    const Engine::Vector3 aim = camera->transform()->position() + Engine::Vector3::forward * 200.0f;
    const Engine::Vector3 origin(0.0f, 1.0f, 0.0f);
    const Engine::Vector3 direction = (aim - origin).normalized();
    EXPECT_LT(Engine::Vector3::Distance(result.HitVector, direction), 1e-4f);
    EXPECT_LT(Engine::Vector3::Distance(result.HitPosition, origin + direction * 50.0f), 1e-3f);
}

// When the aim point lies behind the muzzle's facing, the shot falls back to the camera's forward.
// The direction is passed by reference and read after the call, because it is the value under test
// here.
TEST_F(TargetManagerTest, ABackwardMuzzleShootsAlongTheCameraForward) {
    // The hero turns round: his muzzle points back at the camera while the crosshair looks ahead.
    hero->transform()->SetRotation(Engine::Quaternion::Euler(0, 180, 0));
    Dummy(Engine::Vector3(0, 0, -8), Faction::Gang);  // behind the camera, where the muzzle points
    Engine::Vector3 direction;
    targeting->ShootFromCamera(hero, Engine::Vector3::zero, direction, 0.0f, pistol, true);
    EXPECT_LT(Engine::Vector3::Distance(direction, Engine::Vector3::forward), 1e-4f);

    // With the muzzle's facing ignored there is no fallback, and the shot runs from the muzzle to
    // the aim point again. That line tilts slightly against the camera's forward because camera
    // and muzzle are in different places.
    pistol->IgnoreMuzzleDirection = true;
    targeting->ShootFromCamera(hero, Engine::Vector3::zero, direction, 0.0f, pistol, true);
    EXPECT_GT(direction.z, 0.0f) << "still towards the aim point, which lies ahead";
    EXPECT_GT(Engine::Vector3::Distance(direction, Engine::Vector3::forward), 1e-3f);
}

// An entity is reported even when it is no valid target: the friend and the corpse both come back
// as themselves with type Default. A caller must therefore read the type as well, since a non-null
// entity alone does not mean an enemy.
TEST_F(TargetManagerTest, TheBasicCastTellsEnemiesFriendsAndTheShooter) {
    HitEntity* enemy = Dummy(Engine::Vector3(0, 0, 10), Faction::Gang, 100.0f, "Enemy");
    HitEntity* pal = Dummy(Engine::Vector3(5, 0, 10), Faction::Player, 100.0f, "Pal");
    HitEntity* corpse = Dummy(Engine::Vector3(-5, 0, 10), Faction::Gang, 100.0f, "Corpse");
    corpse->Dead = true;
    const Engine::Vector3 from(0, 1, 0);
    struct Case {
        Engine::Vector3 toward;
        TargetType type;
        HitEntity* entity;
    };
    // The first three rays are level at y = 1, and the one toward (5, 0, 10) passes over that
    // point after about 11.2 m, well within the range of 100. The last goes straight up and meets
    // nothing.
    const Case cases[] = {{Engine::Vector3(0, 0, 1), TargetType::Enemy, enemy},
                          {Engine::Vector3(5, 0, 10).normalized(), TargetType::Default, pal},
                          {Engine::Vector3(-5, 0, 10).normalized(), TargetType::Default, corpse},
                          {Engine::Vector3(0, 1, 0), TargetType::None, nullptr}};
    for (const Case& c : cases) {
        const CastResult& result = targeting->CastWithRay(hero, from, c.toward, 100.0f);
        EXPECT_EQ(result.TargetType, c.type) << c.toward;
        EXPECT_EQ(result.HitEntity.Get(), c.entity) << c.toward;
    }

    // The shooter's own body never counts.
    hero->gameObject()->SetLayer(kCharacter);
    // The ray starts 3 m behind the hero so that it enters his box from outside. The enemy stands
    // further along the same line, yet the result stops at the shooter's body: his object is
    // named, but no entity is.
    auto* body = hero->gameObject()->AddComponent<Engine::BoxCollider>();
    body->SetCenter(Engine::Vector3(0, 1, 0));
    const CastResult& self = targeting->CastWithRay(hero, Engine::Vector3(0, 1, -3), Engine::Vector3::forward, 100.0f);
    EXPECT_EQ(self.TargetType, TargetType::Default);
    EXPECT_EQ(self.HitEntity.Get(), nullptr);
    EXPECT_EQ(self.TargetObject.Get(), hero->gameObject());
}

// A person 2 m behind the near face stands at z = 11.5 and is within reach; at 5 m he stands at
// 14.5 and is not. Whoever is turned down leaves the shot with the car, so the type stays Enemy in
// each row and just the entity changes.
TEST_F(TargetManagerTest, AHitCarGivesTheShotToWhoeverItMayShootWithinFourMetresBehind) {
    Game::Vehicle::VehicleStatus* car = Car(Engine::Vector3(0, 1, 10));
    const Engine::Vector3 from(0, 1, 0);
    struct Case {
        const char* who;
        float behind;  // metres behind the car's near face
        Faction faction;
        bool dead;
        bool takesIt;
    };
    const Case cases[] = {{"driver", 2.0f, Faction::Police, false, true},
                          {"far driver", 5.0f, Faction::Police, false, false},
                          {"friend", 2.0f, Faction::Player, false, false},
                          {"dead driver", 2.0f, Faction::Police, true, false}};
    for (const Case& c : cases) {
        HitEntity* person = Dummy(Engine::Vector3(0, 0, 9.5f + c.behind), c.faction, 100.0f, c.who);
        person->Dead = c.dead;
        const CastResult& result = targeting->CastWithRay(hero, from, Engine::Vector3::forward, 100.0f);
        EXPECT_EQ(result.TargetType, TargetType::Enemy) << c.who;
        EXPECT_EQ(result.HitEntity.Get(), c.takesIt ? person : static_cast<HitEntity*>(car)) << c.who;
        EXPECT_FLOAT_EQ(result.RayLength, 9.5f) << c.who << ": the length stays the car's";
        // Removed at once, so that the next row has just its own person behind the car.
        Engine::DestroyImmediate(person->gameObject());
    }

    // The shooter sitting behind the car does not shoot himself.
    hero->gameObject()->SetLayer(kCharacter);
    // This is the spot from which the driver took the shot, on the same layer, but now the body
    // there is the shooter's own and the car keeps the hit.
    hero->transform()->SetPosition(Engine::Vector3(0, 0, 11.5f));
    hero->gameObject()->AddComponent<Engine::BoxCollider>()->SetCenter(Engine::Vector3(0, 1, 0));
    const CastResult& result = targeting->CastWithRay(hero, from, Engine::Vector3::forward, 100.0f);
    EXPECT_EQ(result.HitEntity.Get(), car);
}

TEST_F(TargetManagerTest, AutoAimSkipsTheDeadAndTurnsTheCrosshairRed) {
    HitEntity* corpse = Dummy(Engine::Vector3(0, 0, 8), Faction::Gang, 100.0f, "Corpse");
    corpse->Dead = true;
    // 0.6 s is long enough for a search to run: the living dummy below is found in the same time.
    RunFor(0.6);
    EXPECT_EQ(targeting->AutoAimTarget.Get(), nullptr);
    EXPECT_EQ(crosshair->color(), Engine::Color::white);

    Engine::DestroyImmediate(corpse->gameObject());
    HitEntity* living = Dummy(Engine::Vector3(0, 0, 8), Faction::Gang, 100.0f, "Living");
    living->SetNPCShootVectorOffset(Engine::Vector3(0, 1.5f, 0));
    RunFor(0.6);
    ASSERT_EQ(targeting->AutoAimTarget.Get(), living->transform());
    EXPECT_EQ(targeting->TargetLocalOffset(), Engine::Vector3(0, 1.5f, 0));
    EXPECT_TRUE(targeting->MoveCrosshair) << "set by the hero's physics step while he does not fire";
    EXPECT_EQ(crosshair->color(), Engine::Color(1, 0, 0, 1));
    // The offset belongs to the aim: for a dummy at (0, 0, 8) the crosshair goes to the screen
    // point of (0, 1.5, 8), not to his feet.
    const Engine::Vector3 onTarget = camera->WorldToScreenPoint(living->transform()->position() + Engine::Vector3(0, 1.5f, 0));
    EXPECT_LT(Engine::Vector3::Distance(targeting->crosshairImagePosition, onTarget), 1e-2f);

    // While the hero fires the crosshair glides back to rest, white.
    HoldFire(true);
    Step();
    // crosshairImagePosition is at the resting place after one frame, so exact equality holds. The
    // gradual movement of the image itself is the next test's subject.
    EXPECT_FALSE(targeting->MoveCrosshair);
    EXPECT_EQ(targeting->crosshairImagePosition, ScreenMiddle());
    EXPECT_EQ(crosshair->color(), Engine::Color::white);
    HoldFire(false);

    targeting->HideCrosshair = true;
    Step();
    EXPECT_FALSE(crosshair->enabled());
}

TEST_F(TargetManagerTest, TheCrosshairGlidesFromTheScreenCornerToItsRestingPlace) {
    // A fresh manager: its glide state starts at the origin corner.
    Engine::DestroyImmediate(targeting->gameObject());
    BuildTargeting();
    crosshair->transform()->SetPosition(Engine::Vector3::zero);
    Step();
    const Engine::Vector3 first = crosshair->transform()->position();
    EXPECT_GT(first.x, 0.0f);
    EXPECT_LT(first.x, ScreenMiddle().x * 0.1f) << "one frame covers speed × frame time of the way";
    // Three seconds later the image is closer but still short of the middle, so it nears its
    // resting place without overshooting it.
    RunFor(3.0);
    const Engine::Vector3 later = crosshair->transform()->position();
    EXPECT_GT(later.x, first.x);
    EXPECT_LT(later.x, ScreenMiddle().x);
}

TEST_F(TargetManagerTest, TheAutoAimSwitchIsStoredAndAValueOfAnotherKindReadsAsOn) {
    EXPECT_TRUE(targeting->UseAutoAim) << "on by default";
    // The fallback passed in is the opposite of the expected answer, here and after the change, so
    // a value that was not stored would fail the test.
    EXPECT_TRUE(BaseProfile::ResolveValue<bool>("AutoAim", false));
    targeting->ChangeAutoAim();
    EXPECT_FALSE(targeting->UseAutoAim);
    EXPECT_FALSE(BaseProfile::ResolveValue<bool>("AutoAim", true));
    EXPECT_EQ(crosshair->transform()->position(), ScreenMiddle());

    // Among these are an array where a bool belongs, text that is not JSON and a string as
    // content.
    const char* wrong[] = {R"({"$content":[1,2],"$type":"System.Int32[]"})", "not json", R"({"$content":"yes"})", ""};
    for (const char* text : wrong) {
        // Writing the preference directly goes round the profile, which would store a proper bool.
        // The switch is off when the loop starts, so the first row shows LoadAutoAim turning it on
        // and the later rows show that it stays on.
        AppPreferences::SetString("v1_3_AutoAim", text);
        targeting->LoadAutoAim();
        EXPECT_TRUE(targeting->UseAutoAim) << text;
    }
}

// The comparer works in two ways: as the less-than that std::sort needs, and through Compare as a
// signed three-way result that is 0 for equal distances.
TEST_F(TargetManagerTest, RayHitComparerPutsTheNearestFirst) {
    std::vector<Engine::RaycastHit> hits(3);
    hits[0].SetDistance(5.0f);
    hits[1].SetDistance(2.0f);
    hits[2].SetDistance(9.0f);
    std::sort(hits.begin(), hits.end(), RayHitComparer{});
    EXPECT_EQ(hits[0].distance(), 2.0f);
    EXPECT_EQ(hits[1].distance(), 5.0f);
    EXPECT_EQ(hits[2].distance(), 9.0f);
    RayHitComparer comparer;
    EXPECT_LT(comparer.Compare(hits[0], hits[1]), 0);
    EXPECT_EQ(comparer.Compare(hits[1], hits[1]), 0);
    EXPECT_GT(comparer.Compare(hits[2], hits[0]), 0);
}

TEST_F(TargetManagerTest, RaysFromTheCameraLookPastTheHerosOwnBody) {
    // The hero stands between the camera and the dummy, on the same layer as the people he shoots.
    hero->gameObject()->SetLayer(kCharacter);
    auto* body = hero->gameObject()->AddComponent<Engine::BoxCollider>();
    body->SetCenter(Engine::Vector3(0, 1, 0));
    body->SetSize(Engine::Vector3(0.6f, 2.0f, 0.4f));
    HitEntity* dummy = Dummy(Engine::Vector3(0, 0, 9), Faction::Gang, 100.0f);
    RunFor(0.6);
    EXPECT_EQ(targeting->AutoAimTarget.Get(), dummy->transform()) << "never the hero himself";
    const CastResult& result = CameraShot();
    EXPECT_EQ(result.HitEntity.Get(), dummy) << "the aim point lies on the dummy, not on his back";
    EXPECT_EQ(result.TargetType, TargetType::Enemy);
}
