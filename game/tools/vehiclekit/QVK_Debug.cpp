/*
 * Finds a model's wheel group, takes measurements from its tires and renderers, and applies the
 * repair commands. A gizmo pass drives the measuring, while the menu entries reach the repairs by
 * name through the message table. The wheel steps share one stored group reference and return
 * early while it is unset, so the lookup has to come before them.
 */
#include "game/tools/vehiclekit/QVK_Debug.h"

#include "game/tools/vehiclekit/QVK_Extensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"

#include <cmath>
#include <vector>

namespace Game::Tools {

void QVK_Debug::OnDrawGizmos() {
    const Engine::Vector3 scale = transform()->localScale();
    // Squared length is compared, so 1e-10 here means a change of about 1e-5 in scale; anything
    // smaller counts as unchanged.
    if ((scale - locScale).sqrMagnitude() >= 9.99999944e-11f) {
        locScale = scale;
        findWheels();
        DebugWheelBase();
        DebugCarDimensions();
    }
    // Retried on each pass until both the collider reference and the wheel group are set, because
    // the flag is raised only after those checks.
    if (!copiedWheelColliders) copyWheelsCol();
}

void QVK_Debug::findWheels() {
    for (const char* name : {"Wheels", "wheels", "WHEELS"}) {
        // Tested before each spelling, since the break below leaves only the inner loop. A group
        // that is already set is kept.
        if (wheels.Get()) return;
        // A direct child only.
        for (int i = 0; i < transform()->childCount(); ++i)
            if (transform()->GetChild(i)->gameObject()->name() == name) {
                wheels = transform()->GetChild(i);
                break;
            }
    }
}

void QVK_Debug::DebugWheelBase() {
    Engine::Transform* group = wheels.Get();
    if (!group) return;
    if (!frontTire.Get() && group->childCount() > 0) frontTire = group->GetChild(0);
    // Children 0 and 2 are the front and rear wheel of the same side, so the distance has no track
    // width in it. With fewer than three children and no rear tire set, the old figures stay.
    if (!rearTire.Get() && group->childCount() > 2) rearTire = group->GetChild(2);
    if (!frontTire.Get() || !rearTire.Get()) return;
    wheelBaseDist = Engine::Vector3::Distance(frontTire->position(), rearTire->position());
    // Extents are half sizes, so half the height serves as the radius: a mesh 0.64 high gives
    // 0.32.
    if (auto* mesh = frontTire->gameObject()->GetComponentInChildren<Engine::MeshRenderer>(true)) wheelRadius = mesh->bounds().extents().y;
}

void QVK_Debug::DebugCarDimensions() {
    if (!dimRend.Get()) dimRend = QVK_Extensions::findFirstBFS<Engine::Renderer>(gameObject());
    Engine::Renderer* r = dimRend.Get();
    if (!r) return;
    // Doubled because extents run from the centre to a face: 0.9 gives a width of 1.8.
    carWidth = 2.0f * r->bounds().extents().x;
    carLength = 2.0f * r->bounds().extents().z;
}

void QVK_Debug::copyWheelsCol() {
    Engine::Transform* group = wheels.Get();
    if (!WC.Get() || !group) return;
    // Starts at 1, so the first wheel keeps its collider.
    for (int i = 1; i < group->childCount(); ++i)
        if (auto* collider = group->GetChild(i)->GetComponent<Engine::WheelCollider>()) Engine::Object::DestroyImmediate(collider);
    copiedWheelColliders = true;
    Engine::Log::Info("success!");
}

void QVK_Debug::OnValidate123() {
    Engine::Log::Info("loc scale changed!");
    if (!wheels.Get())
        if (Engine::Transform* found = transform()->Find("Wheels")) wheels = found;
    DebugWheelBase();
}

void QVK_Debug::changeBodyLayer(int layer) {
    if (transform()->childCount() == 0) return;
    Engine::Transform* body = transform()->GetChild(0);
    body->gameObject()->SetLayer(layer);
    // Reaches the body and its direct children; deeper objects keep their layer.
    for (int i = 0; i < body->childCount(); ++i) body->GetChild(i)->gameObject()->SetLayer(layer);
}

void QVK_Debug::changeBodyLayerCM() {
    Engine::Log::Info("changeBodyLayer");
    changeBodyLayer(13);
}

void QVK_Debug::replaceWheelsWithFirstOne() {
    Engine::Transform* group = wheels.Get();
    if (!group || group->childCount() == 0) return;
    Engine::GameObject* first = group->GetChild(0)->gameObject();
    for (int i = 1; i < group->childCount(); ++i) {
        Engine::Transform* old = group->GetChild(i);
        Engine::GameObject* copy = Engine::Object::Instantiate(first, old->position(), old->rotation());
        // Keeps the world pose just taken from the old wheel while attaching the copy to the
        // group.
        copy->transform()->SetParent(group, true);
        // The copy takes the old wheel's slot before that wheel is destroyed, so the group returns
        // to its former count and the FL, FR, RL, RR order that other steps index by still holds.
        copy->transform()->SetSiblingIndex(i);
        copy->SetName(old->gameObject()->name());
        Engine::Object::DestroyImmediate(old->gameObject());
    }
    Engine::Log::Info("DONE BOSS");
}

void QVK_Debug::rotateRightWheels() {
    Engine::Transform* group = wheels.Get();
    if (!group) return;
    for (int i = 1; i < group->childCount(); i += 2) {
        Engine::Transform* wheel = group->GetChild(i);
        const Engine::Vector3 e = wheel->localEulerAngles();
        // Half a turn about the vertical axis: 90 becomes 270, and a second run gives 450, the
        // same heading as 90. Running the command twice therefore undoes it.
        wheel->SetLocalEulerAngles({e.x, std::fmod(e.y, 360.0f) + 180.0f, e.z});
    }
    Engine::Log::Info("DONE BOSS");
}

void QVK_Debug::DeclareMessages(Engine::MessageTable& m) {
    m.Add("findWheels", &QVK_Debug::findWheels);
    m.Add("DebugWheelBase", &QVK_Debug::DebugWheelBase);
    m.Add("DebugCarDimensions", &QVK_Debug::DebugCarDimensions);
    m.Add("copyWheelsCol", &QVK_Debug::copyWheelsCol);
    m.Add("OnValidate123", &QVK_Debug::OnValidate123);
    m.Add("changeBodyLayerCM", &QVK_Debug::changeBodyLayerCM);
    m.Add("replaceWheelsWithFirstOne", &QVK_Debug::replaceWheelsWithFirstOne);
    m.Add("rotateRightWheels", &QVK_Debug::rotateRightWheels);
}

void QVK_Debug::DeclareInspector(Engine::InspectorTable& t) {
    t.Field("wheelBaseDist", &QVK_Debug::wheelBaseDist);
    t.Field("wheelRadius", &QVK_Debug::wheelRadius);
    t.Field("carLength", &QVK_Debug::carLength);
    t.Field("carWidth", &QVK_Debug::carWidth);
    t.Field("copiedWheelColliders", &QVK_Debug::copiedWheelColliders);
    // The second argument has to match a name registered in DeclareMessages; the first is just the
    // label.
    t.ContextMenu("Change Body Layer", "changeBodyLayerCM");
    t.ContextMenu("findWheels", "findWheels");
    t.ContextMenu("copyWheelsCol", "copyWheelsCol");
    t.ContextMenu("replaceWheelsWithFirstOne", "replaceWheelsWithFirstOne");
    t.ContextMenu("rotateRightWheels", "rotateRightWheels");
}

}  // namespace Game::Tools

using Game::Tools::QVK_Debug;
ENGINE_INSPECTOR(QVK_Debug)
