// The sensors: counted water triggers, the ground and water heights under a body, the drowning check of NPC
// bodies, the hero's surface sensor, and the hero's trigger that greets, offers vehicles and metro stations.
#include "game/hero/AnimationController.h"
#include "game/hero/CharacterSensor.h"
#include "game/hero/CharacterWaterSensor.h"
#include "game/hero/PlayerSurfaceSensor.h"
#include "game/hero/SurfaceSensor.h"
#include "game/hero/WaterSensor.h"

#include "game/city/npc/BaseNPC.h"
#include "game/city/world/MetroManager.h"
#include "game/city/npc/TalkingObject.h"
#include "game/interface/quality/UnderwaterEffect.h"
#include "game/vehicles/DrivableVehicle.h"

#include "tests/game/hero/HeroWorld.h"

#include "engine/audio/AudioClip.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/DefaultControls.h"

#include <gtest/gtest.h>

using Game::World::Metro;
using Game::World::MetroManager;

using Game::GlobalComponent::UnderwaterEffect;

using Engine::GameObject;
using Engine::Vector3;
using Game::Character::CharacterController::CharacterSensor;
using Game::Character::CharacterController::CharacterWaterSensor;
using Game::Character::CharacterController::DamageType;
using Game::Character::CharacterController::HitEntity;
using Game::Character::CharacterController::Player;
using Game::Character::CharacterController::PlayerSurfaceSensor;
using Game::Character::CharacterController::SurfaceSensor;
using Game::Character::CharacterController::WaterSensor;

namespace {

// A body that records its drowning calls.
class DrowningBody : public HitEntity {
    ENGINE_COMPONENT(DrowningBody)
public:
    // One entry per call, in order: the height handed on, then the counter. The override does
    // nothing else, so a test body loses no health and can be checked again and again.
    std::vector<std::pair<float, float>> calls;
    void Drowning(float waterHeight, float counter) override { calls.emplace_back(waterHeight, counter); }
};

// Adds water volumes and ground slabs to the hero's world. Many tests call the trigger handlers
// and checks directly instead of waiting for physics, which lets them choose the order and repeat
// an event.
class SensorTest : public HeroTest::HeroWorld {
protected:
    void SetUp() override {
        HeroWorld::SetUp();
        // Static, so it outlives a test's world. Putting it back keeps a test from starting with
        // the number an earlier one left.
        WaterSensor::WaterLayerNumber = -1;
        ground = Engine::LayerMask::NameToLayer("Default");
        water = Engine::LayerMask::NameToLayer("Water");
    }
    // A water volume whose transform is at its surface.
    Engine::BoxCollider* Water(float surface, const Vector3& size = {20, 4, 20}) {
        GameObject* go = CreateObject("Water");
        go->SetLayer(water);
        go->transform()->SetPosition({0, surface, 0});
        auto* box = go->AddComponent<Engine::BoxCollider>();
        box->SetIsTrigger(true);
        // Shifts the box down by half its height, so the top face is level with the transform.
        // Water(2.5f) spans -1.5 to 2.5, and the height the sensor reports is 2.5.
        box->SetCenter({0, -size.y / 2, 0});
        box->SetSize(size);
        return box;
    }
    Engine::BoxCollider* Slab(float top, const char* name = "Ground") {
        GameObject* go = CreateObject(name);
        go->SetLayer(ground);
        // The slab is 1 m thick, so its centre lies half a metre under the top: Slab(1.0f) spans 0
        // to 1. It reaches 5 m to each side of the origin.
        go->transform()->SetPosition({0, top - 0.5f, 0});
        auto* box = go->AddComponent<Engine::BoxCollider>();
        box->SetSize({10, 1, 10});
        return box;
    }
    int ground = 0;
    int water = 4;
};

}  // namespace

