// The NPC driver: seated and posed from the seat skeleton, climbing out (normally, dragged out, as a corpse),
// thrown out as a ragdoll, killed in his seat; the crimes, targets and pedestrian slots of each way out.
#include "tests/game/vehicles/DriverWorld.h"

#include "game/city/npc/RagdollDrowning.h"
#include "game/vehicles/Autopilot.h"

#include <gtest/gtest.h>

#include <cmath>

using Game::Enemy::RagdollStatus;

using Game::Enemy::DriverStatus;
using Game::Enemy::RagdollDrowning;

using Game::Character::CharacterController::HitEntity;

using namespace VehicleTest;
using Engine::GameObject;
using Engine::Quaternion;
using Engine::Vector3;

namespace {

class DummyDriverTest : public DriverWorld {
protected:
    // The NPC who took the seated driver's place, once there is one.
    BaseNPC* OutNpc() {
        // Takes the last one found, which is unambiguous only while a single NPC is out; the tests
        // clear the street between rounds for that reason.
        auto npcs = TakenWith<BaseNPC>("DriverNpc");
        return npcs.empty() ? nullptr : npcs.back();
    }
    // The search includes inactive children, so the controller is found whichever controller is
    // currently switched on.
    Game::Enemy::SmartHumanoidController* Smart(BaseNPC* npc) {
        return npc->GetComponentInChildren<Game::Enemy::SmartHumanoidController>(true);
    }
    static bool Targets(const Game::Enemy::SmartHumanoidController* smart, const HitEntity* who) {
        for (const auto& t : smart->personalTargets)
            if (t.Get() == who) return true;
        return false;
    }
    // Gives back what the city would remove later: NPCs who walked away and the ragdolls.
    void ClearStreet() {
        // TakenWith returns its own list, so giving copies back does not disturb the loop.
        // Returning an NPC also frees the pedestrian slot he holds, which the count checks after
        // this call rely on.
        for (BaseNPC* npc : TakenWith<BaseNPC>("DriverNpc")) pools->ReturnToPool(npc->gameObject());
        for (RagdollStatus* body : TakenWith<RagdollStatus>("DriverRagdoll")) pools->ReturnToPool(body->gameObject());
    }
};

}  // namespace

// Follows InitDriver from the seat skeleton to the model's pose, and from the car's data sheet and
// the NPC template to the hit target. The second half checks that a driver without a model leaves
// both himself and the car unoccupied.
TEST_F(DummyDriverTest, TheSeatedDriverIsPosedFromTheSeatSkeletonAndHitAtTheHips) {
    DrivableCar* car = nullptr;
    DummyDriver* driver = SeatDriver(car);
    ASSERT_TRUE(driver->HaveDriver());
    EXPECT_TRUE(driver->driverOnVehicle);
    EXPECT_EQ(car->DummyDriver.Get(), driver);
    Engine::Transform* model = driver->initedDriverModel->transform();
    EXPECT_EQ(model->parent(), driver->transform());
    EXPECT_TRUE(Near(model->localPosition(), {-0.35f, 0.2f, -0.1f})) << "the skeleton's own place in the car";
    Engine::Transform* hips = model->Find("mixamorig:Hips");
    // The model's own hips stand at 1.0, so 0.55 proves that the pose was copied.
    EXPECT_TRUE(Near(hips->localPosition(), {0, SeatPose::HipsHeight, 0}));
    EXPECT_LT(Quaternion::Angle(hips->Find("mixamorig:LeftLeg")->localRotation(), Quaternion::Euler(SeatPose::KneeBend, 0, 0)), 0.01f);

    ::DriverStatus* status = driver->DriverStatus.Get();
    ASSERT_NE(status, nullptr);
    // As a child of the hips bone, the hit target moves with the pose and not merely with the car.
    EXPECT_EQ(status->transform()->parent(), hips);
    EXPECT_TRUE(Near(status->transform()->localPosition(), {0, 0.1f, 0.05f}));
    EXPECT_NEAR(status->transform()->localEulerAngles().y, 90.0f, 0.01f);
    EXPECT_EQ(status->Health.Max, 80.0f) << "health, defence and faction of the driver NPC's template";
    EXPECT_EQ(status->Faction, Game::Character::CharacterController::Faction::Police);

    // Without a model there is nobody to seat.
    auto* empty = pools->GetFromPool<DummyDriver>(Engine::Templates::Get("Driver"));
    // Cleared on this pooled copy only; the template keeps its model for other drivers.
    empty->DriverModel = nullptr;
    DrivableCar* other = TakeCar({10, 0, 0}, 0.0f, "DriverCar");
    empty->InitDriver(other);
    EXPECT_FALSE(empty->HaveDriver());
    EXPECT_FALSE(empty->driverOnVehicle);
    EXPECT_EQ(other->DummyDriver.Get(), nullptr);
}

