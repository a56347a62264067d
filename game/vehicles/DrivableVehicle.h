#pragma once
// The root component of every vehicle the hero or an NPC can drive. It owns the main body, the entry and exit
// geometry, the paint, collision damage and sounds, the water checks, the navigation obstacle put on vehicles
// the hero walks to, and the periodic check that sends a vehicle left outside the streamed area back to its
// pool. It does not steer: Drive takes a pooled driving controller and attaches it; GetOut takes it apart.
// Whoever drives a car (that controller, an autopilot, a traffic driver) moves it through ApplyDrive, the one
// drive law, which stops the push at MaxSpeed and scales it by Acceleration.
//
// Vehicles are pooled: the pool activates a copy (enable: brakes and the water check) and calls Init (health,
// centre of mass, paint, water sensor); every return runs the before-return callbacks (the health revives),
// deactivates it and calls DeInit.
#include "game/city/npc/DriverStatus.h"
#include "game/foundation/IInitable.h"
#include "game/foundation/SlowUpdateProc.h"
#include "game/vehicles/CarDrive.h"
#include "game/vehicles/VehicleType.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <vector>

namespace Game::Character::CharacterController {
class Player;
class WaterSensor;
}  // namespace Game::Character::CharacterController
namespace Engine {
class NavMeshObstacle;
}

namespace Game::Vehicle {

class DummyDriver;
class VehicleController;
class VehicleSound;
class VehicleSource;
class VehicleSpecific;
class VehicleStatus;

enum class VehicleDoor { LeftDoor = 0, RightDoor = 1 };

class DrivableVehicle : public Engine::Behaviour, public Game::GlobalComponent::IInitable {
    ENGINE_COMPONENT(DrivableVehicle)
public:
    // The marker points of the vehicle, filled in the editor.
    class VehiclePointsContainer {
    public:
        Engine::Ref<Engine::Transform> CenterOfMass;
        Engine::Ref<Engine::Transform> TrafficDriverPosition;
        // 0 and 1 the two sides (the hero's entry and exit); the NPC driver also uses 2 (forced get-out) and 4
        // (dead driver).
        std::vector<Engine::Ref<Engine::Transform>> EnterFromPositions;
        Engine::Ref<Engine::Transform> JumpOutPosition;
    };

    static constexpr float MaxSpeedToEnter = 20.0f;
    static constexpr float MagicConstant = 0.083f;
    static constexpr float BrakeTorqueOnStart = 10.0f;
    static constexpr float relativeSpeedForStrongHit = 30.0f;
    static constexpr float relativeSpeedForHitSmallDynamic = 7.0f;
    static constexpr float WaterCheckPeriod = 0.5f;
    static constexpr float RemovalCheckPeriod = 10.0f;
    static constexpr float BreakablesScanRadius = 5.0f;

