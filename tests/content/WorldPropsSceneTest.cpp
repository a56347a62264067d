// The world's props in the real "GamePlay": a car the hero drives into a breakable bin breaks it and the bin
// stands again 20 s later; a bollard struck hard by a car turns into a body and is a plain collider at its
// place again once its object is switched off; parked cars appear near the hero after he crosses into another
// sector, and the one he takes keeps its spot occupied; the hazards hurt and the crusher runs when stepped on.
// A drawn frame of the kerb with a broken hydrant (world_props.png) is kept in the test's working directory.
#include "content/ProjectSettings.h"
#include "content/city/WorldProps.h"
#include "content/templates/vehicles/ParkedCars.h"

#include "tests/content/DrawnFrames.h"
#include "tests/content/GamePlayWorld.h"

#include "game/city/world/DeadPlane.h"
#include "game/city/world/ObjectBreaker.h"
#include "game/city/world/PseudoDynamicObject.h"
#include "game/city/world/RoadSideMainManager2.h"
#include "game/city/world/SectorItemManager.h"
#include "game/foundation/GameFlowManagerExp.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/vehicles/DrivableCar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/RigidBody.h"

#include <gtest/gtest.h>

using Game::World::DeadPlane;
using Game::World::ObjectBreaker;
using Game::World::PseudoDynamicObject;
using Game::World::RoadSideMainManager2;

using Engine::GameObject;
using Engine::Vector3;
using Game::Character::CharacterController::HitEntity;
using Game::Character::CharacterController::Player;
using Game::GlobalComponent::GameFlowManagerExp;

namespace {

class WorldPropsScene : public GamePlayWorld {
protected:
    void Load() {
        hero = LoadCityInPlay();
        ASSERT_NE(hero, nullptr);
        props = GameObject::Find("WorldProps");
        ASSERT_NE(props, nullptr);
        auto* parked = Engine::Object::FindObjectOfType<Content::Vehicles::ParkedCars>();
        ASSERT_NE(parked, nullptr);
        car = parked->spawned.at(0).Get()->GetComponent<Game::Vehicle::DrivableCar>();
        ASSERT_NE(car, nullptr);
    }
    GameObject* Child(const char* name) const {
        for (Engine::Transform* t : props->transform()->children())
            if (t->name() == name) return t->gameObject();
        return nullptr;
    }
    // The hero at the wheel of the first parked car.
    void Drive() {
        GetInThroughOffer(car, BesideDoor(*car));
    }
    // The car put 7 m short of the target on its line, heading for it at that speed.
    void Ram(const GameObject* target, const Vector3& from, float speed) {
        Engine::RigidBody* body = car->MainRigidbody();
        Vector3 to = target->transform()->position() - from;
        to.y = 0.0f;
        const Vector3 start = from + Vector3(0, 0.6f, 0);
        body->SetPosition(start);
        body->SetRotation(Engine::Quaternion::LookRotation(to));
        car->transform()->SetPositionAndRotation(start, Engine::Quaternion::LookRotation(to));
        body->SetVelocity(to.normalized() * speed);
        body->SetAngularVelocity(Vector3::zero);
    }

    Player* hero = nullptr;
    GameObject* props = nullptr;
    Game::Vehicle::DrivableCar* car = nullptr;
};

}  // namespace

TEST_F(WorldPropsScene, ACarDrivenIntoABinBreaksItAndTheBinStandsAgainAfterItsWait) {
    Load();
    ObjectBreaker* breaker = ObjectBreaker::instance();
    ASSERT_NE(breaker, nullptr);
    ASSERT_NE(breaker->crashSound, nullptr);
    GameObject* bin = Child("TrashBin");
    ASSERT_NE(bin, nullptr);
    EXPECT_EQ(bin->layer(), Content::ProjectSettings::Layer("BigBreakables"));
    const Vector3 home = bin->transform()->position();
    Drive();
    ASSERT_FALSE(HasFatalFailure());
    Ram(bin, home + Vector3(-7.0f, 0, 0), 12.0f);
    ASSERT_GE(SecondsUntil([&] { return breaker->IsBroken(bin); }, 3), 0.0) << "it breaks";
    const double broke = Engine::Time::time();
    RunFor(1.0);
    EXPECT_GT(Vector3::Distance(bin->transform()->position(), home), 0.3f) << "knocked away";
    // Readied by the car's proximity check before the hit: 20 s.
    ASSERT_GE(SecondsUntil([&] { return !breaker->IsRegistered(bin); }, 25), 0.0);
    EXPECT_NEAR(Engine::Time::time() - broke, 20.0, 0.5);
    EXPECT_LT(Vector3::Distance(bin->transform()->position(), home), 1e-3f);
    EXPECT_TRUE(bin->GetComponent<Engine::RigidBody>()->isKinematic());
}

