/*
 * Builds a small driving scene in code for tests that derive from the fixture. SetUp names the
 * layers, creates the managers, ground and hero, registers the input axes, and last registers the
 * car templates. TakeCar then draws a car from the pool, EnterAsHero puts the hero at its wheel,
 * and Axis feeds the controls while the test steps the world. Results are read back through the
 * public state of the managers, the events sink and the names of the clips being played. A derived
 * fixture that overrides SetUp has to call this one first, since the helpers use the pointers it
 * fills.
 */
#pragma once
// A flat "Terrain" with the managers a car meets in the play scene (pools, the hero's hub and owner, the quest
// hub with a recording sink, the point sounds with one clip per kind, the breaker), a hero stand-in, and a car
// template on the vehicle kit's layout: the body on "BigDynamic", "Collider" with the vehicle's health,
// "Source", "Points" with the centre of mass and five entry points, "Wheels" with four tires, and its
// controller and data-sheet templates.
#include "game/camera/ControlPanel.h"
#include "game/camera/ControlsPanelManager.h"
#include "game/city/npc/FactionsManager.h"
#include "game/city/world/ObjectBreaker.h"
#include "game/foundation/PoolManager.h"
#include "game/hero/Human.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/hero/PlayerManager.h"
#include "game/hero/WaterSensor.h"
#include "game/interface/hud/DangerIndicator.h"
#include "engine/ui/Text.h"
#include "game/interface/MenuPanelManager.h"
#include "game/interface/audio/PointSoundManager.h"
#include "game/quests/GameEventManager.h"
#include "game/vehicles/DrivableCar.h"
#include "game/vehicles/SteeringWheels.h"
#include "game/vehicles/VehicleSound.h"
#include "game/vehicles/VehicleSource.h"
#include "game/vehicles/VehicleSpecific.h"
#include "game/vehicles/VehicleStatus.h"
#include "game/vehicles/controllers/CarController.h"
#include "game/vehicles/controllers/SimpleWheelController.h"

#include "tests/support/TestWorld.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/WheelCollider.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace VehicleTest {

using Game::GlobalComponent::TypeOfSound;
using Game::Vehicle::DrivableCar;
using Game::Vehicle::DrivableVehicle;
using Game::Vehicle::VehicleStatus;

// The project's layer numbers.
constexpr int kWater = 4, kTerrain = 8, kSimpleStatic = 9, kComplexStatic = 10, kCharacter = 11, kBigDynamic = 14,
              kSmallDynamic = 15, kTire = 16, kBigBreakables = 31;

// The game events as they reach the quest hub.
class RecordingEvents : public Game::GlobalComponent::Qwest::IEvent {
public:
    // Each list keeps its calls in order, so a test can check how often an event came as well as
    // for which vehicle. The pointers are not owned.
    std::vector<DrivableVehicle*> gotIn, gotOut, drowning;
    void GetIntoVehicleEvent(DrivableVehicle* vehicle) override { gotIn.push_back(vehicle); }
    void GetOutVehicleEvent(DrivableVehicle* vehicle) override { gotOut.push_back(vehicle); }
    void VehicleDrawingEvent(DrivableVehicle* vehicle) override { drowning.push_back(vehicle); }
};

// The bound is inclusive: two points exactly d apart still count as near.
inline bool Near(const Engine::Vector3& a, const Engine::Vector3& b, float d = 1e-4f) {
    return Engine::Vector3::Distance(a, b) <= d;
}

// The door animator's parameters over one idle state.
inline std::shared_ptr<Engine::AnimatorController> DoorController() {
    auto controller = std::make_shared<Engine::AnimatorController>("Doors");
    controller->AddParameter("EnterInCar", Engine::AnimatorControllerParameterType::Bool);
    controller->AddParameter("LeftOpen", Engine::AnimatorControllerParameterType::Trigger);
    controller->AddParameter("RightOpen", Engine::AnimatorControllerParameterType::Trigger);
    // The layer gets a single state and no transitions, so setting the parameters cannot lead to
    // another state.
    controller->AddLayer("Base Layer").AddState("Closed");
    return controller;
}