// Each case seats a driver, orders him out, checks him during the climb and again just after it
// should have ended, then returns everything to the pool so that the next case starts from the
// same counts.
TEST_F(DummyDriverTest, GettingOutUsesTheExitPointAndTimeOfEachWayOut) {
    struct Case {
        const char* what;
        bool force;
        bool hero;  // the hero disturbs him (else a fellow officer)
        std::size_t exitPoint;
        float wait;  // s after the first frame
        bool crime;
    };
    // A normal exit uses exit point 0 and a forced one point 2. The last two cases differ only in
    // who does the dragging, which isolates the crime and the targeting from the way out.
    const Case cases[] = {
        {"normal, disturbed by the hero", false, true, 0, 2.8f, false},
        {"dragged out by the hero", true, true, 2, 1.2f, true},
        {"dragged out by a fellow officer", true, false, 2, 1.2f, false},
    };
    // Shares the driver's faction, so he can disturb him without becoming an enemy.
    auto* officer = CreateObject("Officer")->AddComponent<HitEntity>();
    officer->Faction = Game::Character::CharacterController::Faction::Police;
    officer->Initialization(true);
    for (const Case& c : cases) {
        // Relations are not reset between these cases, so the change is measured from each case's
        // own start.
        const float relationBefore = PoliceRelation();
        const int pedestriansBefore = traffic->PedestrianCount();
        DrivableCar* car = nullptr;
        DummyDriver* driver = SeatDriver(car);
        RunFor(0.1);
        int exits = 0;
        // Counts the calls, so an exit reported twice would show as well as one that is missing.
        driver->DummyExitEvent += [&exits] { ++exits; };
        HitEntity* disturber = c.hero ? static_cast<HitEntity*>(hero) : officer;
        driver->InitOutOfVehicle(c.force, disturber, false);
        EXPECT_FALSE(driver->driverOnVehicle) << c.what;
        driver->InitOutOfVehicle(c.force, disturber, false);  // a second call finds him leaving already
        BaseNPC* npc = OutNpc();
        ASSERT_NE(npc, nullptr) << c.what;
        EXPECT_EQ(TakenWith<BaseNPC>("DriverNpc").size(), 1u) << c.what << ": one NPC";
        // The slot is taken as soon as he starts to climb out, not when he is done.
        EXPECT_EQ(traffic->PedestrianCount(), pedestriansBefore + 1) << c.what;
        EXPECT_TRUE(npc->NPCRigidbody->isKinematic()) << c.what << ": rides along";
        // As a trigger, his capsule does not push against the car he is still inside.
        EXPECT_TRUE(npc->SpecificNpcLinks.ModelColliders[0]->isTrigger()) << c.what;
        auto* smart = Smart(npc);
        EXPECT_TRUE(smart->AnimationController->CantMove()) << c.what;
        // One step is enough to put him at the exit point and to send the seated model back.
        Step(1);
        const Engine::Transform* exit = car->VehiclePoints.EnterFromPositions[c.exitPoint].Get();
        EXPECT_TRUE(Near(npc->transform()->position(), exit->position(), 0.05f)) << c.what;
        EXPECT_FALSE(driver->HaveDriver()) << c.what << ": the seated model went back";
        EXPECT_FALSE(smart->WeaponController->CurrentWeapon()->gameObject()->activeSelf()) << c.what;
        // The two waits bracket the end of the climb. For the 1.2 s case, 1.1 s after the first
        // step he is still climbing, and at 1.3 s the exit has been reported once.
        RunFor(c.wait - 0.1);
        EXPECT_EQ(exits, 0) << c.what << ": still climbing out";
        EXPECT_TRUE(npc->NPCRigidbody->isKinematic()) << c.what;
        RunFor(0.2);
        EXPECT_EQ(exits, 1) << c.what;
        EXPECT_FALSE(npc->NPCRigidbody->isKinematic()) << c.what;
        EXPECT_FALSE(npc->SpecificNpcLinks.ModelColliders[0]->isTrigger()) << c.what;
        // Left under the car, he would be carried along when it drives off.
        EXPECT_EQ(npc->transform()->parent(), nullptr) << c.what;
        EXPECT_TRUE(smart->WeaponController->CurrentWeapon()->gameObject()->activeSelf()) << c.what;
        // The dot product of two unit vectors is 1 only when they point the same way, so a tilt
        // inherited from the car would fail here.
        EXPECT_NEAR(Vector3::Dot(npc->transform()->up(), Vector3::up), 1.0f, 1e-4f) << c.what << ": stands upright";
        EXPECT_EQ(npc->QuietControllerType, BaseNPC::NPCControllerType::Pedestrian) << c.what;
        EXPECT_TRUE(smart->changeOnDummy) << c.what;
        EXPECT_EQ(Targets(smart, disturber), c.hero) << c.what << ": a friend is no target";
        // Hidden while he climbed out, he is still free to move once the get-out lock is over.
        RunFor(Game::Enemy::SmartHumanoidAnimationController::InCarMovementLock - c.wait);
        // The waits since the first step add up to the lock plus 0.1 s: (wait - 0.1) + 0.2 + (lock
        // - wait).
        EXPECT_FALSE(smart->AnimationController->CantMove()) << c.what << ": moves again after the get-out";
        // Being disturbed by the hero makes him a target but costs no relation; only the forced
        // exit by the hero does.
        EXPECT_EQ(PoliceRelation() < relationBefore, c.crime) << c.what << ": a snatched car is a crime of the hero's";
        EXPECT_FALSE(pools->IsInUse(driver->gameObject())) << c.what;
        EXPECT_EQ(car->DummyDriver.Get(), nullptr) << c.what;
        EXPECT_EQ(TakenWith<DriverStatus>("DriverHitTarget").size(), 0u) << c.what;
        // The NPC has to go back first, since the next check expects his pedestrian slot to be
        // free again.
        ClearStreet();
        EXPECT_EQ(traffic->PedestrianCount(), pedestriansBefore) << c.what;
        // The next case takes its car at the same spot, so this one must be out of the way.
        pools->ReturnToPool(car->gameObject());
        RunFor(0.1);
    }
}