    bool adPlayedForV = false;
    // A car of the car-physics package: the creation set-up is skipped.
    bool IsRccCar = false;
    bool isPoliceCar = false;
    // The main body; the body on the vehicle's own object when unset.
    Engine::Ref<Engine::RigidBody> mrb;
    bool playerDriving = false;
    int flagPD = 0;
    bool IsRoadSideCar = false;
    Engine::Ref<Engine::GameObject> VehicleSubstrateColider;
    Engine::Ref<Engine::GameObject> Wheels;
    Engine::Ref<Engine::GameObject> VehicleControllerPrefab;
    Engine::Ref<VehicleSpecific> VehicleSpecificPrefab;
    Engine::Ref<Engine::GameObject> VehicleRccPrefab;
    Engine::Ref<VehicleSound> SoundsPrefab;
    Engine::Ref<Engine::GameObject> SimpleModel;
    std::vector<Engine::Ref<Engine::Renderer>> BodyRenderers;
    bool multiMatRendersPaint = false;
    std::vector<std::shared_ptr<Engine::Material>> BodyMaterials;
    bool Tuning = false;
    bool OnGround = false;
    float Acceleration = 1.0f;
    float MaxSpeed = 100.0f;
    float DamagePerSpeed = 10.0f;
    float SpeedForImpact = 7.0f;
    bool DamagingFromCollision = true;
    VehiclePointsContainer VehiclePoints;
    Engine::Ref<Game::Character::CharacterController::WaterSensor> WaterSensor;
    float MaxAcceptableWaterHigh = 0.8f;
    float ToSitPositionLerpTic = 0.15f;
    Engine::Ref<Game::Enemy::DriverStatus> CurrentDriver;
    bool AnimateGetInOut = false;
    bool DeepInWater = false;
    Engine::Ref<Game::Vehicle::DummyDriver> DummyDriver;
    int bodyMaterialIndex = -1;
    Engine::Ref<Engine::NavMeshObstacle> obstacle;
    Engine::Ref<Engine::BoxCollider> boxSource;
    Game::GlobalComponent::SlowUpdateProc verySlowUpdateProc;
    float waterDepth = -1000.0f;
    float hitTimer = 1.0f;
    bool isTransformer = false;
    Engine::Ref<VehicleSource> vehicleSource;
    Engine::Ref<VehicleController> controller;
    float ExitRightMinDistance = 0.0f;
    float ExitLeftMinDistance = 0.0f;
    float ExitUpMinDistance = 3.0f;
    Engine::Ref<VehicleController> oldController;
    Engine::Ref<VehicleStatus> vehStatus;
    Engine::Ref<Engine::RigidBody> mainRigidbody;

    // Layer numbers shared by every vehicle, looked up by name while still 0 (the default layer stays 0).
    static int terrainLayerNumber() { return terrainLayerNumber_; }
    static void SetTerrainLayerNumber(int layer) { terrainLayerNumber_ = layer; }
    static int chatacterLayerNumber() { return chatacterLayerNumber_; }
    static void SetChatacterLayerNumber(int layer) { chatacterLayerNumber_ = layer; }
    static int staticObjectLayerNumber() { return staticObjectLayerNumber_; }
    static void SetStaticObjectLayerNumber(int layer) { staticObjectLayerNumber_ = layer; }
    static int smallDynamicLayerNumber() { return smallDynamicLayerNumber_; }
    static void SetSmallDynamicLayerNumber(int layer) { smallDynamicLayerNumber_ = layer; }
    static int complexStaticObjectLayerNumber() { return complexStaticObjectLayerNumber_; }
    static void SetComplexStaticObjectLayerNumber(int layer) { complexStaticObjectLayerNumber_ = layer; }
    static int bigDynamicLayerNumber() { return bigDynamicLayerNumber_; }
    static void SetBigDynamicLayerNumber(int layer) { bigDynamicLayerNumber_ = layer; }
    static int defaultLayerNumber() { return defaultLayerNumber_; }
    static void SetDefaultLayerNumber(int layer) { defaultLayerNumber_ = layer; }
    // "BigBreakables": -10 until looked up; its one-bit mask, empty until then.
    static inline int bBreakableLayerNumber = -10;
    static inline int bbLayerMask = 0;
    // Forgets the looked-up layers (the layer table changed).
    static void ResetLayerNumbers();

    // Queries.
    Engine::RigidBody* MainRigidbody();
    VehicleStatus* GetVehicleStatus();
    VehicleSource* GetVehicleSource() const;
    // Forward speed in km/h (negative when reversing).
    float Speed();
    bool DriverIsVulnerable();
    // The pooled controller attached while the hero drives, or null.
    VehicleController* Controller() const;

