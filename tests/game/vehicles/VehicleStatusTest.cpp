// Vehicle health: smoke stages by the rounded health share, ignition and burning until repaired, the attack
// on a driver, destruction (the driver, the crime, the pooled wreck, the explosion that spares the wreck and
// the status, a hero still inside, the vehicle's return), the revival in the pool and the camera markers.
#include "tests/game/vehicles/VehicleWorld.h"

#include "game/camera/IgnoreCollision.h"
#include "game/combat/effects/Explosion.h"
#include "game/combat/effects/ExplosionSFX.h"
#include "game/vehicles/DestroyedCar.h"

#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

using Game::Enemy::DriverStatus;

using Game::Character::IgnoreCollision;
using Game::Character::CharacterController::HitEntity;

using namespace VehicleTest;
using Engine::GameObject;
using Engine::Vector3;
using Game::Character::CharacterController::DamageType;
using Game::Character::CharacterController::Faction;
using Game::Vehicle::SmokeState;

namespace {

// Remembers which entities a blast hit, and with what.
class HitLog : public HitEntity {
    ENGINE_COMPONENT(HitLog)
public:
    std::vector<float> damages;
    void OnHit(DamageType damageType, HitEntity* owner, float damage, const Vector3& hitPos, const Vector3& hitVector,
               float defenceReduction) override {
        // The hit is logged and still passed on, so the entity is hurt as usual.
        damages.push_back(damage);
        HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    }
};

// A vehicle status that remembers the kinds of hit it was handed.
class StatusLog : public VehicleStatus {
    ENGINE_COMPONENT(StatusLog)
public:
    std::vector<DamageType> kinds;
    void OnHit(DamageType damageType, HitEntity* owner, float damage, const Vector3& hitPos, const Vector3& hitVector,
               float defenceReduction) override {
        // The entry is made before the base call because a fatal hit runs the destruction and the
        // blast inside that call. If the blast reached this status, it would show up as a second
        // entry.
        kinds.push_back(damageType);
        VehicleStatus::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    }
};

// Gives each test a pooled car with the whole chain of damage set up: a smoke prefab for each
// stage, a wreck and a blast. The car and status pointers stay valid when the car returns to its
// pool, which lets the destruction test look at the revived status.
class VehicleStatusTest : public VehicleWorld {
protected:
    void SetUp() override {
        // The smoke, wreck and blast templates are registered ahead of BurningCar because its
        // builder fetches them by name.
        VehicleWorld::SetUp();
        for (const char* smoke : {"SmokeLow", "SmokeMedium", "SmokeCritical"}) {
            Engine::Templates::Register(smoke, [](GameObject& root) { root.AddComponent<Engine::ParticleSystem>(); });
        }
        Engine::Templates::Register("TestWreck", [](GameObject& root) {
            auto* body = root.AddComponent<Engine::RigidBody>();
            body->SetMass(1000);
            root.AddComponent<Engine::BoxCollider>()->SetSize({1.8f, 1.0f, 4.4f});
            auto* wreck = root.AddComponent<Game::Vehicle::DestroyedCar>();
            // The sign of side sets both the wheel's x and the list it goes into: -1 gives x -0.8
            // and LeftWheels. Each wheel has a body of its own, so it can fly off separately from
            // the hull.
            for (float side : {-1.0f, 1.0f}) {
                GameObject* wheel = GameObject::Create(side < 0 ? "WheelL" : "WheelR", root.transform());
                wheel->transform()->SetLocalPosition({side * 0.8f, 0.3f, 1.3f});
                wheel->AddComponent<Engine::SphereCollider>()->SetRadius(0.3f);
                auto* wheelBody = wheel->AddComponent<Engine::RigidBody>();
                (side < 0 ? wreck->LeftWheels : wreck->RightWheels).push_back(wheelBody);
            }
        });
        Engine::Templates::Register("TestBlast", [](GameObject& root) {
            auto* blast = root.AddComponent<Game::Effects::Explosion>();
            // A mask with one bit per layer; 1 << 0 adds layer 0 to the two named ones. An object
            // on another layer is not among those the blast looks for, however near it stands.
            blast->AffectedLayerMask = (1 << kBigDynamic) | (1 << kCharacter) | (1 << 0);
            blast->MaxDamage = 200;
            blast->ExplosionRange = 8;
        });
        Engine::Templates::Register("BurningCar", [](GameObject& root) {
            BuildCar(root, true);
            VehicleStatus* status = root.GetComponentInChildren<VehicleStatus>(true);
            GameObject* point = GameObject::Create("SmokePoint", root.transform());
            status->SmokePoint = point;
            status->CarSmokes = {{SmokeState::Low, Engine::Templates::Get("SmokeLow")},
                                 {SmokeState::Medium, Engine::Templates::Get("SmokeMedium")},
                                 {SmokeState::Critical, Engine::Templates::Get("SmokeCritical")}};
            status->DestroyReplace = Engine::Templates::Get("TestWreck");
            status->DestroyOffset = {0, 0.5f, 0};
            status->Explosion = Engine::Templates::Get("TestBlast");
        });
        sfx = CreateWith<Game::Character::Extras::ExplosionSFX>("ExplosionSFX");
        car = TakeCar({0, 0, 0}, 0, "BurningCar");
        RunFor(0.2);
        status = car->GetVehicleStatus();
    }

