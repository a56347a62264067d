// The IK side of Animator: goals and hints set in OnAnimatorIK, the look-at and the limb solves.
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorPlayback.h"
#include "engine/animation/IKSolver.h"
#include "engine/animation/PoseEvaluator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

#include <cmath>

namespace Engine {

namespace {

constexpr HumanBodyBones kLookBones[7] = {HumanBodyBones::Spine, HumanBodyBones::Chest, HumanBodyBones::UpperChest,
                                          HumanBodyBones::Neck,  HumanBodyBones::Head,  HumanBodyBones::LeftEye,
                                          HumanBodyBones::RightEye};

struct Limb {
    HumanBodyBones upper, middle, end;
};

Limb LimbOf(AvatarIKGoal goal) {
    switch (goal) {
        case AvatarIKGoal::LeftFoot: return {HumanBodyBones::LeftUpperLeg, HumanBodyBones::LeftLowerLeg, HumanBodyBones::LeftFoot};
        case AvatarIKGoal::RightFoot: return {HumanBodyBones::RightUpperLeg, HumanBodyBones::RightLowerLeg, HumanBodyBones::RightFoot};
        case AvatarIKGoal::LeftHand: return {HumanBodyBones::LeftUpperArm, HumanBodyBones::LeftLowerArm, HumanBodyBones::LeftHand};
        case AvatarIKGoal::RightHand: break;
    }
    return {HumanBodyBones::RightUpperArm, HumanBodyBones::RightLowerArm, HumanBodyBones::RightHand};
}

int Index(AvatarIKGoal g) { return std::clamp(static_cast<int>(g), 0, 3); }
int Index(AvatarIKHint h) { return std::clamp(static_cast<int>(h), 0, 3); }
float Weight(float w) { return std::isfinite(w) ? Mathf::Clamp01(w) : 0.0f; }
bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

void Animator::SetIKPosition(AvatarIKGoal goal, const Vector3& position) {
    if (!Finite(position)) return;
    auto& g = goals_[Index(goal)];
    g.position = position;
    g.positionSet = true;
}

void Animator::SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation) {
    if (!std::isfinite(rotation.x) || !std::isfinite(rotation.y) || !std::isfinite(rotation.z) ||
        !std::isfinite(rotation.w) || Quaternion::Dot(rotation, rotation) < 1e-12f)
        return;
    auto& g = goals_[Index(goal)];
    g.rotation = rotation.normalized();
    g.rotationSet = true;
}

void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) { goals_[Index(goal)].positionWeight = Weight(weight); }
void Animator::SetIKRotationWeight(AvatarIKGoal goal, float weight) { goals_[Index(goal)].rotationWeight = Weight(weight); }
float Animator::GetIKPositionWeight(AvatarIKGoal goal) const { return goals_[Index(goal)].positionWeight; }
float Animator::GetIKRotationWeight(AvatarIKGoal goal) const { return goals_[Index(goal)].rotationWeight; }

Vector3 Animator::GetIKPosition(AvatarIKGoal goal) const {
    const auto& g = goals_[Index(goal)];
    if (g.positionSet) return g.position;
    if (Transform* end = GetBoneTransform(LimbOf(goal).end)) return end->position();
    return transform()->position();
}

Quaternion Animator::GetIKRotation(AvatarIKGoal goal) const {
    const auto& g = goals_[Index(goal)];
    if (g.rotationSet) return g.rotation;
    if (Transform* end = GetBoneTransform(LimbOf(goal).end)) return end->rotation();
    return transform()->rotation();
}

void Animator::SetIKHintPosition(AvatarIKHint hint, const Vector3& position) {
    if (Finite(position)) hints_[Index(hint)].position = position;
}
void Animator::SetIKHintPositionWeight(AvatarIKHint hint, float weight) { hints_[Index(hint)].weight = Weight(weight); }
Vector3 Animator::GetIKHintPosition(AvatarIKHint hint) const { return hints_[Index(hint)].position; }
float Animator::GetIKHintPositionWeight(AvatarIKHint hint) const { return hints_[Index(hint)].weight; }

void Animator::SetLookAtPosition(const Vector3& position) {
    if (Finite(position)) lookAt_.position = position;
}

void Animator::SetLookAtWeight(float weight, float bodyWeight, float headWeight, float eyesWeight, float clampWeight) {
    lookAt_.weight = Weight(weight);
    lookAt_.body = Weight(bodyWeight);
    lookAt_.head = Weight(headWeight);  // the game hands weights above 1; they mean "fully"
    lookAt_.eyes = Weight(eyesWeight);
    lookAt_.clamp = Weight(clampWeight);
}

void Animator::ResetIK() {
    for (auto& g : goals_) g = IKGoalState{};
    for (auto& h : hints_) h = IKHintState{};
    lookAt_ = LookAtState{};
}

void Animator::CaptureLookAxes() {
    const Vector3 forward = transform()->forward();
    for (int i = 0; i < 7; ++i) {
        Transform* bone = GetBoneTransform(kLookBones[i]);
        lookAxes_[i] = bone ? Quaternion::Inverse(bone->rotation()) * forward : Vector3::forward;
    }
}

