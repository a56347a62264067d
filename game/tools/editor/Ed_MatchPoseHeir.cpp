/*
 * Copies local transforms from source to target in one of two ways. Start123 descends the target's
 * hierarchy and pairs children by name, while MatPose_Animator pairs bones through the animators,
 * so bone names may differ. Both do nothing when either transform is missing.
 */
#include "game/tools/editor/Ed_MatchPoseHeir.h"

#include "engine/animation/Animator.h"
#include "engine/animation/HumanBodyBones.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Game::Tools {

namespace {
// Works in local space, so each copy is independent of whether the parent has been posed yet.
void CopyLocalPose(const Engine::Transform& from, Engine::Transform& to, bool scale) {
    to.SetLocalPosition(from.localPosition());
    to.SetLocalRotation(from.localRotation());
    if (scale) to.SetLocalScale(from.localScale());
}
}  // namespace

void Ed_MatchPoseHeir::Start123() { CopyTransformRecurse(source.Get(), target.Get()); }

// The model's tree leads the walk: a child without a namesake under the ideal keeps its pose, and
// so does everything below it. Ideal children that the model lacks are ignored.
void Ed_MatchPoseHeir::CopyTransformRecurse(Engine::Transform* ideal, Engine::Transform* model) {
    if (!ideal || !model) return;
    CopyLocalPose(*ideal, *model, true);
    for (int i = 0; i < model->childCount(); ++i) {
        Engine::Transform* child = model->GetChild(i);
        if (Engine::Transform* match = ideal->Find(child->gameObject()->name())) CopyTransformRecurse(match, child);
    }
}

void Ed_MatchPoseHeir::MatPose_Animator() { CopyTransform_POSE(source.Get(), target.Get()); }

void Ed_MatchPoseHeir::CopyTransform_POSE(Engine::Transform* ideal, Engine::Transform* model) {
    if (!ideal || !model) return;
    // Done before the animators are looked up, so with one of them missing the root is still
    // matched, scale included.
    CopyLocalPose(*ideal, *model, true);
    auto* idealAnimator = ideal->GetComponent<Engine::Animator>();
    auto* modelAnimator = model->GetComponent<Engine::Animator>();
    if (!idealAnimator || !modelAnimator) return;
    // The body bones: hips, legs, feet, spine, chest, neck, head, shoulders, arms and hands.
    for (int bone = 0; bone <= static_cast<int>(Engine::HumanBodyBones::RightHand); ++bone) {
        // Logs the index and bone name, then the two matched objects, to show which bones a rig
        // lacks.
        Engine::Log::Info("boneIndex{} :{}", bone, Engine::HumanTrait::BoneName(bone));
        Engine::Transform* from = idealAnimator->GetBoneTransform(static_cast<Engine::HumanBodyBones>(bone));
        Engine::Transform* to = modelAnimator->GetBoneTransform(static_cast<Engine::HumanBodyBones>(bone));
        Engine::Log::Info("{} {}", from ? from->gameObject()->name() : "none", to ? to->gameObject()->name() : "none");
        // A bone missing on either side is skipped; scale is left out so the model's bones keep
        // their own.
        if (from && to) CopyLocalPose(*from, *to, false);
    }
}

void Ed_MatchPoseHeir::DeclareMessages(Engine::MessageTable& m) {
    m.Add("Start123", &Ed_MatchPoseHeir::Start123);
    m.Add("MatPose_Animator", &Ed_MatchPoseHeir::MatPose_Animator);
}

// The second string of each entry must match a name registered in DeclareMessages.
void Ed_MatchPoseHeir::DeclareInspector(Engine::InspectorTable& t) {
    t.ContextMenu("Match Pose", "Start123");
    t.ContextMenu("Match Pose by animator", "MatPose_Animator");
}

}  // namespace Game::Tools

using Game::Tools::Ed_MatchPoseHeir;
ENGINE_INSPECTOR(Ed_MatchPoseHeir)
