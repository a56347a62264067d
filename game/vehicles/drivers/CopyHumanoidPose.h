#pragma once
// Copies a pose from one humanoid model to another. The static copy (bone rotations through both animators'
// humanoid maps) poses seated drivers at play; the instance operations copy between the two models set on the
// component and serve authoring: the whole pose in muscle space, bone by bone with positions, or the first
// bones only.
#include "engine/animation/Animator.h"
#include "engine/animation/HumanBodyBones.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <vector>

namespace Game::Vehicle {

class CopyHumanoidPose : public Engine::Behaviour {
    ENGINE_COMPONENT(CopyHumanoidPose)
public:
    Engine::Ref<Engine::Animator> sourceModel;
    Engine::Ref<Engine::Animator> targetModel;
    Engine::Ref<Engine::Transform> sourceRoot;
    Engine::Ref<Engine::Transform> targetRoot;
    std::vector<Engine::HumanBodyBones> sourceBones;
    std::vector<Engine::HumanBodyBones> targetBones;
    float rigScaler = 1.0f;
    int lastBone = 10;
    bool globalRotation = false;
    Engine::Ref<Engine::Animator> animator;

    // Every humanoid bone both resolve takes the source's rotation (world or local); positions stay. Nothing
    // when either has no humanoid avatar.
    static void CopyPoseFromSourceToTarget_Legacy(const Engine::Animator* source, Engine::Animator* target, bool globalRot);

    // The whole pose in muscle space; errors are logged, never thrown.
    void RUVO();
    // Every bone both have: local position (times rigScaler) and local rotation.
    void CopyPoseFromSourceToTarget();
    // Bones 0 to lastBone - 1: rotations, each id added to sourceBones.
    void CopyPoseFromSourceToTarget2(bool globalRot);
    // The muscle-space pose, with the target root put at the pose's body position and rotation.
    void CopyPoseFromSourceToTarget3();
    // The muscle-space pose read at the source's hips and written at the target's hips.
    void CopyPoseFromSourceToTarget4();
    void legacyMethod();
    void refreshBonesList() {
        sourceBones.clear();
        targetBones.clear();
    }
    // Zeroes the source's first two muscles and moves `animator`'s object to the pose's body.
    void Update1();
    static int GetBoneIndex(const Engine::Transform* bone, const std::vector<Engine::Transform*>& list);

    static void DeclareMessages(Engine::MessageTable& m);

private:
    static bool Humanoid(const Engine::Animator* a) { return a && a->isHuman(); }
};

}  // namespace Game::Vehicle
