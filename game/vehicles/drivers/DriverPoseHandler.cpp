/*
 * Keeps the reference driver's animator and lends its bone rotations to other models through
 * CopyHumanoidPose. Callers reach it through Instance, which answers from Awake until OnDestroy.
 */
#include "game/vehicles/drivers/DriverPoseHandler.h"

#include "game/vehicles/drivers/CopyHumanoidPose.h"

#include "engine/animation/HumanBodyBones.h"
#include "engine/math/Quaternion.h"

namespace Game::Vehicle {

namespace {
Engine::Ref<DriverPoseHandler> g_instance;
}

DriverPoseHandler* DriverPoseHandler::Instance() { return g_instance.Get(); }

void DriverPoseHandler::Awake() { g_instance = this; }

void DriverPoseHandler::OnDestroy() {
    // A handler that woke later may have taken the slot, and destroying the older one must not
    // clear it.
    if (g_instance.Get() == this) g_instance = nullptr;
}

void DriverPoseHandler::Start() {
    refDriverSourceAnim = refDriver.Get() ? refDriver->GetComponent<Engine::Animator>() : nullptr;
    Engine::Animator* source = refDriverSourceAnim.Get();
    driverHips = source ? source->GetBoneTransform(Engine::HumanBodyBones::Hips) : nullptr;
}

void DriverPoseHandler::setPos(Engine::GameObject* model) {
    if (!model) return;
    // Covers a call that arrives before Start has found the animator.
    if (!refDriverSourceAnim.Get() && refDriver.Get()) refDriverSourceAnim = refDriver->GetComponent<Engine::Animator>();
    CopyHumanoidPose::CopyPoseFromSourceToTarget_Legacy(refDriverSourceAnim.Get(), model->GetComponent<Engine::Animator>(), false);
    if (applyPositionOffset) model->transform()->SetPosition(model->transform()->position() + offset);
}

Engine::Transform* DriverPoseHandler::getPlayerDriverHips(const Engine::Transform* d) {
    // Pitch and roll are dropped: for d at (20, 90, 5) the reference is turned to (0, 90, 0).
    if (Engine::Transform* reference = playerRefDriver.Get(); reference && d)
        reference->SetRotation(Engine::Quaternion::Euler(0.0f, d->eulerAngles().y, 0.0f));
    return driverSpine.Get();
}

}  // namespace Game::Vehicle
