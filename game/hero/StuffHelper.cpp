/*
 * Maps outfit slots to the parts of a hero model and finds the model's arm bones. The slots fall
 * into two groups: body parts, which have a skinned renderer in SlotRenderer, and accessories,
 * which have an anchor transform in StuffHelper. Both lookups only read references held by the
 * component, while Awake fills the arm bones from the animator, so those are ready only after it
 * has run.
 */
#include "game/hero/StuffHelper.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Game::Character::CharacterController {

// Accessory slots such as Hat end in the default branch, so a null result can mean a slot of the
// other kind as well as a renderer that isn't set. Callers have to check for it.
Engine::SkinnedMeshRenderer* SlotRenderer::GetRenderer(SkinSlot slot) const {
    switch (slot) {
        case SkinSlot::Head: return HeadRenderer.Get();
        case SkinSlot::Face: return FaceRenderer.Get();
        case SkinSlot::Body: return BodyRenderer.Get();
        case SkinSlot::Arms: return ArmsRenderer.Get();
        case SkinSlot::Forearms: return ForearmsRenderer.Get();
        case SkinSlot::Hands: return HandsRenderer.Get();
        case SkinSlot::Thighs: return ThighsRenderer.Get();
        case SkinSlot::Shins: return ShinsRenderer.Get();
        case SkinSlot::Foots: return FootsRenderer.Get();
        case SkinSlot::ExternalBody: return ExternalBodyRenderer.Get();
        case SkinSlot::ExternalFoots: return ExternalFootsRenderer.Get();
        default: return nullptr;
    }
}

// The counterpart of GetRenderer: no slot is handled by both, so a slot that has an anchor here
// has no renderer there. A new accessory slot needs its own case, or it silently yields null.
Engine::Transform* StuffHelper::GetPlaceholder(SkinSlot slot) const {
    switch (slot) {
        case SkinSlot::Hat: return HatPlaceholder.Get();
        case SkinSlot::Glass: return GlassPlaceholder.Get();
        case SkinSlot::Mask: return MaskPlaceholder.Get();
        case SkinSlot::LeftBracelet: return LeftBraceletPlaceholder.Get();
        case SkinSlot::RightBracelet: return RightBraceletPlaceholder.Get();
        case SkinSlot::LeftHuckle: return LeftHucklePlaceholder.Get();
        case SkinSlot::RightHuckle: return RightHucklePlaceholder.Get();
        case SkinSlot::LeftPalm: return LeftPalmPlaceholder.Get();
        case SkinSlot::RightPalm: return RightPalmPlaceholder.Get();
        case SkinSlot::LeftToe: return LeftToePlaceholder.Get();
        case SkinSlot::RightToe: return RightToePlaceholder.Get();
        default: return nullptr;
    }
}

void StuffHelper::Awake() {
    const Engine::Animator* animator = GetComponent<Engine::Animator>();
    // A model without an animator keeps whatever arm references it already had; only a warning is
    // logged.
    if (!animator) {
        Engine::Log::Warning("Bones Missing For moto specific: {}", gameObject()->name());
        return;
    }
    using Bone = Engine::HumanBodyBones;
    // With an animator present, these assignments replace arm references set beforehand. The
    // skeleton's lower arm is the forearm here.
    LeftUpperArm = animator->GetBoneTransform(Bone::LeftUpperArm);
    LeftForeArm = animator->GetBoneTransform(Bone::LeftLowerArm);
    LeftHand = animator->GetBoneTransform(Bone::LeftHand);
    RightUpperArm = animator->GetBoneTransform(Bone::RightUpperArm);
    RightForeArm = animator->GetBoneTransform(Bone::RightLowerArm);
    RightHand = animator->GetBoneTransform(Bone::RightHand);
}

}  // namespace Game::Character::CharacterController