// A silent clip of its own name: which one played tells the sound kind.
inline std::shared_ptr<Engine::AudioClip> Clip(const std::string& name, float seconds = 1.0f) {
    // The length is counted in samples at 8000 per second on one channel: 1 s gives 8000 samples
    // and the 0.2 s gear shift gives 1600.
    return Engine::AudioClip::Create(name, static_cast<int>(seconds * 8000), 1, 8000, false);
}

// WheelX and WheelZ are half distances, mirrored for the four tires. TireOffset is used twice: it
// lifts the wheel centre to 0.33 + 0.1065 = 0.4365, and doubled it is the suspension distance,
// 0.213. With the car's root at ground height the wheel's lower edge is therefore 0.1065 above the
// ground, half the suspension distance. Change it in one place and both follow.
struct CarMeasures {
    static constexpr float WheelX = 0.78f, WheelZ = 1.35f, WheelRadius = 0.33f, TireOffset = 0.1065f;
    static constexpr float Mass = 1200.0f;
    static constexpr float Drag = 0.1f;
};

// Holds the scene for one test. The raw pointers refer to objects of the world and the fixture
// deletes none of them; only the event sink and the axes are held by shared pointers.
class VehicleWorld : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        const std::pair<int, const char*> layers[] = {
            {kWater, "Water"},          {kTerrain, "Terrain"},       {kSimpleStatic, "SimpleStaticObject"},
            {kComplexStatic, "ComplexStaticObject"}, {kCharacter, "Character"}, {kBigDynamic, "BigDynamic"},
            {kSmallDynamic, "SmallDynamic"}, {kTire, "Tire"},        {kBigBreakables, "BigBreakables"}};
        // The names are bound before the scene's objects exist, so that a lookup by name gives the
        // same numbers as the constants passed to SetLayer.
        for (const auto& [number, name] : layers) Engine::LayerMask::SetLayerName(number, name);
        // Cached layer numbers are static and outlive a single test. They are cleared here, the
        // two of Human by hand to -1, so that numbers found under an earlier test's layer names
        // are not carried into this one.
        DrivableVehicle::ResetLayerNumbers();
        Game::Character::CharacterController::Human::chatacterLayerNumber = -1;
        Game::Character::CharacterController::Human::bigDynamicLayerNumber = -1;

        Engine::GameObject* managers = CreateObject("Managers");
        pools = Engine::GameObject::Create("Pools", managers->transform())->AddComponent<Game::GlobalComponent::PoolManager>();
        players = managers->AddComponent<Game::Character::CharacterController::PlayerManager>();
        hub = managers->AddComponent<Game::Character::CharacterController::PlayerInteractionsManager>();
        quests = managers->AddComponent<Game::GlobalComponent::Qwest::GameEventManager>();
        // The quest hub and the fixture share one sink, so what the hub reports can be read
        // directly from events.
        events = std::make_shared<RecordingEvents>();
        quests->Event = events;
        factions = managers->AddComponent<Game::Character::CharacterController::FactionsManager>();
        // As the scene's table has it: police officers side with the police.
        factions->NpcRelationsList.push_back({Game::Character::CharacterController::Faction::Police,
                                              Game::Character::CharacterController::Faction::Police,
                                              Game::Character::CharacterController::Relations::Friendly});
        breaker = managers->AddComponent<Game::World::ObjectBreaker>();
        danger = managers->AddComponent<Game::UI::DangerIndicator>();
        danger->Text = CreateWith<Engine::UI::Text>("DangerText");
        MakeSounds(managers);
        MakeControls();

        ground = CreateObject("Ground");
        ground->SetLayer(kTerrain);
        // The box is 1 high and centred at -0.5, so its top is at height 0, the height at which
        // TakeCar places cars by default. It reaches 300 from the origin along x and z.
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<Engine::BoxCollider>()->SetSize({600, 1, 600});

        hero = CreateObject("Hero")->AddComponent<Game::Character::CharacterController::Player>();
        hero->gameObject()->SetLayer(kCharacter);
        hero->gameObject()->SetTag("Player");
        // He starts 30 to the side of the origin, clear of a car taken at the default position.
        hero->transform()->SetPosition({-30, 0, 0});
        auto* capsule = hero->gameObject()->AddComponent<Engine::CapsuleCollider>();
        capsule->SetHeight(1.8f);
        // Half of the 1.8 height puts the capsule's bottom at the hero's own position, so height 0
        // means standing on the ground.
        capsule->SetCenter({0, 0.9f, 0});
        hero->Faction = Game::Character::CharacterController::Faction::Player;
        hero->Initialization(true);
        // Set after Initialization, so these figures are the last ones written before the test
        // starts.
        hero->Health.Setup(100, 100);
        // His driving stats as his template has them before any upgrade.
        SetDrivingStats(1.0f, 1.0f);
        players->Player = hero;

        for (const char* axis : {"Horizontal", "Vertical"}) {
            // The map keeps the very object that is registered, which lets Axis() change the value
            // the game reads without looking it up in the input manager.
            auto registered = std::make_shared<Engine::CrossPlatformInputManager::VirtualAxis>(axis);
            Engine::CrossPlatformInputManager::RegisterVirtualAxis(registered);
            axes[axis] = registered;
        }
        RegisterCarTemplates();
    }

    // The on-foot and car panels, the foot one open.
    void MakeControls() {
        Engine::GameObject* controls = CreateObject("Controls");
        // The root stays inactive while the panels and their managers are put together. It is
        // switched on at the end, when FirstOpen is set and both panels exist, so the components
        // do not start on a half-built tree.
        controls->SetActive(false);
        Game::Character::ControlPanel* foot = nullptr;
        for (auto [name, type] : {std::pair{"Foot", Game::Character::ControlsType::Character},
                                  std::pair{"Car", Game::Character::ControlsType::Car}}) {
            Engine::GameObject* panel = Engine::GameObject::Create(name, controls->transform());
            panel->AddComponent<Engine::Animator>();
            auto* added = panel->AddComponent<Game::Character::ControlPanel>();
            added->ControlsType = type;
            // The first pair in the list is the foot panel, so the order of the list decides which
            // panel becomes FirstOpen below.
            if (!foot) foot = added;
        }
        controls->AddComponent<Game::UI::MenuPanelManager>()->FirstOpen = foot->GetComponent<Engine::Animator>();
        controlPanels = controls->AddComponent<Game::Character::ControlsPanelManager>();
        controls->SetActive(true);
    }

    void MakeSounds(Engine::GameObject* managers) {
        // The template has to be registered before it is fetched by the same name two lines
        // further on. It is a bare audio source; the clips come from the table filled below.
        Engine::Templates::Register("TestPointSound", [](Engine::GameObject& root) { root.AddComponent<Engine::AudioSource>(); });
        sounds = managers->AddComponent<Game::GlobalComponent::PointSoundManager>();
        sounds->pointSound = Engine::Templates::Get("TestPointSound");
        for (auto [type, name] : std::initializer_list<std::pair<TypeOfSound, const char*>>{
                 {TypeOfSound::CarHit, "CarHit"},
                 {TypeOfSound::CarHitHuman, "CarHitHuman"},
                 {TypeOfSound::CarHitCar, "CarHitCar"},
                 {TypeOfSound::StrongCarHit, "StrongCarHit"},
                 {TypeOfSound::Explosion, "Explosion"}}) {
            Game::GlobalComponent::AudioClipConfig config;
            config.name = name;
            config.type = type;
            // The clip carries the name of its kind, so PlayingSounds returns "CarHit" for a
            // TypeOfSound::CarHit. A kind missing from this list has no clip in the table.
            config.clip = Clip(name);
            sounds->AudioClips.push_back(config);
        }
    }

    // The names of the clips playing on pooled sound objects now, oldest take first.
    std::vector<std::string> PlayingSounds() const {
        // The list is handed over as a buffer with 64 places and then cut to the number the pool
        // reports: with three sources in use, 64 entries become 3. Sources without a clip are
        // skipped, as they have no name to give.
        std::vector<Engine::AudioSource*> playing(64, nullptr);
        playing.resize(static_cast<std::size_t>(pools->GetItemInUse<Engine::AudioSource>(playing)));
        std::vector<std::string> names;
        for (Engine::AudioSource* source : playing)
            if (source->clip()) names.push_back(source->clip()->name());
        return names;
    }

    // Parts of the car template, built in the template holder; Car is the car kind.
    template <typename Car = DrivableCar>
    static void BuildCar(Engine::GameObject& root, bool withSteering) {
        using Engine::GameObject;
        // Tests can build variants through the Car parameter and withSteering. The controller,
        // parts and sounds templates are looked up by name here, so they must be registered before
        // a car is built.
        root.SetLayer(kBigDynamic);
        auto* body = root.AddComponent<Engine::RigidBody>();
        body->SetMass(CarMeasures::Mass);
        // The drag the residual wheel torque runs against at the top speed.
        body->SetDrag(CarMeasures::Drag);
        auto* car = root.AddComponent<Car>();
        car->VehicleControllerPrefab = Engine::Templates::Get("TestCarController");
        car->VehicleSpecificPrefab = Engine::Templates::Get("TestCarParts")->GetComponent<Game::Vehicle::CarSpecific>();
        car->SoundsPrefab = Engine::Templates::Get("TestCarSounds")->GetComponent<Game::Vehicle::VehicleSound>();
        car->ExitLeftMinDistance = 1.5f;
        car->ExitRightMinDistance = 1.5f;

        GameObject* collider = GameObject::Create("Collider", root.transform());
        collider->SetLayer(kBigDynamic);
        auto* shell = collider->AddComponent<Engine::BoxCollider>();
        // The solid shell spans heights 0.3 to 1.3, which leaves 0.3 free beneath it so that the
        // wheels, not the shell, meet flat ground.
        shell->SetCenter({0, 0.80f, 0});
        shell->SetSize({1.8f, 1.0f, 4.4f});
        auto* status = collider->AddComponent<VehicleStatus>();
        status->Health.Setup(1000, 1000);

        GameObject* source = GameObject::Create("Source", root.transform());
        source->SetLayer(kBigDynamic);
        auto* box = source->AddComponent<Engine::BoxCollider>();
        // This trigger encloses the shell: it spans heights 0 to 1.4 and sticks out 0.02 at each
        // side and 0.05 at each end. Being a trigger, it reports contacts without pushing
        // anything.
        box->SetCenter({0, 0.7f, 0});
        box->SetSize({1.84f, 1.4f, 4.5f});
        box->SetIsTrigger(true);
        source->AddComponent<Game::Vehicle::VehicleSource>();

        GameObject* water = GameObject::Create("WaterSensor", root.transform());
        // With a radius of 0.3 the probe covers heights 0.3 to 0.9 above the car's root.
        water->transform()->SetLocalPosition({0, 0.6f, 0});
        auto* probe = water->AddComponent<Engine::SphereCollider>();
        probe->SetRadius(0.3f);
        probe->SetIsTrigger(true);
        water->AddComponent<Game::Character::CharacterController::WaterSensor>();

        GameObject* points = GameObject::Create("Points", root.transform());
        // The holder sits 0.3 below the root, so heights given to point() end up 0.3 lower on the
        // car. The entry points at 0.3 come to ground height, and the centre of mass at 0.75 comes
        // to 0.45.
        points->transform()->SetLocalPosition({0, -0.3f, 0});
        auto point = [points](const char* name, const Engine::Vector3& at) {
            GameObject* p = GameObject::Create(name, points->transform());
            p->transform()->SetLocalPosition(at);
            return p->transform();
        };
        // Relative to the root this is (0, 0.45, 0.1), the same point the body is given at the end
        // of BuildCar. Move both together.
        car->VehiclePoints.CenterOfMass = point("COM", {0, 0.75f, 0.1f});
        // The positions are stored by index in this order, 0 for EnterLeft up to 4 for
        // DeadDriverExit, so reordering the list changes which point an index means. Negative x is
        // the left side; the shell's half width is 0.9, so these points lie outside it.
        for (auto [name, x] : {std::pair{"EnterLeft", -1.3f}, {"EnterRight", 1.3f}, {"ForcedExit", -1.6f},
                               {"Carjack", -1.05f}, {"DeadDriverExit", -1.3f}})
            car->VehiclePoints.EnterFromPositions.push_back(point(name, {x, 0.3f, -0.15f}));

        GameObject* wheels = GameObject::Create("Wheels", root.transform());
        std::vector<Engine::Ref<Engine::WheelCollider>> front;
        const char* const names[4] = {"Tire_FL", "Tire_FR", "Tire_RL", "Tire_RR"};
        for (int i = 0; i < 4; ++i) {
            GameObject* tire = GameObject::Create(names[i], wheels->transform());
            tire->SetLayer(kTire);
            // Even indices go left and the first two go to the front: index 0 is at (-0.78,
            // 0.4365, 1.35) and index 3 at (0.78, 0.4365, -1.35). The order matches the names
            // above.
            tire->transform()->SetLocalPosition({(i % 2 == 0 ? -1.0f : 1.0f) * CarMeasures::WheelX,
                                                 CarMeasures::WheelRadius + CarMeasures::TireOffset,
                                                 i < 2 ? CarMeasures::WheelZ : -CarMeasures::WheelZ});
            auto* wheel = tire->AddComponent<Engine::WheelCollider>();
            wheel->SetRadius(CarMeasures::WheelRadius);
            wheel->SetSuspensionDistance(2.0f * CarMeasures::TireOffset);
            // The pivots are numbered from 1 while the loop counts from 0, so Tire_FL holds
            // wPivot_1. The pivot is created before the wheel controller is added to the same
            // tire.
            GameObject::Create("wPivot_" + std::to_string(i + 1), tire->transform());
            tire->AddComponent<Game::Vehicle::SimpleWheelController>();
            if (i < 2) front.push_back(wheel);
        }
        // Only the front pair is handed over for steering. Without the component the car still has
        // its four wheels, but nothing here connects them to steering.
        if (withSteering) root.AddComponent<Game::Vehicle::SteeringWheels>()->Wheels = front;
        body->SetCenterOfMass({0, 0.45f, 0.1f});
    }

    // The three part templates come before "TestCar", whose builder fetches them by name.
    void RegisterCarTemplates() {
        Engine::Templates::Register("TestCarController", [](Engine::GameObject& root) {
            auto* controller = root.AddComponent<Game::Vehicle::CarController>();
            controller->EngineAudioSource = root.AddComponent<Engine::AudioSource>();
            controller->BrakeAudioSource = root.AddComponent<Engine::AudioSource>();
        });
        Engine::Templates::Register("TestCarParts", [](Engine::GameObject& root) {
            auto* parts = root.AddComponent<Game::Vehicle::CarSpecific>();
            parts->GetOutAnimationTime = 1.0f;
            // Seven clips, Gear0 to Gear6, are stored so that the index in the list equals the
            // number in the name.
            for (int gear = 0; gear <= 6; ++gear) parts->EngineSounds.push_back(Clip("Gear" + std::to_string(gear)));
            parts->GearShiftSound = Clip("GearShift", 0.2f);
            Engine::GameObject* lights = Engine::GameObject::Create("Taillights", root.transform());
            parts->Taillights.push_back(lights);
            auto* doors = root.AddComponent<Engine::Animator>();
            doors->SetRuntimeAnimatorController(DoorController());
            parts->CarAnimator = doors;
        });
        Engine::Templates::Register("TestCarSounds", [](Engine::GameObject& root) {
            root.AddComponent<Game::Vehicle::VehicleSound>()->EngineSounds.push_back(Clip("Idle"));
        });
        Engine::Templates::Register("TestCar", [](Engine::GameObject& root) { BuildCar(root, true); });
    }

    // A car from the pool, standing on the ground.
    DrivableCar* TakeCar(const Engine::Vector3& at = {0, 0, 0}, float heading = 0.0f, const char* name = "TestCar") {
        // The heading is in degrees about the vertical axis. The result is null when the pool
        // gives nothing or when the named template has no DrivableCar, so a test with its own
        // template must build it on that type.
        Engine::GameObject* taken = pools->GetFromPool(Engine::Templates::Get(name), at, Engine::Quaternion::Euler(0, heading, 0));
        return taken ? taken->GetComponent<DrivableCar>() : nullptr;
    }

    // The hero takes the wheel as his instant entry does: the vehicle is driven by him and his seat is its driver.
    void EnterAsHero(DrivableVehicle* car) {
        // The hub is updated before Drive, so code that runs inside Drive already finds the hero
        // in this vehicle. The car must not be null.
        hub->LastDrivableVehicle = car;
        hub->inVehicle = true;
        car->Drive(hero);
        // The seat is made on the first entry and reused afterwards, so a second car entered in
        // the same test gets the same driver object.
        if (!heroSeat) {
            heroSeat = CreateObject("HeroSeat")->AddComponent<Game::Enemy::DriverStatus>();
            heroSeat->Faction = Game::Character::CharacterController::Faction::Player;
            heroSeat->Initialization(true);
        }
        car->CurrentDriver = heroSeat;
        // Passing false keeps his local position instead of his place in the world, so from here
        // on his position is relative to the car and he moves along with it.
        hero->transform()->SetParent(car->transform(), false);
    }

    // The name must be one registered in SetUp, "Horizontal" or "Vertical"; the map has no axis
    // for other names.
    void Axis(const char* name, float value) { axes[name]->Update(value); }

    // The hero's top-speed and acceleration stats for driving, whatever steps he bought.
    void SetDrivingStats(float topSpeed, float acceleration) {
        using Game::Character::Stats::StatsList;
        auto& rows = hero->stats.upgradeValues;
        // Old rows for these two stats are removed first, so repeated calls leave exactly one row
        // for each and the latest values count. Rows of other stats stay as they are.
        std::erase_if(rows, [](const auto& row) {
            return row.stat == StatsList::DrivingMaxSpeed || row.stat == StatsList::CarAcceleration;
        });
        for (auto [stat, value] : {std::pair{StatsList::DrivingMaxSpeed, topSpeed}, {StatsList::CarAcceleration, acceleration}}) {
            Game::Character::CharacterController::StatsMas row;
            row.stat = stat;
            // The same value fills the whole row, which makes the result independent of the
            // upgrade step: with 1.5 each step reads 1.5.
            row.values.fill(value);
            rows.push_back(row);
        }
    }

    Game::GlobalComponent::PoolManager* pools = nullptr;
    Game::Character::CharacterController::PlayerManager* players = nullptr;
    Game::Character::CharacterController::PlayerInteractionsManager* hub = nullptr;
    Game::GlobalComponent::Qwest::GameEventManager* quests = nullptr;
    std::shared_ptr<RecordingEvents> events;
    Game::Character::CharacterController::FactionsManager* factions = nullptr;
    Game::World::ObjectBreaker* breaker = nullptr;
    Game::UI::DangerIndicator* danger = nullptr;
    Game::GlobalComponent::PointSoundManager* sounds = nullptr;
    Game::Character::ControlsPanelManager* controlPanels = nullptr;
    Engine::GameObject* ground = nullptr;
    Game::Character::CharacterController::Player* hero = nullptr;
    // Stays null until EnterAsHero has been called once.
    Game::Enemy::DriverStatus* heroSeat = nullptr;
    std::map<std::string, std::shared_ptr<Engine::CrossPlatformInputManager::VirtualAxis>> axes;
};

}  // namespace VehicleTest