TEST_F(SensorTest, WaterTriggersAreCountedOnceAndNeverBelowZero) {
    auto* sensor = CreateWith<WaterSensor>("Sensor");
    Engine::BoxCollider* lake = Water(2.5f);
    Engine::BoxCollider* pond = Water(1.0f);
    Engine::BoxCollider* wall = Slab(0);

    sensor->OnTriggerEnter(*wall);
    EXPECT_EQ(sensor->waterTriggersCount, 0) << "other layers are ignored";
    sensor->OnTriggerEnter(*lake);
    // Entering the same trigger twice must not raise the count, or one exit would leave the body
    // in water for good.
    sensor->OnTriggerEnter(*lake);
    EXPECT_EQ(sensor->waterTriggersCount, 1) << "a double enter counts once";
    EXPECT_FLOAT_EQ(sensor->CurrWaterSurfaceHeight(), 2.5f);
    sensor->CheckSurface();
    EXPECT_TRUE(sensor->InWater());
    sensor->OnTriggerEnter(*pond);
    EXPECT_EQ(sensor->waterTriggersCount, 2);
    // The pond's surface is lower than the lake's, so this also shows that the highest surface
    // does not win.
    EXPECT_FLOAT_EQ(sensor->waterHeight, 1.0f) << "the last entered decides";

    sensor->OnTriggerExit(*pond);
    // Leaving the last entered trigger clears it although the lake still counts. The lake's exit
    // below must therefore lower the count even though it is not the trigger remembered.
    EXPECT_EQ(sensor->lastEnteredTrigger.Get(), nullptr);
    sensor->OnTriggerExit(*lake);
    // The count has gone from 2 to 1 to 0. Going to -1 here would make the next enter bring it to
    // 0, and the body would seem dry in water.
    sensor->OnTriggerExit(*lake);
    EXPECT_EQ(sensor->waterTriggersCount, 0) << "a double exit never goes below 0";
    sensor->CheckSurface();
    EXPECT_FALSE(sensor->InWater());

    sensor->OnTriggerEnter(*lake);
    // The lake was entered and not left, so Reset has to clear the count, the height and the
    // trigger without any exit.
    sensor->Reset();
    EXPECT_EQ(sensor->waterTriggersCount, 0);
    EXPECT_FLOAT_EQ(sensor->waterHeight, WaterSensor::defaultSurfaceHeight);
    EXPECT_FALSE(sensor->InWater());
    EXPECT_EQ(sensor->lastEnteredTrigger.Get(), nullptr);
}

TEST_F(SensorTest, TheSurfaceRayKeepsTheHighestGroundAndItsLastHeights) {
    Slab(1.0f, "Low");
    GameObject* high = CreateObject("High");
    high->transform()->SetPosition({0, 3.75f, 0});
    high->AddComponent<Engine::BoxCollider>()->SetSize({1, 0.5f, 1});  // top at 4
    GameObject* probe = CreateObject("Probe");
    probe->transform()->SetPosition({0, 6, 0});
    auto* sensor = probe->AddComponent<SurfaceSensor>();
    // From y = 6 the ray reaches down to -4, past both tops, so both boxes are hit.
    sensor->CheckingRayLenght = 10;
    sensor->CheckSurface();
    EXPECT_EQ(sensor->surfaceRaycastHits.size(), 2u);
    EXPECT_FLOAT_EQ(sensor->CurrGroundSurfaceHeight(), 4.0f) << "hits at 1 and 4 give 4";
    EXPECT_TRUE(sensor->AboveGround());

    probe->transform()->SetPosition({50, 6, 0});  // over nothing
    sensor->CheckSurface();
    EXPECT_FALSE(sensor->AboveGround());
    // A caller has to ask AboveGround first: over nothing the height is an old one, not a default.
    EXPECT_FLOAT_EQ(sensor->CurrGroundSurfaceHeight(), 4.0f) << "a miss keeps the last height";
}

TEST_F(SensorTest, InWaterTheTriggerHeightWinsAndAboveWaterIsOff) {
    Engine::BoxCollider* lake = Water(2.0f);
    Slab(-2.0f, "Bed");
    GameObject* probe = CreateObject("Probe");
    probe->transform()->SetPosition({0, 3, 0});
    auto* sensor = probe->AddComponent<SurfaceSensor>();
    // From y = 3 the ray reaches down to -7, through the water's surface at 2 to the bed at -2. No
    // trigger has been entered yet, so both heights come from the ray.
    sensor->CheckingRayLenght = 10;
    sensor->CheckSurface();
    EXPECT_TRUE(sensor->AboveWater()) << "over the lake";
    EXPECT_FALSE(sensor->InWater());
    EXPECT_NEAR(sensor->CurrWaterSurfaceHeight(), 2.0f, 1e-4f);
    EXPECT_NEAR(sensor->CurrGroundSurfaceHeight(), -2.0f, 1e-4f);

    probe->transform()->SetPosition({0, 1, 0});
    sensor->OnTriggerEnter(*lake);
    // Differs from the lake's real surface at 2, so a check that overwrote it with the ray's
    // result would be noticed.
    sensor->waterHeight = 1.5f;  // as if the trigger said so
    sensor->CheckSurface();
    EXPECT_TRUE(sensor->InWater());
    EXPECT_FALSE(sensor->AboveWater());
    EXPECT_FLOAT_EQ(sensor->CurrWaterSurfaceHeight(), 1.5f) << "left as the trigger set it";
}