    // A hit that takes the share of health given (hits take twice their damage).
    void HitTo(float share, HitEntity* owner = nullptr) {
        // Half the wanted loss is passed because the hit counts double. With a maximum of 1000,
        // going from full to 0.5 passes 250 and takes 500. It works from the current health, so
        // earlier burns are allowed for, but a share above the current one would give negative
        // damage: callers have to go downwards.
        const float damage = (status->Health.Current - share * status->Health.Max) * 0.5f;
        status->OnHit(DamageType::Bullet, owner, damage, status->transform()->position(), Vector3::up, 0);
    }
    std::string SmokeName() const {
        GameObject* smoke = status->CurrentSmoke();
        // The smoke is identified by the prefab its instance was taken from, so the result can be
        // compared with the template names registered in SetUp.
        GameObject* prefab = smoke ? pools->PrefabOf(smoke) : nullptr;
        return prefab ? prefab->name() : "";
    }

    Game::Character::Extras::ExplosionSFX* sfx = nullptr;
    DrivableCar* car = nullptr;
    VehicleStatus* status = nullptr;
};

}  // namespace

TEST_F(VehicleStatusTest, SmokeFollowsTheRoundedHealthShare) {
    struct Case {
        float share;
        SmokeState state;
        const char* smoke;
    };
    // Ties round to the even digit: 0.75 is 0.8 (no smoke) and 0.25 is 0.2 (critical).
    for (const Case& c : {Case{0.76f, SmokeState::None, ""}, Case{0.75f, SmokeState::None, ""}, Case{0.74f, SmokeState::Low, "SmokeLow"},
                          Case{0.5f, SmokeState::Medium, "SmokeMedium"}, Case{0.25f, SmokeState::Critical, "SmokeCritical"},
                          Case{0.04f, SmokeState::Critical, "SmokeCritical"}}) {
        // At 0.25 the car also catches fire and loses its first burn at once. The next HitTo
        // measures from that lower health, so it still lands on 0.04.
        HitTo(c.share);
        EXPECT_EQ(status->CurrentSmokeState(), c.state) << c.share;
        EXPECT_EQ(SmokeName(), c.smoke) << c.share;
        if (GameObject* smoke = status->CurrentSmoke()) {
            EXPECT_EQ(smoke->transform()->parent(), status->SmokePoint->transform());
            EXPECT_TRUE(smoke->GetComponent<Engine::ParticleSystem>()->isPlaying());
        }
    }
    // Straight from full to 3 %: the rounded share is 0, so the stage stays and nothing ignites.
    DrivableCar* other = TakeCar({20, 0, 0}, 0, "BurningCar");
    // A second car is needed here, since the first one is already in the critical stage and could
    // not show that a rounded share of 0 leaves the state alone.
    RunFor(0.1);
    VehicleStatus* otherStatus = other->GetVehicleStatus();
    // The hit counts double, so 0.485 takes 0.97 of the maximum and leaves 0.03.
    otherStatus->OnHit(DamageType::Bullet, nullptr, otherStatus->Health.Max * 0.485f, Vector3(), Vector3::up, 0);
    EXPECT_EQ(otherStatus->CurrentSmokeState(), SmokeState::None);
    EXPECT_FALSE(otherStatus->Burning());
}