TEST_F(WorldPropsScene, ABollardStruckHardBecomesABodyAndIsAPlainColliderAgainAfterItsObjectIsSwitchedOff) {
    Load();
    GameObject* bollard = Child("Bollard");
    ASSERT_NE(bollard, nullptr);
    auto* prop = bollard->GetComponent<PseudoDynamicObject>();
    ASSERT_NE(prop, nullptr);
    EXPECT_EQ(bollard->GetComponent<Engine::RigidBody>(), nullptr) << "costs nothing until struck";
    const Vector3 home = bollard->transform()->position();
    // An empty car rolling into it.
    Ram(bollard, home + Vector3(-7.0f, 0, 0), 15.0f);
    ASSERT_GE(SecondsUntil([&] { return prop->alreadyDynamic; }, 3), 0.0);
    RunFor(1.0);
    EXPECT_GT(Vector3::Distance(bollard->transform()->position(), home), 0.3f);
    // As the streaming hides it with its sector and shows it again.
    bollard->SetActive(false);
    bollard->SetActive(true);
    Step();
    EXPECT_FALSE(prop->alreadyDynamic);
    EXPECT_EQ(bollard->GetComponent<Engine::RigidBody>(), nullptr);
    EXPECT_LT(Vector3::Distance(bollard->transform()->position(), home), 1e-4f);
}

TEST_F(WorldPropsScene, ParkedCarsAppearNearTheHeroAfterASectorChangeAndTheOneHeTakesKeepsItsSpot) {
    Load();
    auto* flow = GameFlowManagerExp::instance();
    ASSERT_NE(flow, nullptr);
    RoadSideMainManager2* roadside = flow->roadSideManager.Get();
    ASSERT_NE(roadside, nullptr);
    RunFor(6.0);
    EXPECT_TRUE(roadside->roadsideVD.empty()) << "nothing before he changes sectors";

    // 60 m north-east: another 50 m sector.
    const Vector3 away = hero->transform()->position() + Vector3(60.0f, 0.0f, 60.0f);
    PlaceHero(away);
    const auto parkedCar = [&]() -> GameObject* {
        for (const auto& entry : roadside->roadsideVD)
            if (GameObject* c = entry.car.Get(); c && c->CompareTag("roadSide")) return c;
        return nullptr;
    };
    ASSERT_GE(SecondsUntil([&] { return parkedCar() != nullptr; }, 12), 0.0) << "cars are placed";
    GameObject* taken = parkedCar();
    EXPECT_LT(Vector3::Distance(taken->transform()->position(), away), 120.0f) << "near him";
    const Engine::Transform* spot = nullptr;
    for (const auto& entry : roadside->roadsideVD)
        if (entry.car.Get() == taken) spot = entry.point.Get();
    ASSERT_NE(spot, nullptr);
    RunFor(2.0);  // on its wheels

    auto* vehicle = taken->GetComponent<Game::Vehicle::DrivableVehicle>();
    ASSERT_NE(vehicle, nullptr);
    GetInThroughOffer(vehicle, BesideDoor(*vehicle));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(taken->CompareTag("Untagged"));
    const RoadSideMainManager2::Entry* entry = roadside->Find(spot);
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(entry->car.Get(), nullptr);
    EXPECT_EQ(entry->car->name(), "mEmpty") << "the spot is held for the taken car";
    RunFor(5.0);
    EXPECT_EQ(roadside->Find(spot)->car->name(), "mEmpty") << "and not filled again";
}

TEST_F(WorldPropsScene, TheFenceHurtsTheHeroPressingAgainstItAndTheCrusherRunsWhenHeStepsOnItsPlate) {
    Load();
    GameObject* fence = Child("ElectricFence");
    ASSERT_NE(fence, nullptr);
    const float health = hero->Health.Current;
    const Vector3 at = fence->transform()->position();
    // He walks into it from 3 m.
    Face(*hero, {at.x, at.y - 0.6f, at.z - 3.0f}, at);
    Engine::CrossPlatformInputManager::SetAxis("Vertical", 1.0f);
    SecondsUntil([&] { return hero->Health.Current < health; }, 4);
    Engine::CrossPlatformInputManager::SetAxisZero("Vertical");
    EXPECT_LT(hero->Health.Current, health) << "hurt while he presses against it";
    EXPECT_EQ(hero->LastDamageType, HitEntity::DamageType::Collision);
    EXPECT_EQ(hero->LastHitOwner.Get(), fence->GetComponent<HitEntity>());

    auto* crusher = Child("Crusher")->GetComponent<DeadPlane>();
    GameObject* plate = Child("CrusherPlate");
    ASSERT_NE(crusher, nullptr);
    ASSERT_NE(plate, nullptr);
    PlaceHero(plate->transform()->position() + Vector3(0, -0.3f, 0));
    ASSERT_GE(SecondsUntil([&] { return crusher->State != DeadPlane::ActiveState::Deactivate; }, 2), 0.0);
    ASSERT_GE(SecondsUntil([&] { return crusher->State == DeadPlane::ActiveState::Deactivate; }, 8), 0.0) << "out and back";
}

TEST_F(WorldPropsScene, TheKerbWithABrokenHydrantIsDrawn) {
    ASSERT_TRUE(DrawnFrames::OpenWindow(1280, 720));
    Load();
    GameObject* hydrant = Child("Hydrant");
    ASSERT_NE(hydrant, nullptr);
    const Vector3 at = hydrant->transform()->position();
    // West of the row on the pavement, looking along it.
    Face(*hero, Vector3(at.x - 9.0f, at.y - 0.4f, at.z + 1.5f), at + Vector3(6.0f, 0, 0));
    ObjectBreaker::instance()->breakNow(hydrant);
    RunFor(0.6);
    std::string path;
    const auto image = DrawnFrames::Capture("world_props.png", [&] { Step(); }, &path);
    ASSERT_TRUE(image.has_value()) << path;
}