void Animator::EngineIK() {
    if (culled_ != Culling::None || !isInitialized() || !enabled() || !isHuman()) return;
    // Feet first, so the game's IK call starts from placed feet and its own goals win.
    pose_->feet().Solve(pose_->rootDeltaPosition(), pose_->rootDeltaRotation(),
                        std::isfinite(speed_) ? lastDeltaTime_ * speed_ : 0.0f);
    const AnimatorController* def = playback_->controller();
    for (int l = 0; l < playback_->layerCount() && isInitialized(); ++l) {
        if (!def->layers()[static_cast<std::size_t>(l)].iKPass) continue;
        ResetIK();
        auto behaviours = Behaviours();
        for (const auto& ref : behaviours) {
            Behaviour* b = ref.Get();
            if (!b || !b->isActiveAndEnabled()) continue;
            try {
                b->OnAnimatorIK(l);
            } catch (const std::exception& ex) {
                Log::Error("OnAnimatorIK on '{}' threw: {}", gameObject()->name(), ex.what());
            }
        }
        ReturnScratch(std::move(behaviours));
        if (!isInitialized()) return;
        playback_->CallStateIK(l);
        SolveIK();
    }
}

void Animator::SolveIK() {
    LookAt();
    for (AvatarIKGoal g : {AvatarIKGoal::LeftFoot, AvatarIKGoal::RightFoot, AvatarIKGoal::LeftHand, AvatarIKGoal::RightHand})
        SolveLimb(g);
}

void Animator::LookAt() {
    if (lookAt_.weight <= 0.0f) return;
    Transform* head = GetBoneTransform(HumanBodyBones::Head);
    if (!head) return;
    const Vector3 target = lookAt_.position;
    // clamp 0: free; 1: no turn at all; 0.5: half the range.
    const float maxDegrees = (1.0f - lookAt_.clamp) * 180.0f;
    auto headDir = [&] { return head->rotation() * lookAxes_[4]; };
    const Vector3 startDir = headDir();
    const Quaternion full = IKSolver::ClampedFromTo(startDir, target - head->position(), maxDegrees);

    int spineCount = 0;
    for (int i = 0; i < 3; ++i)
        if (GetBoneTransform(kLookBones[i])) ++spineCount;
    if (lookAt_.body > 0.0f && spineCount > 0) {
        const Quaternion step = IKSolver::Fraction(full, lookAt_.weight * lookAt_.body / static_cast<float>(spineCount));
        for (int i = 0; i < 3; ++i)
            if (Transform* bone = GetBoneTransform(kLookBones[i])) bone->SetRotation(step * bone->rotation());
    }
    // The neck and head turn by what the clamp leaves after the body's share.
    auto left = [&] { return std::max(0.0f, maxDegrees - Vector3::Angle(startDir, headDir())); };
    if (lookAt_.head > 0.0f) {
        if (Transform* neck = GetBoneTransform(HumanBodyBones::Neck)) {
            const Quaternion r = IKSolver::ClampedFromTo(headDir(), target - head->position(), left());
            neck->SetRotation(IKSolver::Fraction(r, 0.5f * lookAt_.weight * lookAt_.head) * neck->rotation());
        }
        const Quaternion r = IKSolver::ClampedFromTo(headDir(), target - head->position(), left());
        head->SetRotation(IKSolver::Fraction(r, lookAt_.weight * lookAt_.head) * head->rotation());
    }
    if (lookAt_.eyes > 0.0f)
        for (int i = 5; i < 7; ++i)
            if (Transform* eye = GetBoneTransform(kLookBones[i])) {
                const Quaternion r = IKSolver::ClampedFromTo(eye->rotation() * lookAxes_[i], target - eye->position(), maxDegrees);
                eye->SetRotation(IKSolver::Fraction(r, lookAt_.weight * lookAt_.eyes) * eye->rotation());
            }
}

void Animator::SolveLimb(AvatarIKGoal goal) {
    const auto& g = goals_[Index(goal)];
    if (g.positionWeight <= 0.0f && g.rotationWeight <= 0.0f) return;
    const Limb limb = LimbOf(goal);
    Transform* upper = GetBoneTransform(limb.upper);
    Transform* middle = GetBoneTransform(limb.middle);
    Transform* end = GetBoneTransform(limb.end);
    if (!upper || !middle || !end) return;
    if (g.positionWeight > 0.0f && g.positionSet) {
        const auto& h = hints_[Index(goal)];  // goals and hints share their order (feet, then hands)
        IKSolver::Reach(*upper, *middle, *end, g.position, g.positionWeight, h.weight > 0.0f ? &h.position : nullptr);
    }
    if (g.rotationWeight > 0.0f && g.rotationSet)
        end->SetRotation(Quaternion::Slerp(end->rotation(), g.rotation, g.rotationWeight));
}

}  // namespace Engine