// One lethal hit sets off the whole chain: the hit target reports the death, the car and autopilot
// stop, the autopilot lets the corpse out, and the corpse becomes a ragdoll at the end of the
// fall. The test itself never orders him out.
TEST_F(DummyDriverTest, ADriverShotDeadStopsTheCarAndFallsOutAsACorpse) {
    DrivableCar* car = nullptr;
    DummyDriver* driver = SeatDriver(car);
    // An autopilot driving the car lets its passengers out when he dies.
    Engine::Templates::Register("PlainAutopilot", [](GameObject& root) {
        GameObject* triggers = GameObject::Create("Triggers", root.transform());
        // Builds one trigger box for each sensor kind under a common object, which the autopilot
        // gets as its Triggers.
        for (int kind = 0; kind < Game::Vehicle::CollisionTrigger::SensorCount; ++kind) {
            GameObject* box = GameObject::Create("Sensor" + std::to_string(kind), triggers->transform());
            box->AddComponent<Engine::BoxCollider>()->SetIsTrigger(true);
            box->AddComponent<Game::Vehicle::CollisionTrigger>()->SensorType = static_cast<Game::Vehicle::CollisionTrigger::Sensor>(kind);
        }
        root.AddComponent<Game::Vehicle::Autopilot>()->Triggers = triggers;
    });
    auto* autopilot = pools->GetFromPool<Game::Vehicle::Autopilot>(Engine::Templates::Get("PlainAutopilot"));
    autopilot->transform()->SetParent(car->transform(), false);
    autopilot->InitChase(car->MainRigidbody());
    // The car was not spawned by the traffic manager, so its police slot is taken by hand; the
    // death has to release it.
    traffic->TakeCopVehicleSlot();
    RunFor(0.3);
    const int pedestrians = traffic->PedestrianCount();
    ::DriverStatus* status = driver->DriverStatus.Get();
    // 1000 damage against 80 health kills at the first hit, whatever the defence of the template
    // leaves to chance in smaller hits.
    status->OnHit(HitEntity::DamageType::Bullet, hero, 1000.0f, status->transform()->position(), Vector3::forward, 0.0f);
    // Shooting an officer at the wheel is a crime; falling out of the car afterwards is none.
    const float relation = PoliceRelation();
    // No step has run since the hit, so the checks from here to the corpse's appearance show what
    // the death does at once.
    EXPECT_TRUE(driver->DriverDead);
    EXPECT_FALSE(autopilot->isWorking);
    EXPECT_TRUE(autopilot->DriverWasKilled);
    EXPECT_EQ(traffic->CopVehicleCount(), 0) << "a driver killed in his car frees the police slot at once";
    EXPECT_EQ(car->MainRigidbody()->velocity().magnitude(), 0.0f);
    EXPECT_EQ(TakenWith<DriverStatus>("DriverHitTarget").size(), 0u) << "the dead hit target went back";

    BaseNPC* corpse = OutNpc();
    ASSERT_NE(corpse, nullptr) << "the autopilot let him out";
    EXPECT_EQ(traffic->PedestrianCount(), pedestrians) << "a corpse takes no pedestrian slot";
    Step(1);
    // A corpse leaves by exit point 4, unlike the living driver's points 0 and 2.
    EXPECT_TRUE(Near(corpse->transform()->position(), car->VehiclePoints.EnterFromPositions[4]->position(), 0.05f));
    // With the first step this stays just short of 1.7 s, so no ragdoll may exist yet; the next
    // 0.2 s carry it past that moment.
    RunFor(1.6);
    EXPECT_TRUE(TakenWith<RagdollStatus>("DriverRagdoll").empty()) << "1.7 s of falling out first";
    RunFor(0.2);
    auto ragdolls = TakenWith<RagdollStatus>("DriverRagdoll");
    ASSERT_EQ(ragdolls.size(), 1u);
    EXPECT_FALSE(pools->IsInUse(corpse->gameObject())) << "a ragdoll that cannot wake up keeps no NPC";
    EXPECT_EQ(traffic->PedestrianCount(), pedestrians) << "and his return frees no slot he never took";
    EXPECT_EQ(PoliceRelation(), relation) << "no crime for the way out";
    Engine::RigidBody* hips = ragdolls[0]->transform()->Find("mixamorig:Hips")->GetComponent<Engine::RigidBody>();
    // Read as the body appears, to have a start for the fall. Free fall at 9.81 m/s² covers about
    // 0.44 m in 0.3 s, so the 0.1 m asked for below leaves room for contacts.
    const float startHeight = hips->position().y;
    RunFor(0.3);
    EXPECT_LT(hips->position().y, startHeight - 0.1f) << "the body falls";
    EXPECT_EQ(traffic->CopVehicleCount(), 0) << "freed once";
}

