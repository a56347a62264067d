#pragma once
// On the hero: while he rides a motorcycle his hips follow the seat point and his hands and feet reach for the
// handlebar and pegs through the animator's inverse kinematics. The points come from the motorcycle model's
// Moto_IK_Points when the driving controller attaches the model; the hero's animation controller switches the
// effect on and off (followIK, followHipBone, the riding layer's weight).
#include "engine/animation/Animator.h"
#include "engine/animation/HumanBodyBones.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace Game::Vehicle {

class Moto_IK_Points;

// One limb goal: the limb, the point it reaches for and the weights.
struct IKData_V {
    Engine::AvatarIKGoal goal = Engine::AvatarIKGoal::LeftFoot;
    Engine::Ref<Engine::Transform> pointT;
    float posWeight = 0.0f;
    float rotWeight = 0.0f;
};

class VehicleIkPoints : public Engine::Behaviour {
    ENGINE_COMPONENT(VehicleIkPoints)
public:
    // The animator layer that holds the riding pose.
    static constexpr int DriveLayer = 3;

    Engine::Ref<Engine::Animator> animator;
    std::vector<IKData_V> IKArray;
    Engine::Ref<Engine::Transform> hips;
    Engine::Ref<Engine::Transform> hipRefPosition;
    bool followIK = false;
    bool followHipBone = false;
    Engine::Ref<Engine::Transform> hipOffset;
    float driveLayerWeight = 0.0f;
    bool repositionCharacter = false;
    Engine::Vector3 locEulerAngles;

    void setIKData(const Moto_IK_Points& obj);
    void setIKData(const std::vector<IKData_V>& ikArray, Engine::Transform* seatPos, float dLayerWeight, bool repChar);
    // The hero onto the seat point, less the hip offset's local position; turned to locEulerAngles.
    void repositionPlayerPos();
    // The hero onto the seat point (or only centred across the seat); turned to locEulerAngles.
    void repositionPlayerPos_toHips();
    // Each limb's bend hint at its goal point.
    void updateHintPositions();

    void LateUpdate() override;
    void OnAnimatorIK(int layerIndex) override;
};

}  // namespace Game::Vehicle
