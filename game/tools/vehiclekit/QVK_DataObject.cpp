/*
 * Turns a model into game cars by rearranging scene objects. makeTrafficMain creates a car from a
 * template, moves the model under it, rebuilds the wheels, colliders, renderer lists and points,
 * and returns the car. The order matters because steps consume the model: wheel meshes are moved
 * out before their group is destroyed. Models are read by position, child 0 as the body and child
 * 1 as the wheel group. An overriding template's wheels wait in a static reference during a build,
 * so one build must finish before another starts.
 */
#include "game/tools/vehiclekit/QVK_DataObject.h"

#include "game/foundation/Debugg.h"
#include "game/tools/vehiclekit/QVK_Extensions.h"
#include "game/tools/vehiclekit/QVK_centerPivot.h"
#include "game/vehicles/DestroyedCar.h"
#include "game/vehicles/DrivableCar.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/SteeringWheels.h"
#include "game/vehicles/VehicleSpecific.h"
#include "game/vehicles/VehicleStatus.h"
#include "game/vehicles/controllers/SimpleWheelController.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Renderer.h"

#include <array>
#include <vector>

namespace Game::Tools {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;

Engine::Ref<GameObject> QVK_DataObject::template_DrivableVehicle;
Engine::Ref<GameObject> QVK_DataObject::template_VehicleSpecific;
float QVK_DataObject::tireOffset = 0.1065f;
Vector3 QVK_DataObject::modelBottomPositionCOM;
Engine::Ref<GameObject> mainTrafficCarStruct::tempNewInstanCopy;
Engine::Ref<GameObject> mainTrafficCarStruct::tempNewWheelsCopy;

namespace {

GameObject* ChildNamed(Transform* parent, std::string_view name) {
    Transform* t = parent ? parent->Find(name) : nullptr;
    return t ? t->gameObject() : nullptr;
}

// The children from the last down to index `from`, destroyed at once.
void DestroyChildrenFrom(Transform* parent, int from) {
    // Going down keeps the remaining indices valid. With from = 1 child 0 survives; with fewer
    // children nothing happens.
    for (int i = parent->childCount() - 1; i >= from; --i) Engine::Object::DestroyImmediate(parent->GetChild(i)->gameObject());
}

std::vector<Engine::Ref<Engine::Renderer>> ActiveRenderers(GameObject* object) {
    std::vector<Engine::Ref<Engine::Renderer>> out;
    for (Engine::Renderer* r : object->GetComponentsInChildren<Engine::Renderer>(false)) out.emplace_back(r);
    return out;
}

}  // namespace

// ---- wreck

void destructionDatStruct::convertCar(GameObject* car) const {
    if (!car) return;
    QVK_Extensions::copyComponentRuvo(body_rb.Get(), car);
    std::vector<Engine::RigidBody*> wheels;
    // Child 0 holds the body and child 1 the wheels; a car with one child is treated as having no
    // wheels.
    if (car->transform()->childCount() > 1) {
        Transform* group = car->transform()->GetChild(1);
        for (int i = 0; i < group->childCount(); ++i) {
            Transform* wheel = group->GetChild(i);
            QVK_Extensions::getSingleCompOnGO<Engine::BoxCollider>(wheel);
            QVK_Extensions::copyComponentRuvo(wheel_rb.Get(), wheel->gameObject());
            // A null body is stored too, so a wheel's index still tells its side in the loop
            // below.
            wheels.push_back(wheel->GetComponent<Engine::RigidBody>());
        }
    }
    auto* wreck = QVK_Extensions::getSingleCompOnGO<Vehicle::DestroyedCar>(car->transform());
    wreck->WheelPushStrength = wheelPushStrength;
    wreck->LeftWheels.clear();
    wreck->RightWheels.clear();
    // Left wheels are the even ones (FL, RL), right the odd ones; a wheel without a body has nothing to push.
    for (std::size_t i = 0; i < wheels.size() && i < 4; ++i)
        if (wheels[i]) (i % 2 == 0 ? wreck->LeftWheels : wreck->RightWheels).emplace_back(wheels[i]);
    if (car->transform()->childCount() > 0) convertMeshes(car->transform()->GetChild(0));
}

void destructionDatStruct::convertMeshes(Transform* transform) const {
    if (!transform) return;
    // The material list keeps its length: three slots become three copies of destroyedBlackMat,
    // and an empty list becomes one.
    for (Engine::Renderer* r : transform->gameObject()->GetComponentsInChildren<Engine::Renderer>(true))
        r->SetSharedMaterials(std::vector<std::shared_ptr<Engine::Material>>(std::max<std::size_t>(1, r->sharedMaterials().size()), destroyedBlackMat));
}

// ---- traffic car templates

GameObject* mainTrafficCarStruct::getMainTrCar() const {
    return QVK_DataObject::template_DrivableVehicle.Get() ? QVK_DataObject::template_DrivableVehicle.Get() : mainTrDefaultprefab.Get();
}

GameObject* mainTrafficCarStruct::getMainTrCar_Instantiate() {
    // Removes wheels left by a build that stopped halfway, before the static references are filled
    // again.
    clearAll();
    GameObject* templateCar = getMainTrCar();
    if (!templateCar) return nullptr;
    GameObject* instance = Engine::Object::Instantiate(templateCar);
    tempNewInstanCopy = instance;
    // The default prefab is used as it is. Its wheel samples come from frontWheelRef and
    // rearWheelRef, so the stripping below is for an overriding template.
    if (!QVK_DataObject::template_DrivableVehicle.Get()) return instance;
    auto* car = instance->GetComponent<Vehicle::DrivableCar>();
    if (!car) return instance;
    if (GameObject* simple = car->SimpleModel.Get()) Engine::Object::DestroyImmediate(simple);
    car->BodyRenderers.clear();
    car->BodyMaterials.clear();
    if (GameObject* wheels = ChildNamed(instance->transform(), "Wheels")) {
        tempNewWheelsCopy = wheels;
        // The template's wheels leave the car but stay alive as samples for copyWC; orientWheels
        // then builds a new Wheels group in the car. clearWheels destroys this one.
        wheels->transform()->SetParent(nullptr, true);
        wheels->SetName(wheels->name() + "_TempWheels");
    }
    if (GameObject* collider = ChildNamed(instance->transform(), "Collider"); collider && collider->transform()->childCount() > 0)
        collider->transform()->GetChild(0)->SetParent(instance->transform(), true);
    return instance;
}

Engine::WheelCollider* mainTrafficCarStruct::frontWheelGetter() const {
    // Detached wheels take priority over the reference, and a group that is too small gives null
    // rather than falling back to it. The rear getter does the same with index 2, the first rear
    // wheel.
    if (GameObject* group = tempNewWheelsCopy.Get()) {
        if (group->transform()->childCount() < 1) return nullptr;
        return group->transform()->GetChild(0)->GetComponent<Engine::WheelCollider>();
    }
    return frontWheelRef.Get();
}

Engine::WheelCollider* mainTrafficCarStruct::rearWheelGetter() const {
    if (GameObject* group = tempNewWheelsCopy.Get()) {
        if (group->transform()->childCount() < 3) return nullptr;
        return group->transform()->GetChild(2)->GetComponent<Engine::WheelCollider>();
    }
    return rearWheelRef.Get();
}

void mainTrafficCarStruct::clearAll() {
    // Destroy first: once the reference is dropped, the detached wheels could no longer be reached
    // from here. The car instance is just forgotten, as makeTrafficMain returns it to its caller.
    clearWheels();
    tempNewInstanCopy = nullptr;
    tempNewWheelsCopy = nullptr;
}

void mainTrafficCarStruct::clearWheels() {
    if (GameObject* wheels = tempNewWheelsCopy.Get()) {
        Game::GlobalComponent::Debugg::LogRed("to be del" + wheels->name());
        Engine::Object::DestroyImmediate(wheels);
    }
}

// ---- the traffic car

GameObject* QVK_DataObject::makeTrafficMain(GameObject* model, QVK_DataObject& data, GameObject* wreck, GameObject* specificTemplate) {
    if (!model) return nullptr;
    Engine::Log::Info("{}", model->name());
    // The part before the first underscore: sedan_01 gives sedan. Without an underscore find
    // returns npos and the whole name is kept.
    const std::string base = model->name().substr(0, model->name().find('_'));
    model->SetName(base + "_simpleModel");

    mainTrafficCarStruct& settings = data.mainTrafficCar_data;
    GameObject* instance = settings.getMainTrCar_Instantiate();
    if (!instance) {
        Engine::Log::Warning("the vehicle kit has no template car");
        return nullptr;
    }
    instance->transform()->SetParent(model->transform()->parent(), true);
    instance->transform()->SetPosition(model->transform()->position());
    instance->transform()->SetEulerAngles(model->transform()->eulerAngles());
    instance->SetName(base + "_" + settings.trPrefix);
    model->transform()->SetParent(instance->transform(), true);

    if (model->transform()->childCount() > 1) orientWheels(instance->transform(), model->transform()->GetChild(1), data);
    // Runs after orientWheels, which has moved the wheel meshes out of child 1; in the other order
    // they would be destroyed with it. Child 0, the body, is kept.
    DestroyChildrenFrom(model->transform(), 1);
    GameObject* body = model->transform()->childCount() > 0 ? model->transform()->GetChild(0)->gameObject() : nullptr;
    if (body) {
        mt_setup_colliders(instance, body, settings.carColMat);
        mt_setup_body(instance->GetComponent<Vehicle::DrivableVehicle>(), body);
    }
    if (wreck)
        if (GameObject* collider = ChildNamed(instance->transform(), "Collider"))
            if (auto* status = collider->GetComponent<Vehicle::VehicleStatus>()) status->DestroyReplace = wreck;
    if (specificTemplate)
        if (auto* vehicle = instance->GetComponent<Vehicle::DrivableVehicle>())
            vehicle->VehicleSpecificPrefab = specificTemplate->GetComponent<Vehicle::VehicleSpecific>();
    if (Transform* points = instance->transform()->Find("Points")) setVPoints(points, settings);
    Engine::Log::Info("success making traffic car!");
    // The wheel samples have been copied by now and would otherwise stay in the scene.
    mainTrafficCarStruct::clearAll();
    return instance;
}

void QVK_DataObject::orientWheels(Transform* car, Transform* wheelGroup, QVK_DataObject& data) {
    if (!car || !wheelGroup) return;
    GameObject* wheels = GameObject::Create("Wheels", car);
    QVK_Extensions::posRotScaleBasic(wheels->transform());
    // Collected before the loop because SetParent below takes wheels out of the group, which would
    // shift the indices of the rest.
    std::vector<Transform*> models;
    for (int i = 0; i < wheelGroup->childCount(); ++i) models.push_back(wheelGroup->GetChild(i));

    // Names follow the child order, and the first two wheels are taken as the front pair for both
    // sample and steering. A fifth wheel is named Tire_5.
    static constexpr std::array<const char*, 4> kNames{"FL", "FR", "RL", "RR"};
    const int tireLayer = Engine::LayerMask::TryNameToLayer("Tire");
    std::vector<Engine::Ref<Engine::WheelCollider>> steering;
    for (std::size_t i = 0; i < models.size(); ++i) {
        Transform* wheel = models[i];
        const std::string name = i < kNames.size() ? kNames[i] : std::to_string(i + 1);
        GameObject* tire = GameObject::Create("Tire_" + name, wheels->transform());
        QVK_Extensions::posRotScaleBasic(tire->transform());
        if (tireLayer >= 0) tire->SetLayer(tireLayer);
        tire->transform()->SetPosition(wheel->position());
        GameObject* pivot = GameObject::Create("wPivot_" + std::to_string(i + 1), tire->transform());
        QVK_Extensions::posRotScaleBasic(pivot->transform());
        wheel->SetParent(pivot->transform(), true);

        const mainTrafficCarStruct& settings = data.mainTrafficCar_data;
        copyWC(i < 2 ? settings.frontWheelGetter() : settings.rearWheelGetter(), tire);
        if (auto* collider = tire->GetComponent<Engine::WheelCollider>()) {
            // The radius is half the height of the mesh's world bounds, so a wheel 0.66 high gets
            // 0.33. A flat or missing mesh keeps the copied radius.
            if (auto* renderer = wheel->gameObject()->GetComponentInChildren<Engine::Renderer>(true))
                if (renderer->bounds().extents().y > 0.0f) collider->SetRadius(renderer->bounds().extents().y);
            if (i < 2) steering.emplace_back(collider);
        }
        tire->AddComponent<Vehicle::SimpleWheelController>();
        // Pivot down, tire up by the same amount: the collider rises while the mesh stays where it
        // was. On an upright, unscaled car, a wheel at height 0.35 gets its tire at 0.4565 and its
        // pivot back at 0.35.
        pivot->transform()->SetLocalPosition(Vector3::up * -tireOffset);
        tire->transform()->SetPosition(tire->transform()->position() + Vector3::up * tireOffset);
    }
    if (auto* steer = car->GetComponent<Vehicle::SteeringWheels>()) steer->Wheels = steering;
}

void QVK_DataObject::mt_setup_colliders(GameObject* car, GameObject* body, const std::shared_ptr<Engine::PhysicMaterial>& material) {
    if (!car || !body) return;
    (void)QVK_centerPivot::centerPoint(body);
    GameObject* source = ChildNamed(car->transform(), "Source");
    GameObject* collider = ChildNamed(car->transform(), "Collider");
    // Old colliders are destroyed immediately, since the loop asks for the next one by
    // GetComponent and a delayed destroy would return the same one forever. The new boxes are
    // added after this, or they would be removed too.
    for (GameObject* part : {source, collider}) {
        if (!part) continue;
        part->transform()->SetPosition(modelBottomPositionCOM);
        while (Engine::Collider* old = part->GetComponent<Engine::Collider>()) Engine::Object::DestroyImmediate(old);
    }
    if (source) QVK_centerPivot::getBoxColliderOnOtherTransform(source, body);
    if (collider)
        if (Engine::BoxCollider* box = QVK_centerPivot::getBoxColliderOnOtherTransform(collider, body)) box->SetSharedMaterial(material);
}

void QVK_DataObject::mt_setup_body(Vehicle::DrivableVehicle* vehicle, GameObject* body) {
    if (!vehicle || !body) return;
    vehicle->SimpleModel = body;
    vehicle->BodyRenderers.clear();
    for (Engine::Renderer* r : body->GetComponentsInChildren<Engine::Renderer>(true)) vehicle->BodyRenderers.emplace_back(r);
    vehicle->BodyMaterials.clear();
    // One material is kept, from the renderer that findFirstBFS returns; with no renderer the list
    // stays empty.
    if (auto* first = QVK_Extensions::findFirstBFS<Engine::Renderer>(body)) vehicle->BodyMaterials = {first->sharedMaterial()};
}

void QVK_DataObject::setVPoints(Transform* points, const mainTrafficCarStruct& settings) {
    if (!points) return;
    setLocalY(points, -0.3f);
    // COM, if present, is one of these children, so its height is set here and then replaced below
    // by a world position. Moving the points or running this loop afterwards would shift it.
    for (int i = 0; i < points->childCount(); ++i) setLocalY(points->GetChild(i), settings.pointsOffset);
    if (Transform* com = points->Find("COM")) com->SetPosition(modelBottomPositionCOM + settings.comOffset);
}

void QVK_DataObject::setLocalY(Transform* transform, float y) {
    if (!transform) return;
    Vector3 p = transform->localPosition();
    p.y = y;
    transform->SetLocalPosition(p);
}

void QVK_DataObject::copyWC(const Engine::WheelCollider* templateCollider, GameObject* target) {
    QVK_Extensions::copyComponent(templateCollider, target);
}

// ---- specific cars

Vehicle::CarSpecific* QVK_DataObject::overridedTemplateVehicleSpec() {
    GameObject* spec = template_VehicleSpecific.Get();
    // Null both when no template is set and when it has no CarSpecific, so callers test one
    // result.
    return spec ? spec->GetComponent<Vehicle::CarSpecific>() : nullptr;
}

void QVK_DataObject::makeThisSpecific_optimized(GameObject* model, GameObject* specificCar, Transform* door, GameObject* doorTemplate) {
    if (!model || !specificCar) return;
    const std::string name = model->name();
    model->SetName(name + "_Model");
    model->transform()->SetParent(specificCar->transform(), true);
    auto* car = specificCar->GetComponent<Vehicle::CarSpecific>();
    if (!car) return;
    car->NameStr = name;
    car->BodyRenderers = ActiveRenderers(model);

    Engine::Renderer* renderer = door ? door->gameObject()->GetComponentInChildren<Engine::Renderer>(true) : nullptr;
    if (doorTemplate && renderer) {
        GameObject* hinge = QVK_Extensions::cloneIndependent(doorTemplate);
        // The hinge sits under the renderer for a moment so that posRotScaleBasic works in the
        // renderer's space. It then moves to the door's parent, which must happen before the
        // renderer is hung under the hinge, or each would be the other's parent.
        hinge->transform()->SetParent(renderer->transform(), false);
        QVK_Extensions::posRotScaleBasic(hinge->transform());
        Transform* doorParent = door->parent();
        hinge->transform()->SetParent(doorParent, true);
        hinge->transform()->SetAsFirstSibling();
        hinge->transform()->SetLocalScale(Vector3::one);
        renderer->transform()->SetParent(hinge->transform(), true);
        // The hinge was made first sibling, so it survives with the renderer now below it.
        // Everything else under the door's parent is destroyed, including the old door object if
        // the renderer was on a child.
        if (doorParent) DestroyChildrenFrom(doorParent, 1);
        car->CarAnimator = hinge->GetComponent<Engine::Animator>();
    }
    if (Vehicle::CarSpecific* sounds = overridedTemplateVehicleSpec()) car->EngineSounds = sounds->EngineSounds;
    Engine::Log::Info("succcess specific car");
}

GameObject* QVK_DataObject::makeThisSpecific_depr(GameObject* model, GameObject* specificTemplate, const std::string& prefix) {
    if (!model || !specificTemplate) return nullptr;
    // The work is done on a copy, so the model passed in keeps its name, children and place.
    GameObject* copy = QVK_Extensions::cloneGo(model);
    copy->SetName(model->name() + "_Model");
    DestroyChildrenFrom(copy->transform(), 1);
    GameObject* car = Engine::Object::Instantiate(specificTemplate, model->transform()->position(), model->transform()->rotation());
    car->transform()->SetParent(model->transform()->parent(), true);
    car->SetName(model->name() + "_" + prefix);
    copy->transform()->SetParent(car->transform(), true);
    auto* spec = car->GetComponent<Vehicle::CarSpecific>();
    if (!spec) return car;
    spec->NameStr = model->name();
    spec->BodyRenderers = ActiveRenderers(copy);
    if (Transform* door = QVK_Extensions::FindChildRecursiveContainsZ(copy->transform(), "door")) {
        GameObject* pivot = QVK_Extensions::cloneEmpty(door->gameObject());
        pivot->SetName("door_pivot");
        door->SetParent(pivot->transform(), true);
        spec->vehicleDoorSetting.setDefaultDoor(pivot->transform());
    }
    return car;
}

void QVK_DataObject::forOneWheel(Transform* car, Transform* wheel) {
    if (!car || !wheel) return;
    Engine::Renderer* widest = nullptr;
    // Picks the renderer longest along world z; on a tie the first one stays.
    for (Engine::Renderer* r : wheel->gameObject()->GetComponentsInChildren<Engine::Renderer>(true))
        if (!widest || r->bounds().size().z > widest->bounds().size().z) widest = r;
    auto* collider = wheel->GetComponent<Engine::WheelCollider>();
    if (!widest || !collider) return;
    // World bounds are divided by the car's own scale: a half height of 0.7 on a car scaled by 2
    // gives 0.35. A result of zero or below leaves the collider as it was.
    const float radius = widest->bounds().extents().y / car->localScale().y;
    if (radius > 0.0f) collider->SetRadius(radius);
}

}  // namespace Game::Tools