// A share of 0.25 rounds to 0.2, which is critical and lights the fire. Each burn is 10 damage
// taken twice, so 20 health: one at ignition and then one per second.
TEST_F(VehicleStatusTest, CriticalDamageIgnitesAndBurnsTwentyPerSecondUntilRepaired) {
    EnterAsHero(car);
    auto* controller = car->Controller();
    hub->inVehicle = false;  // hit as a parked car
    HitTo(0.25f);
    ASSERT_TRUE(status->Burning());
    EXPECT_FALSE(controller->engineEnabled) << "the fire switches the engine off";
    // Read after the first burn, so the two seconds that follow account for two more burns, 40
    // health in all.
    const float start = status->Health.Current;
    EXPECT_FLOAT_EQ(start, 0.25f * status->Health.Max - 20.0f) << "the first burn lands at once";
    RunFor(2.0);
    EXPECT_NEAR(status->Health.Current, start - 40.0f, 0.01f) << "10 Instant damage every second, taken twice";
    // The repair both puts out the fire and switches the engine back on within the call, as no
    // frame runs before the checks.
    status->Repair(200.0f);
    EXPECT_FALSE(status->Burning());
    EXPECT_TRUE(controller->engineEnabled);
    const float repaired = status->Health.Current;
    // A fire still alight would take about 60 health in these 3 s, so an unchanged value shows
    // that the burning has really stopped.
    RunFor(3.0);
    EXPECT_FLOAT_EQ(status->Health.Current, repaired) << "the fire is out";
}

TEST_F(VehicleStatusTest, OnlyTheHerosHitsOnADrivenCarWorsenRelations) {
    auto* driver = CreateObject("Driver")->AddComponent<DriverStatus>();
    driver->Faction = Faction::Civilian;
    driver->Initialization(true);
    // The driver is assigned directly, without an enter sequence; the reference alone makes this a
    // driven car for the status.
    car->CurrentDriver = driver;
    // The driver is a civilian and civilians are friends of the police, so an attack on him is
    // held against the hero by the police too.
    factions->NpcRelationsList = {{Faction::Civilian, Faction::Police, Game::Character::CharacterController::Relations::Friendly}};
    auto* npc = CreateObject("Npc")->AddComponent<HitEntity>();
    // The NPC has to shoot first: once the hero's hit has set copChase, the flag could no longer
    // show that this shot left it alone.
    status->OnHit(DamageType::Bullet, npc, 1, Vector3(), Vector3::up, 0);
    EXPECT_FALSE(factions->copChase) << "an NPC's shot is no crime";
    status->OnHit(DamageType::Bullet, hero, 1, Vector3(), Vector3::up, 0);
    EXPECT_TRUE(factions->copChase) << "the hero shot at the driver of a police friend";
    EXPECT_FLOAT_EQ(factions->GetPlayerRelationsValue(Faction::Police), -1.0f);
    status->OnHit(DamageType::Bullet, hero, 1, Vector3(), Vector3::up, 0);
    EXPECT_FLOAT_EQ(factions->GetPlayerRelationsValue(Faction::Police), -1.0f) << "only the first attack counts";
}