// DropRagdoll skips the climb: the ragdoll appears within the call, and the driver goes back to
// the pool. The cases vary attacker, waking up and water to show which of them adds a crime, an
// NPC or the drowning component.
TEST_F(DummyDriverTest, RagdollDropsRecordTheirCrimesAndWaterState) {
    struct Case {
        const char* what;
        bool hero;
        bool canWakeUp;
        bool inWater;
        bool crime;
        bool judged;  // the attack goes to the faction manager's judgement
    };
    const Case cases[] = {
        {"drowning", false, false, true, false, false},
        {"kicked out by the hero", true, false, false, true, false},
        {"knocked out by the hero, able to get up", true, true, false, true, true},
    };
    for (const Case& c : cases) {
        // The crime check below compares the relation with zero, not with a saved value, so traces
        // of the previous case must go first.
        factions->victimsList.clear();
        factions->PlayerDefaultRelations.clear();
        factions->playerRelationsList.clear();
        DrivableCar* car = nullptr;
        DummyDriver* driver = SeatDriver(car);
        RunFor(0.1);
        const int pedestrians = traffic->PedestrianCount();
        // Noted before the drop, because the driver is back in the pool afterwards and his
        // position no longer tells where the seat was.
        const Vector3 seat = driver->transform()->position();
        ::DriverStatus* status = driver->DriverStatus.Get();
        driver->DropRagdoll(c.hero ? hero : nullptr, Vector3::right, c.canWakeUp, c.inWater, 3.0f);
        EXPECT_FALSE(pools->IsInUse(driver->gameObject())) << c.what;
        // The repeated call names the hero as attacker, so if it did anything, the drowning case
        // would show a crime or a second ragdoll.
        driver->DropRagdoll(hero, Vector3::right, false, false, 0.0f);  // gone already: nothing
        auto ragdolls = TakenWith<RagdollStatus>("DriverRagdoll");
        ASSERT_EQ(ragdolls.size(), 1u) << c.what;
        Engine::Transform* hips = ragdolls[0]->transform()->Find("mixamorig:Hips");
        EXPECT_LT(Vector3::Distance(hips->position(), seat), 2.0f) << c.what << ": thrown from the seat";
        auto* drowning = ragdolls[0]->GetComponent<RagdollDrowning>();
        EXPECT_EQ(drowning != nullptr, c.inWater) << c.what << ": floated from the ragdoll's root";
        if (drowning) {
            // The water height of 3.0 handed to DropRagdoll arrives here as 1.4.
            EXPECT_FLOAT_EQ(drowning->waterHight, 3.0f - 1.6f) << c.what;
        }
        EXPECT_EQ(PoliceRelation() < 0.0f, c.crime) << c.what;
        // Judged once; the status is back in its pool, so its next life may be a victim again.
        EXPECT_FALSE(factions->victimsList.contains(status->id())) << c.what;
        if (c.judged) {
            EXPECT_LT(PoliceRelation(), 0.0f) << c.what;
        }
        // Only a ragdoll that can wake up keeps an NPC in use, and only then is a pedestrian slot
        // taken.
        EXPECT_EQ(TakenWith<BaseNPC>("DriverNpc").size(), c.canWakeUp ? 1u : 0u) << c.what << ": kept for getting up";
        EXPECT_EQ(traffic->PedestrianCount(), pedestrians + (c.canWakeUp ? 1 : 0)) << c.what;
        RunFor(0.1);
        // The drop was aimed along Vector3::right, so the push shows in the x component.
        const float along = hips->GetComponent<Engine::RigidBody>()->velocity().x;
        if (c.inWater) {
            // Compared without its sign, since the limit holds in both directions; the small
            // margin absorbs rounding.
            EXPECT_LE(std::fabs(along), RagdollDrowning::ClampVelocity + 1e-4f) << c.what << ": the water holds it";
        } else {
            EXPECT_GT(along, 0.5f) << c.what << ": pushed along the direction";
        }
        ClearStreet();
        EXPECT_EQ(traffic->PedestrianCount(), pedestrians) << c.what;
        pools->ReturnToPool(car->gameObject());
    }
}

