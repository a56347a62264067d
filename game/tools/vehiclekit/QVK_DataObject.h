#pragma once
// The vehicle kit: its settings (an editor asset) and the assembly that turns a pivoted car model (body as child
// 0, a wheel group FL, FR, RL, RR as child 1) into a traffic car on a template, a specific car, or a wreck.
// The kit runs only when a designer asks for it; the game only uses what it made, as templates.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <string>

namespace Engine {
class Material;
class PhysicMaterial;
class RigidBody;
class WheelCollider;
}  // namespace Engine
namespace Game::Vehicle {
class DrivableVehicle;
class VehicleSpecific;
class CarSpecific;
}  // namespace Game::Vehicle

namespace Game::Tools {

// Wreck settings.
struct destructionDatStruct {
    std::shared_ptr<Engine::Material> destroyedBlackMat;
    Engine::Ref<Engine::RigidBody> body_rb;
    Engine::Ref<Engine::RigidBody> wheel_rb;
    float wheelPushStrength = 10.0f;

    // Body and loose wheels with rigid bodies (as far as the copier copies), a DestroyedCar pushing wheels 0, 2
    // to the left and 1, 3 to the right, and every material slot of the body burnt.
    void convertCar(Engine::GameObject* car) const;
    void convertMeshes(Engine::Transform* transform) const;
};

// Specific-car settings.
struct specificCarStruct {
    std::string prefix;
    Engine::Ref<Engine::GameObject> specificCarPrefab;
    Engine::Ref<Engine::GameObject> animDoorPrefab;
};

// Traffic-car settings.
struct mainTrafficCarStruct {
    Engine::Ref<Engine::WheelCollider> frontWheelRef;
    Engine::Ref<Engine::WheelCollider> rearWheelRef;
    Engine::Ref<Engine::GameObject> mainTrDefaultprefab;
    std::string trPrefix;
    int colliderLayer1 = 0;
    int colliderLayer2 = 0;
    std::shared_ptr<Engine::PhysicMaterial> carColMat;
    float pointsOffset = 0.0f;
    Engine::Vector3 comOffset;

    // Set only inside a traffic-car assembly: the template instance, and its detached wheel group.
    static Engine::Ref<Engine::GameObject> tempNewInstanCopy;
    static Engine::Ref<Engine::GameObject> tempNewWheelsCopy;

    Engine::GameObject* getMainTrCar_Instantiate();
    Engine::GameObject* getMainTrCar() const;
    Engine::WheelCollider* frontWheelGetter() const;
    Engine::WheelCollider* rearWheelGetter() const;
    static void clearAll();
    static void clearWheels();
};

class QVK_DataObject : public Engine::Behaviour {
    ENGINE_COMPONENT(QVK_DataObject)
public:
    static Engine::Ref<Engine::GameObject> template_DrivableVehicle;
    static Engine::Ref<Engine::GameObject> template_VehicleSpecific;
    static float tireOffset;
    static Engine::Vector3 modelBottomPositionCOM;

    destructionDatStruct destruction_data;
    specificCarStruct specificCar_data;
    mainTrafficCarStruct mainTrafficCar_data;

    static Engine::GameObject* makeTrafficMain(Engine::GameObject* model, QVK_DataObject& data, Engine::GameObject* wreck,
                                               Engine::GameObject* specificTemplate);
    static void orientWheels(Engine::Transform* car, Engine::Transform* wheelGroup, QVK_DataObject& data);
    static void mt_setup_colliders(Engine::GameObject* car, Engine::GameObject* body, const std::shared_ptr<Engine::PhysicMaterial>& material);
    static void mt_setup_body(Vehicle::DrivableVehicle* vehicle, Engine::GameObject* body);
    static void setVPoints(Engine::Transform* points, const mainTrafficCarStruct& settings);
    static void setLocalY(Engine::Transform* transform, float y);
    static void clearTrafficGarbage() { mainTrafficCarStruct::clearAll(); }

    static void makeThisSpecific_optimized(Engine::GameObject* model, Engine::GameObject* specificCar, Engine::Transform* door,
                                           Engine::GameObject* doorTemplate);
    static Engine::GameObject* makeThisSpecific_depr(Engine::GameObject* model, Engine::GameObject* specificTemplate, const std::string& prefix);
    static Vehicle::CarSpecific* overridedTemplateVehicleSpec();
    static void forOneWheel(Engine::Transform* car, Engine::Transform* wheel);
    // Copies the template wheel collider with its settings onto the tire, where an editor copier is installed.
    static void copyWC(const Engine::WheelCollider* templateCollider, Engine::GameObject* target);
    static void abc() {}
    static void debugFunc() {}
    static void overrideEngineSounds() {}
};

}  // namespace Game::Tools