// The whole destruction runs inside the fatal OnHit: the driver's death, the wreck, the blast, the
// hero's ejection and the car's return to the pool. The checks up to the first Step therefore
// follow without a frame in between.
TEST_F(VehicleStatusTest, DestructionKillsTheDriverThrowsAWreckExplodesAndPoolsTheCar) {
    EnterAsHero(car);
    hero->transform()->SetLocalPosition({0, 0.5f, 0});
    // The direction and the hero's position are read before the hit, because by the time OnHit
    // returns he has been moved and the car has gone back to its pool.
    const Vector3 left = -car->transform()->right();
    const Vector3 heroBefore = hero->transform()->position();
    auto* npc = CreateObject("Npc")->AddComponent<HitEntity>();
    npc->Initialization(true);
    hub->inVehicle = false;
    // This brings the car to half health with the hero as attacker. The next hit passes the full
    // maximum, which counts double, so it is fatal with plenty to spare.
    HitTo(0.5f, hero);
    status->OnHit(DamageType::Bullet, hero, status->Health.Max, status->transform()->position(), Vector3::forward, 0);

    // The status died and, with the car's return to its pool, already came back to life.
    EXPECT_FALSE(status->Dead);
    EXPECT_FLOAT_EQ(status->Health.Current, status->Health.Max);
    EXPECT_TRUE(heroSeat->Dead) << "the driver dies";
    EXPECT_EQ(heroSeat->LastHitOwner.Get(), hero) << "by the status's last attacker";
    EXPECT_TRUE(factions->copChase) << "crime_explodeVehicleWDriver after the hero's hit";
    GameObject* wreck = status->DestroyedObject();
    ASSERT_NE(wreck, nullptr);
    EXPECT_TRUE(pools->IsInUse(wreck));
    // The car stood at the origin, so the wreck is expected at DestroyOffset itself; the tolerance
    // of 0.05 allows for the car having settled on its suspension or the ground.
    EXPECT_TRUE(Near(wreck->transform()->position(), {0, 0.5f, 0}, 0.05f)) << "at the offset";
    EXPECT_FALSE(pools->IsInUse(car->gameObject())) << "the car went back to its pool";
    EXPECT_EQ(car->Controller(), nullptr);
    EXPECT_TRUE(hero->Dead) << "the hero still inside dies";
    // He must be detached before the car is pooled, or he would go into the pool as its child.
    EXPECT_EQ(hero->transform()->parent(), nullptr);
    EXPECT_TRUE(Near(hero->transform()->position(), heroBefore + left, 1e-3f)) << "1 m to the car's left: " << hero->transform()->position().ToString() << " from " << heroBefore.ToString();
    EXPECT_TRUE(wreck->GetComponent<Game::Vehicle::DestroyedCar>()->LeftWheels[0]->transform()->parent() == nullptr)
        << "the wreck throws its wheels";
    // The throw shows in the body's velocity after a physics step, so one is run before reading
    // it.
    Step();
    EXPECT_GT(wreck->GetComponent<Engine::RigidBody>()->velocity().y, 1.0f) << "thrown up";

    RunFor(5.1);
    EXPECT_FALSE(pools->IsInUse(wreck)) << "the wreck goes back after 5 s";
    auto* wheel = wreck->GetComponent<Game::Vehicle::DestroyedCar>()->LeftWheels[0].Get();
    // The wheels were detached when thrown. Unless they are put back under the wreck at the local
    // positions set in SetUp, the next wreck taken from the pool would come without them.
    EXPECT_EQ(wheel->transform()->parent(), wreck->transform()) << "its wheels back in place";
    EXPECT_TRUE(Near(wheel->transform()->localPosition(), {-0.8f, 0.3f, 1.3f}));

    // The next take is whole again.
    DrivableCar* again = TakeCar({0, 0, 0}, 0, "BurningCar");
    // The pool hands out the same object, so status still belongs to this car and the checks below
    // are about the new take.
    ASSERT_EQ(again, car);
    EXPECT_FALSE(status->Dead);
    EXPECT_FALSE(status->Burning());
    EXPECT_FLOAT_EQ(status->Health.Current, status->Health.Max);
    EXPECT_EQ(status->CurrentSmokeState(), SmokeState::None);
    EXPECT_TRUE(status->CameraIgnoreMarkers().empty());
    // Removing a component can wait until the end of the frame, so a step is run before looking
    // for it.
    Step();
    EXPECT_EQ(status->GetComponent<IgnoreCollision>(), nullptr) << "no camera ignore markers";
}

// The dying car stands at z 30, the neighbour 4 m and the bystander 3 m away, all within the
// blast's range of 8. The fixture's own car at the origin is 30 m off and stays out of it.
TEST_F(VehicleStatusTest, TheBlastSparesTheWreckAndTheStatusButHitsWhatIsNear) {
    Engine::Templates::Register("LoggedWreck", [](GameObject& root) {
        root.AddComponent<Engine::BoxCollider>()->SetSize({1.8f, 1.0f, 4.4f});
        // This wreck has a collider and a log in place of flying wheels, so a blast that did not
        // spare it would leave an entry.
        root.AddComponent<HitLog>();
    });
    Engine::Templates::Register("LoggedCar", [](GameObject& root) {
        BuildCar(root, true);
        GameObject* collider = root.transform()->Find("Collider")->gameObject();
        // The status has to go at once: with a deferred removal the old one would still be on the
        // object beside its replacement, and a lookup could find it first.
        Engine::DestroyImmediate(collider->GetComponent<VehicleStatus>());
        auto* logged = collider->AddComponent<StatusLog>();
        // The new component carries nothing over from the one BuildCar made, so its health, wreck
        // and explosion are set here.
        logged->Health.Setup(1000, 1000);
        logged->DestroyReplace = Engine::Templates::Get("LoggedWreck");
        logged->Explosion = Engine::Templates::Get("TestBlast");
    });
    DrivableCar* logged = TakeCar({0, 0, 30}, 0, "LoggedCar");
    DrivableCar* neighbour = TakeCar({4, 0, 30}, 0);
    auto* bystander = CreateObject("Bystander")->AddComponent<HitLog>();
    bystander->transform()->SetPosition({0, 0.5f, 33});
    bystander->gameObject()->AddComponent<Engine::BoxCollider>();
    bystander->Initialization(true);
    RunFor(0.1);
    // The cast holds because LoggedCar's builder replaced the status with a StatusLog.
    auto* dying = static_cast<StatusLog*>(logged->GetVehicleStatus());
    dying->OnHit(DamageType::Bullet, hero, dying->Health.Max, Vector3(), Vector3::up, 0);
    // The one entry is the bullet fired above; a blast that included its own source would add
    // another.
    ASSERT_EQ(dying->kinds.size(), 1u) << "the blast never reached the status that set it off";
    ASSERT_NE(dying->DestroyedObject(), nullptr);
    EXPECT_TRUE(dying->DestroyedObject()->GetComponent<HitLog>()->damages.empty()) << "nor its wreck";
    ASSERT_EQ(bystander->damages.size(), 1u) << "what stands near is hit once";
    EXPECT_GT(bystander->damages[0], 0.0f);
    // The blast's MaxDamage is 200, and at a distance the hit has to be weaker than that.
    EXPECT_LT(bystander->damages[0], 200.0f);
    VehicleStatus* hitNeighbour = neighbour->GetVehicleStatus();
    EXPECT_LT(hitNeighbour->Health.Current, hitNeighbour->Health.Max);
    EXPECT_EQ(hitNeighbour->LastHitOwner.Get(), hero) << "the blast's initiator is the last attacker";
    EXPECT_EQ(hitNeighbour->LastDamageType, DamageType::Explosion);
}

