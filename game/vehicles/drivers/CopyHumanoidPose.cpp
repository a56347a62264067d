/*
 * Transfers a pose between two humanoid rigs in two ways: bone by bone through each animator's
 * humanoid map, or as a whole through a pair of pose handlers that read and write muscle values.
 * The bone loops skip a bone that either rig lacks, so rigs with different optional bones can
 * still be paired. Apart from RUVO, which throws and logs, the copies return quietly when an
 * animator is missing or not humanoid. The instance copies take their models from sourceModel and
 * targetModel, while the static one gets both as arguments and touches no component state.
 */
#include "game/vehicles/drivers/CopyHumanoidPose.h"

#include "engine/animation/HumanPoseHandler.h"
#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"

#include <algorithm>
#include <array>

namespace Game::Vehicle {

namespace {

using Engine::HumanBodyBones;

Engine::Transform* Bone(const Engine::Animator* a, int id) { return a->GetBoneTransform(static_cast<HumanBodyBones>(id)); }

// A world rotation is correct only if the bone's ancestors are already posed, because turning a
// parent later turns its children too. A local rotation does not depend on that order.
void CopyRotation(const Engine::Transform* from, Engine::Transform* to, bool global) {
    if (global) {
        to->SetRotation(from->rotation());
    } else {
        to->SetLocalRotation(from->localRotation());
    }
}

// Every humanoid bone after its humanoid parent: the upper chest (54) right after the chest, so that a world
// rotation set on it does not turn the neck, head and arms copied before.
const std::array<int, Engine::kHumanBoneCount>& ParentFirstOrder() {
    // Built once, on the first call. The upper chest is skipped at its own id and inserted after
    // the chest, so the array is filled exactly, with no gap or repeat: with the chest at 8 the
    // order runs 7, 8, 54, 9, 10.
    static const std::array<int, Engine::kHumanBoneCount> order = [] {
        std::array<int, Engine::kHumanBoneCount> o{};
        int n = 0;
        for (int id = 0; id < Engine::kHumanBoneCount; ++id) {
            if (id == static_cast<int>(HumanBodyBones::UpperChest)) continue;
            o[static_cast<std::size_t>(n++)] = id;
            if (id == static_cast<int>(HumanBodyBones::Chest)) o[static_cast<std::size_t>(n++)] = static_cast<int>(HumanBodyBones::UpperChest);
        }
        return o;
    }();
    return order;
}

}  // namespace

void CopyHumanoidPose::DeclareMessages(Engine::MessageTable& m) { m.Add("RUVO", &CopyHumanoidPose::RUVO); }

void CopyHumanoidPose::CopyPoseFromSourceToTarget_Legacy(const Engine::Animator* source, Engine::Animator* target,
                                                         bool globalRot) {
    if (!Humanoid(source) || !Humanoid(target)) return;
    for (int id : ParentFirstOrder()) {
        const Engine::Transform* from = Bone(source, id);
        Engine::Transform* to = Bone(target, id);
        if (from && to) CopyRotation(from, to, globalRot);
    }
}

// A missing model is thrown as an error so that it ends in the same log line as a failure in the
// handlers. The write to the target comes last, after both handlers exist and the pose has been
// read.
void CopyHumanoidPose::RUVO() {
    try {
        Engine::Animator* source = sourceModel.Get();
        Engine::Animator* target = targetModel.Get();
        if (!source || !target) throw Engine::Error("source or target model not set");
        Engine::HumanPoseHandler reader(source->avatar(), source->transform());
        Engine::Log::Info("Source Pose Handler Initialized: {}", reader.ToString());
        Engine::HumanPoseHandler writer(target->avatar(), target->transform());
        Engine::Log::Info("Target Pose Handler Initialized: {}", writer.ToString());
        Engine::HumanPose pose;
        reader.GetHumanPose(pose);
        writer.SetHumanPose(pose);
    } catch (const std::exception& error) {
        Engine::Log::Error("Error setting humanoid pose: {}", error.what());
    }
}

void CopyHumanoidPose::CopyPoseFromSourceToTarget() {
    const Engine::Animator* source = sourceModel.Get();
    Engine::Animator* target = targetModel.Get();
    if (!Humanoid(source) || !Humanoid(target)) return;
    // Plain id order is enough here because only local values are written. The scale affects
    // positions alone: with rigScaler 2, a bone at local (0, 0.5, 0) lands at (0, 1, 0) with its
    // rotation unchanged.
    for (int id = 0; id < Engine::kHumanBoneCount; ++id) {
        const Engine::Transform* from = Bone(source, id);
        Engine::Transform* to = Bone(target, id);
        if (from && to) to->SetLocalPositionAndRotation(from->localPosition() * rigScaler, from->localRotation());
    }
}

void CopyHumanoidPose::CopyPoseFromSourceToTarget2(bool globalRot) {
    const Engine::Animator* source = sourceModel.Get();
    Engine::Animator* target = targetModel.Get();
    if (!Humanoid(source) || !Humanoid(target)) return;
    // The default of 10 copies ids 0 to 9. A negative value copies nothing, and one above the bone
    // count stops at the last bone.
    const int last = std::clamp(lastBone, 0, Engine::kHumanBoneCount);
    for (int id = 0; id < last; ++id) {
        // The id is recorded even when a rig lacks the bone, and direct calls keep appending to
        // the list.
        sourceBones.push_back(static_cast<HumanBodyBones>(id));
        const Engine::Transform* from = Bone(source, id);
        Engine::Transform* to = Bone(target, id);
        Engine::Log::Debug("{}", from ? from->name() : std::string("none"));
        Engine::Log::Debug("{}", to ? to->name() : std::string("none"));
        Engine::Log::Debug("==========");
        if (from && to) CopyRotation(from, to, globalRot);
    }
}

void CopyHumanoidPose::CopyPoseFromSourceToTarget3() {
    const Engine::Animator* source = sourceModel.Get();
    Engine::Animator* target = targetModel.Get();
    if (!Humanoid(source) || !Humanoid(target)) return;
    Engine::HumanPoseHandler reader(source->avatar(), source->transform());
    Engine::HumanPoseHandler writer(target->avatar(), target->transform());
    Engine::HumanPose pose;
    reader.GetHumanPose(pose);
    writer.SetHumanPose(pose);
    // SetPositionAndRotation works in world space, so the target's root leaves its own place for
    // the pose's body position.
    target->transform()->SetPositionAndRotation(pose.bodyPosition, pose.bodyRotation);
}

void CopyHumanoidPose::CopyPoseFromSourceToTarget4() {
    const Engine::Animator* source = sourceModel.Get();
    Engine::Animator* target = targetModel.Get();
    if (!Humanoid(source) || !Humanoid(target)) return;
    // Whatever was set in the two root fields is overwritten, and a hips bone that is not found
    // leaves its field null.
    sourceRoot = Bone(source, 0);
    targetRoot = Bone(target, 0);
    if (!sourceRoot.Get() || !targetRoot.Get()) return;
    Engine::HumanPoseHandler reader(source->avatar(), sourceRoot.Get());
    Engine::HumanPoseHandler writer(target->avatar(), targetRoot.Get());
    Engine::HumanPose pose;
    reader.GetHumanPose(pose);
    writer.SetHumanPose(pose);
}

void CopyHumanoidPose::legacyMethod() {
    // Clearing first makes sourceBones hold the ids of this one run.
    refreshBonesList();
    CopyPoseFromSourceToTarget2(globalRotation);
}

void CopyHumanoidPose::Update1() {
    Engine::Animator* source = sourceModel.Get();
    if (!Humanoid(source)) return;
    Engine::HumanPoseHandler handler(source->avatar(), source->transform());
    Engine::HumanPose pose;
    handler.GetHumanPose(pose);
    // The size test lets a pose with fewer than two muscles through without reading past its end.
    for (std::size_t i = 0; i < pose.muscles.size() && i < 2; ++i) pose.muscles[i] = 0.0f;
    // The pose goes back to the same model it was read from, so the source itself changes here.
    handler.SetHumanPose(pose);
    if (Engine::Animator* moved = animator.Get()) moved->transform()->SetPositionAndRotation(pose.bodyPosition, pose.bodyRotation);
}

// Gives the position of the first match, or -1 when the bone is not in the list. Pointers are
// compared, not names.
int CopyHumanoidPose::GetBoneIndex(const Engine::Transform* bone, const std::vector<Engine::Transform*>& list) {
    const auto it = std::find(list.begin(), list.end(), bone);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

}  // namespace Game::Vehicle
