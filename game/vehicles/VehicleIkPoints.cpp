/*
 * Feeds a motorcycle's pose points to the hero's animator. registerIKS finds the hero through the
 * interactions hub and passes the points to setIKData, which stores them. OnAnimatorIK then
 * applies the limb goals and LateUpdate pins the hips, each behind its own flag. The reposition
 * methods and updateHintPositions read the same stored fields, so setIKData has to come first.
 */
#include "game/vehicles/VehicleIkPoints.h"

#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/vehicles/Moto_IK_Points.h"

#include "engine/core/GameObject.h"

using Game::Character::CharacterController::PlayerInteractionsManager;

namespace Game::Vehicle {

void Moto_IK_Points::DeclareMessages(Engine::MessageTable& m) { m.Add("registerIKS", &Moto_IK_Points::registerIKS); }

// Does nothing, and does not try again, when the hub, the hero or his VehicleIkPoints is absent.
void Moto_IK_Points::registerIKS() {
    PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance();
    Game::Character::CharacterController::Player* hero = hub ? hub->Player() : nullptr;
    if (auto* points = hero ? hero->GetComponent<VehicleIkPoints>() : nullptr) points->setIKData(*this);
}

// The four-argument overload leaves locEulerAngles as it was, so the rotation is set here.
void VehicleIkPoints::setIKData(const Moto_IK_Points& obj) {
    setIKData(obj.ikArray, obj.seatPosition.Get(), obj.driveLayerWeight, obj.repositionChar);
    locEulerAngles = obj.driverRotAngles;
}

void VehicleIkPoints::setIKData(const std::vector<IKData_V>& ikArray, Engine::Transform* seatPos, float dLayerWeight,
                                bool repChar) {
    // The list is copied, but its entries still refer to the model's transforms, which may go
    // away; hence the null checks on pointT.
    IKArray = ikArray;
    hipRefPosition = seatPos;
    driveLayerWeight = dLayerWeight;
    repositionCharacter = repChar;
}

void VehicleIkPoints::LateUpdate() {
    Engine::Transform* seat = hipRefPosition.Get();
    Engine::Transform* hip = hips.Get();
    if (followHipBone && seat && hip) hip->SetPosition(seat->position());
}

void VehicleIkPoints::OnAnimatorIK(int layerIndex) {
    (void)layerIndex;
    Engine::Animator* a = animator.Get();
    if (!followIK || !a) return;
    for (const IKData_V& entry : IKArray) {
        const Engine::Transform* point = entry.pointT.Get();
        // Skipped before the weights are touched, so a limb without a point keeps the weights it
        // had.
        if (!point) continue;
        a->SetIKPositionWeight(entry.goal, entry.posWeight);
        a->SetIKRotationWeight(entry.goal, entry.rotWeight);
        a->SetIKPosition(entry.goal, point->position());
        a->SetIKRotation(entry.goal, point->rotation());
    }
}

void VehicleIkPoints::updateHintPositions() {
    Engine::Animator* a = animator.Get();
    if (!a) return;
    for (const IKData_V& entry : IKArray) {
        const Engine::Transform* point = entry.pointT.Get();
        if (!point) continue;
        // Knees and elbows follow their feet and hands, in the goals' order.
        const auto hint = static_cast<Engine::AvatarIKHint>(static_cast<int>(entry.goal));
        a->SetIKHintPosition(hint, point->position());
        a->SetIKHintPositionWeight(hint, 1.0f);
    }
}

void VehicleIkPoints::repositionPlayerPos() {
    Engine::Transform* t = transform();
    if (repositionCharacter) {
        if (Engine::Transform* seat = hipRefPosition.Get()) t->SetPosition(seat->position());
        // Subtracted as a world vector, without rotation: a seat at height 1.0 and an offset of
        // 0.9 put the hero's origin at 0.1.
        if (Engine::Transform* offset = hipOffset.Get()) t->SetPosition(t->position() - offset->localPosition());
    }
    t->SetLocalEulerAngles(locEulerAngles);
}

void VehicleIkPoints::repositionPlayerPos_toHips() {
    Engine::Transform* t = transform();
    if (repositionCharacter) {
        if (Engine::Transform* seat = hipRefPosition.Get()) t->SetPosition(seat->position());
    } else {
        // Only the sideways axis is zeroed, in the parent's space; height and the place along the
        // seat stay.
        Engine::Vector3 local = t->localPosition();
        local.x = 0.0f;
        t->SetLocalPosition(local);
    }
    t->SetLocalEulerAngles(locEulerAngles);
}

}  // namespace Game::Vehicle