    // Virtual operations.
    // IInitable: every take from the pool.
    void Init() override;
    // IInitable: every return to the pool.
    void DeInit() override;
    virtual VehicleType GetVehicleType() { return VehicleType::Car; }
    virtual bool HasExitAnimation() { return true; }
    virtual bool HasEnterAnimation() { return true; }
    virtual bool IsControlsPlayerAnimations() { return false; }
    virtual void ApplyStabilization(float force) { (void)force; }
    virtual void OnDriverStatusDamageEvent(float damage, Game::Character::CharacterController::HitEntity* owner) {
        (void)damage;
        (void)owner;
    }
    virtual void CheckLocationOnGround() { OnGround = true; }
    virtual void SetDummyDriver(Game::Vehicle::DummyDriver* driver);
    virtual bool IsAbleToEnter();
    virtual bool PointOnTheLeft(const Engine::Vector3& point);
    virtual void ConstraintsSetup(bool isin) { (void)isin; }
    virtual void Drive(Game::Character::CharacterController::Player* driver);
    virtual void SteerStabilization(float steer) { (void)steer; }
    virtual void GetOut();
    virtual bool AddObstacle();
    virtual void RemoveObstacle();
    virtual void StopVehicle();
    virtual void OnCollisionSpecific(const Engine::Collision& collision) { (void)collision; }
    virtual void OpenVehicleDoor(VehicleDoor door, bool isGettingIn) {
        (void)door;
        (void)isGettingIn;
    }
    virtual Engine::Vector3 GetExitPosition(bool toLeft);
    // True when the driver cannot get out on the left; offset is then where to put him instead.
    virtual bool IsDoorBlockedOffset(int blockedLayerMask, Engine::Transform* driver, Engine::Vector3& offset,
                                     bool horizontalCheckOnly);

    // Commands.
    // One step of the car's drive law with a driver's inputs and numbers: the push, the wheels' torques and
    // angles and the yaw torque up to this car's top speed, then the driver's anti-roll help.
    void ApplyDrive(const CarDrive::Input& input, const CarDrive::Forces& forces, float step);
    void ResetDriver();
    void DestroyVehicle();
    void ApplyCenterOfMass(Engine::Transform* newCenterOfMass);
    void CalculateInertiaTensor();
    void ChangeBodyColor(const std::vector<Engine::Ref<Engine::Renderer>>& renderers);
    void ChangeBodyColorMulti(const std::vector<Engine::Ref<Engine::Renderer>>& renderers);
    std::shared_ptr<Engine::Material> GetBodyMaterial();
    void randomizePaintJob();
    void ChangeSubstrate(bool isSubstrate);
    void exitVehicle_R();
    // The removal check, every 10 s.
    void VerySlowUpdate();
    // The collision sound.
    void Effects(const Engine::Collision& collision);
    // The collision sound rules of every vehicle, also the package car's: hitTimer limits the small-object
    // sounds, particles (when set) shows the contact particles.
    static void CollisionSound(const Engine::Collision& collision, float& hitTimer, VehicleController* particles);
    // Hands each body on "BigBreakables" within 5 m of the point to the breaker.
    static void PopulateBreakablesAround(const Engine::Vector3& point);

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    // The contact handler: sounds, collision damage, breakables, the kind's own step.
    void OnCollisionEnter(const Engine::Collision& collision) override;

protected:
    Engine::Routine CheckingIsOnWater();
    void DrowningDummyDriver();
    void ScanBreakables();
    // The creation set-up ran (it is skipped for package cars).
    bool created() const { return created_; }

    // The signed impact speed: the relative velocity along the first contact's normal (0 without contacts).
    static float ImpactSpeed(const Engine::Collision& collision);
    // Looks up the class-wide layer numbers still unknown.
    static void LookUpLayers();

private:
    static void PaintRenderer(Engine::Renderer& renderer, const std::shared_ptr<Engine::Material>& material,
                              bool shared);
    void HitStatus(VehicleStatus* status, float damage, const Engine::Vector3& point, const Engine::Vector3& hitVector);

    static inline int terrainLayerNumber_ = 0;
    static inline int chatacterLayerNumber_ = 0;
    static inline int staticObjectLayerNumber_ = 0;
    static inline int smallDynamicLayerNumber_ = 0;
    static inline int complexStaticObjectLayerNumber_ = 0;
    static inline int bigDynamicLayerNumber_ = 0;
    static inline int defaultLayerNumber_ = 0;

    bool created_ = false;
    // The drive law on this vehicle's main body, set up at the first drive.
    CarDrive drive_;
};

}  // namespace Game::Vehicle