TEST_F(VehicleStatusTest, WithoutWreckOrExplosionTheDeadCarStays) {
    // The wreck prefab from SetUp is still set, yet no wreck appears: a missing explosion is
    // enough to leave the dead car standing. As it is not returned to the pool, it is not revived
    // either, and Dead stays true.
    status->Explosion = nullptr;
    status->OnHit(DamageType::Bullet, nullptr, status->Health.Max, Vector3(), Vector3::up, 0);
    EXPECT_TRUE(status->Dead);
    EXPECT_TRUE(pools->IsInUse(car->gameObject())) << "it stays in the scene";
    EXPECT_EQ(status->DestroyedObject(), nullptr);
}

// The template has a body, a status and a seat but no drivable car component, so the twin has to
// find its driver by itself and burn without an engine to switch off.
TEST_F(VehicleStatusTest, ThePackageCarsTwinBurnsWithoutTheEngineAndIsDestroyedNotPooled) {
    Engine::Templates::Register("PackageCar", [](GameObject& root) {
        root.SetLayer(kBigDynamic);
        root.AddComponent<Engine::RigidBody>()->SetMass(1000);
        GameObject* hull = GameObject::Create("Collider", root.transform());
        hull->AddComponent<Engine::BoxCollider>()->SetSize({1.8f, 1, 4});
        auto* twin = hull->AddComponent<Game::Vehicle::VehicleStatusRcc>();
        twin->Health.Setup(1000, 1000);
        twin->SmokePoint = GameObject::Create("SmokePoint", hull->transform());
        twin->DestroyReplace = Engine::Templates::Get("TestWreck");
        twin->Explosion = Engine::Templates::Get("TestBlast");
        GameObject::Create("Seat", root.transform())->AddComponent<DriverStatus>();
    });
    GameObject* car = pools->GetFromPool(Engine::Templates::Get("PackageCar"), {30, 0, 0});
    auto* twin = car->GetComponentInChildren<Game::Vehicle::VehicleStatusRcc>();
    EXPECT_EQ(twin->GetVehicleDriver(), car->GetComponentInChildren<DriverStatus>()) << "the seat's driver status";
    // The capture must exist before the hit, since the message is logged during it.
    Engine::Testing::LogCapture log;
    // Counted double, 0.38 takes 760 of 1000 health and leaves 0.24, which rounds to the critical
    // 0.2 and starts the fire.
    twin->OnHit(DamageType::Bullet, hero, 0.38f * twin->Health.Max, Vector3(), Vector3::up, 0);
    EXPECT_TRUE(log.Contains("Vehicle is snached>>>>>>", Engine::LogLevel::Error));
    EXPECT_TRUE(twin->Burning());
    twin->OnHit(DamageType::Bullet, hero, twin->Health.Max, Vector3(), Vector3::up, 0);
    ASSERT_NE(twin->DestroyedObject(), nullptr) << "its wreck";
    // Destruction waits for the end of the frame, so the object can still be referenced here.
    // After the step the Ref reads null, while the raw car pointer must no longer be used.
    Engine::Ref<GameObject> gone = car;
    Step();
    EXPECT_EQ(gone.Get(), nullptr) << "destroyed, not pooled";
}