// Runs five ways out four times each, so a slot leaked or freed twice by any of them adds up to a
// visible difference at the end.
TEST_F(DummyDriverTest, ThePedestrianCountIsBackAtItsStartAfterMixedExits) {
    // Pedestrians already walking, so that a slot freed too many shows.
    for (int i = 0; i < 5; ++i) traffic->TakePedestrianSlot(nullptr);
    const int start = traffic->PedestrianCount();
    for (int i = 0; i < 20; ++i) {
        DrivableCar* car = nullptr;
        // Puts the five ways out 8 units apart, at x from 0 to 32; a spot is used again only five
        // rounds later, after its car has gone back.
        DummyDriver* driver = SeatDriver(car, {static_cast<float>(i % 5) * 8.0f, 0, 20});
        RunFor(0.05);
        switch (i % 5) {
            case 0: driver->InitOutOfVehicle(false, nullptr, false); break;
            case 1: driver->InitOutOfVehicle(true, hero, true); break;
            case 2: driver->DropRagdoll(nullptr, Vector3::zero, false, true, 1.0f); break;
            case 3: driver->DropRagdoll(hero, Vector3::up, true, false, 0.0f); break;
            case 4: {
                ::DriverStatus* status = driver->DriverStatus.Get();
                status->OnHit(HitEntity::DamageType::Bullet, hero, 1000.0f, status->transform()->position(), Vector3::forward, 0.0f);
                // No autopilot drives this car, so the dead driver is ordered out by hand.
                driver->InitOutOfVehicle(false, nullptr, false);
                break;
            }
        }
        // Outlasts the slowest way out, the 2.8 s of a normal exit, so nobody is still climbing
        // when the street is cleared.
        RunFor(3.0);
        ClearStreet();
        pools->ReturnToPool(car->gameObject());
    }
    EXPECT_EQ(traffic->PedestrianCount(), start);
    // The five slots taken with a null NPC still count above, yet they do not appear in this list.
    EXPECT_TRUE(traffic->SpawnedNpcs().empty());
}