TEST_F(SensorTest, ABodyDrownsOnlyDeepEnoughUnderTheSurface) {
    struct Case {
        float below;
        bool drowns;
    };
    // The limit is 1.6 below the surface and belongs to drowning. With the surface at 10, bodies
    // at 8.3 and 8.4 drown and one at 8.5 does not.
    for (const Case& c : {Case{1.7f, true}, Case{1.6f, true}, Case{1.5f, false}}) {
        auto* body = CreateWith<DrowningBody>("Body");
        body->transform()->SetPosition({0, 10 - c.below, 0});
        // Set by hand, so the last case can show the sensor clearing it.
        body->IsInWater = true;
        auto* sensor = body->gameObject()->AddComponent<CharacterWaterSensor>();
        sensor->Init(body);
        sensor->waterHeight = 10;
        // Drops anything recorded while the sensor was set up, so the count below belongs to the
        // one SlowUpdate.
        body->calls.clear();
        sensor->SlowUpdate();
        ASSERT_EQ(body->calls.size(), c.drowns ? 1u : 0u) << c.below << " below";
        if (c.drowns) {
            // The height handed on is the drowning limit, 10 - 1.6 = 8.4, neither the surface at
            // 10 nor the body's own height.
            EXPECT_NEAR(body->calls[0].first, 10 - 1.6f, 1e-5f) << "the water depth handed on";
            EXPECT_FLOAT_EQ(body->calls[0].second, 1);
        } else {
            EXPECT_FALSE(body->IsInWater) << "cleared when not deep enough";
        }
    }
}

TEST_F(SensorTest, TheCharacterSensorChecksDrowningEveryQuarterSecondAndPlacesTheSplash) {
    GameObject* go = CreateObject("Body");
    go->transform()->SetPosition({3, 8.3f, 4});  // 1.7 under a surface at 10
    auto* body = go->AddComponent<DrowningBody>();
    GameObject* splash = CreateObject("Splash");
    auto* effect = splash->AddComponent<Engine::ParticleSystem>();
    // The object is inactive while the sensor is added, so WaterEffect is already set when the
    // sensor goes live.
    go->SetActive(false);
    auto* sensor = go->AddComponent<CharacterWaterSensor>();
    sensor->WaterEffect = effect;
    go->SetActive(true);
    sensor->Init(body);
    sensor->waterHeight = 10;
    // At 0.02 s a step, 13 steps make 0.26 s, the first whole number of steps past 0.25 s. With
    // the first step, that gives exactly two checks.
    Step(14);  // the first step, and the first step after 0.25 s more
    ASSERT_EQ(body->calls.size(), 2u);
    EXPECT_NEAR(body->calls[0].first, 10 - 1.6f, 1e-5f);
    EXPECT_FLOAT_EQ(body->calls[0].second, 1);
    // The splash takes x and z from the body and y from the water, so it does not sink to the
    // body's 8.3.
    EXPECT_TRUE(splash->transform()->position().Equals({3, 10, 4})) << "on the surface over the body";
    EXPECT_TRUE(effect->isPlaying());

    go->transform()->SetPosition({3, 8.5f, 4});  // 1.5 under
    body->IsInWater = true;
    // 13 steps hold one more check, enough to clear the flag without a further drowning call.
    Step(13);
    EXPECT_EQ(body->calls.size(), 2u);
    EXPECT_FALSE(body->IsInWater);

    sensor->currentHitEntity = nullptr;  // nothing to drown: nothing happens
    // 0.52 s, time for two checks with no body set.
    Step(26);
    EXPECT_EQ(body->calls.size(), 2u);
}

TEST_F(SensorTest, TheHerosSensorFeedsTheUnderwaterLookAndDrownsHimAtTheWheel) {
    auto* look = CreateWith<UnderwaterEffect>("Underwater");
    GameObject* go = CreateObject("Sensor");
    go->SetActive(false);
    auto* sensor = go->AddComponent<PlayerSurfaceSensor>();
    // Set while the object is inactive, so the sensor has its hero when it goes live. The
    // underwater effect is not handed over: the sensor finds it itself, as checked below.
    sensor->player = hero;
    sensor->CheckingRayLenght = 0.1f;
    go->SetActive(true);
    EXPECT_EQ(sensor->underwaterEffect.Get(), look);
    Engine::BoxCollider* lake = Water(5.0f);
    sensor->OnTriggerEnter(*lake);
    // The hero reaches the sensor through his animation controller, so both links are needed for
    // his own step to know about the water.
    auto* controller = hero->gameObject()->AddComponent<Game::Character::CharacterController::AnimationController>();
    controller->surfaceSensor = sensor;
    hero->animController = controller;

    Step();
    EXPECT_FLOAT_EQ(look->depth, 5.0f);
    // The sensor leaves his health alone here although it reports the water, or he would be hurt
    // twice once his own step drowns him too.
    EXPECT_FLOAT_EQ(hero->Health.Current, 1000) << "on foot his own step checks drowning";
    hub->inVehicle = true;
    // With his own step off, any loss of health below must come from the sensor.
    hero->SetEnabled(false);  // at the wheel his own step does not run
    Step();
    // One step takes 2 * 10 * 0.02 = 0.4, leaving 999.6. The loss goes with the frame time.
    EXPECT_NEAR(hero->Health.Current, 1000 - 2 * 10 * 0.02f, 1e-3f);
    EXPECT_EQ(hero->LastDamageType, DamageType::Water);
}

TEST_F(SensorTest, TheHerosTriggerGreetsOffersVehiclesAndMetroStations) {
    GameObject* sensorObject = CreateObject("HeroSensor", hero->gameObject());
    auto* sensor = sensorObject->AddComponent<CharacterSensor>();

    // A pedestrian on its simple controller greets; a fighting one does not.
    GameObject* npc = CreateObject("Npc");
    auto* simple = npc->AddComponent<Game::Enemy::BaseControllerNPC>();
    auto* base = npc->AddComponent<Game::Enemy::BaseNPC>();
    base->Controllers = {{Game::Enemy::BaseNPC::NPCControllerType::Simple, simple}};
    // The voice is a child of the pedestrian and carries the collider, so the sensor has to look
    // up the hierarchy to learn which controller is running.
    GameObject* voice = CreateObject("Voice", npc);
    auto* talker = voice->AddComponent<Game::Enemy::TalkingObject>();
    talker->audioSource = voice->AddComponent<Engine::AudioSource>();
    const auto hello = Engine::AudioClip::Create("hello", 4410, 1, 44100);
    // The alarm comes first in the list, so hearing hello shows that the phrase is chosen by its
    // type and not by its place.
    talker->Phrases = {{Game::Enemy::TalkingObject::PhraseType::Alarm, {Engine::AudioClip::Create("hey", 10, 1, 44100)}, 1},
                       {Game::Enemy::TalkingObject::PhraseType::Greeting, {hello}, 1}};
    auto* ear = voice->AddComponent<Engine::BoxCollider>();
    sensor->OnTriggerEnter(*ear);
    EXPECT_EQ(talker->audioSource->clip(), nullptr) << "not on its simple controller yet";
    // Listing the simple controller was not enough for a greeting: it has to be the current one,
    // which this call makes it.
    base->ChangeController(Game::Enemy::BaseNPC::NPCControllerType::Simple);
    sensor->OnTriggerEnter(*ear);
    EXPECT_EQ(talker->audioSource->clip(), hello);

    GameObject* car = CreateObject("Car");
    auto* vehicle = car->AddComponent<Game::Vehicle::DrivableVehicle>();
    // The collider sits on a child, and the vehicle is found from it through the parent.
    auto* door = CreateObject("Door", car)->AddComponent<Engine::BoxCollider>();
    sensor->OnTriggerStay(*door);
    // A stay event repeats for as long as the hero is near, so the same vehicle must not be listed
    // twice.
    sensor->OnTriggerStay(*door);
    ASSERT_EQ(hub->nearestVehicles.size(), 1u);
    EXPECT_EQ(hub->nearestVehicles[0].Get(), vehicle);
    // The same event now also fills the list of obstacles, because the hero is on his way to a
    // car.
    hero->MoveToCar = true;
    sensor->OnTriggerStay(*door);
    EXPECT_EQ(hub->vehiclesWithObstacles.size(), 1u) << "walking to a car: an obstacle";

    auto* metros = CreateWith<MetroManager>("Metro");
    GameObject* station = CreateObject("Station");
    auto* metro = station->AddComponent<Metro>();
    auto* gate = CreateObject("Gate", station)->AddComponent<Engine::BoxCollider>();
    GameObject* button = Engine::UI::DefaultControls::CreateButton(Engine::UI::DefaultControls::StandardResources());
    // Hidden at first, so it can be seen whether the sensor shows it.
    button->SetActive(false);
    hub->GetInMetroButton = button->GetComponent<Engine::UI::Button>();
    // The flying case comes first, while the button is still hidden; after a successful offer it
    // would already be showing.
    hero->defMoveState = Player::MoveState::FlyX;
    sensor->OnTriggerStay(*gate);
    EXPECT_FALSE(button->activeSelf()) << "not while flying";
    hero->defMoveState = Player::MoveState::Default;
    sensor->OnTriggerStay(*gate);
    EXPECT_TRUE(button->activeSelf());
    // The manager has to be told the station along with the button, found from the gate through
    // its parent.
    EXPECT_EQ(metros->CurrentMetro.Get(), metro);
}
