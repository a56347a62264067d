// The get-up as authored: the two clips lie the way their names say, stand up at their end and keep the body
// above the ground on the way; the wake-up template carries the ragdoll's status, the get-up controller and the
// clips' lengths; the ragdolls leave everything but their humanoid bones out of the blend.
#include "content/ContentRegistry.h"
#include "content/animation/HumanoidClips.h"
#include "content/figures/HumanoidRagdoll.h"
#include "content/templates/hero/HeroAssets.h"

#include "game/city/npc/RagdollStatus.h"
#include "game/hero/Human.h"
#include "game/hero/RagdollWakeUper.h"

#include "tests/support/TestWorld.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/HumanoidRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using Game::Enemy::RagdollStatus;

using Engine::GameObject;
using Engine::HumanBodyBones;
using Engine::Vector3;
using Game::Character::CharacterController::Human;
using Game::Character::CharacterController::RagdollWakeUper;

namespace {

// Poses ragdolls with the get-up controller and measures their bones, then compares the wake-up
// template's settings with the clips they describe. WakeUpTemplate() returns the component on the
// registered template itself, which the tests only read. GettingUp() gives that template's
// controller to a new ragdoll, and the test that asked for the ragdoll destroys it when done. The
// last test needs no animation: it walks the ragdoll templates' hierarchies and checks their tags
// against the standard bones.
class GetUpContent : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Content::RegisterAll();
    }
    static RagdollWakeUper* WakeUpTemplate() {
        return Engine::Templates::Get(Content::Hero::RagdollWakeUperName)->GetComponent<RagdollWakeUper>();
    }
    // A pedestrian ragdoll at the origin playing the get-up controller.
    Engine::Animator* GettingUp() {
        GameObject* ragdoll = Engine::Object::Instantiate(
            Engine::Templates::Get(Content::Figures::HumanoidRagdoll::kPedestrianTemplate));
        auto* animator = ragdoll->GetComponent<Engine::Animator>();
        // The controller is in place before the animator is switched on, so its states are there
        // from the first evaluation.
        animator->SetRuntimeAnimatorController(WakeUpTemplate()->WakeUpAnimController->runtimeAnimatorController());
        animator->SetEnabled(true);
        return animator;
    }
    // The lowest humanoid bone.
    static const Engine::Transform* Lowest(const Engine::Animator* animator) {
        const Engine::Transform* lowest = nullptr;
        for (const auto& bone : Engine::HumanoidRig::StandardBones()) {
            // Rows marked LastBone belong to the rig but map to no humanoid bone, so there is
            // nothing to ask the animator for.
            if (bone.humanBone == HumanBodyBones::LastBone) continue;
            const Engine::Transform* t = animator->GetBoneTransform(bone.humanBone);
            // Bones the animator does not have are skipped. On equal heights the first one found
            // stays, and the result is null only if no bone was found at all.
            if (t && (!lowest || t->position().y < lowest->position().y)) lowest = t;
        }
        return lowest;
    }
};

}  // namespace

TEST_F(GetUpContent, EachClipLiesAsItsNameSaysStandsUpAtItsEndAndStaysAboveTheGround) {
    struct Case {
        const char* state;
        const char* clip;
        float facing;  // vertical part of the hips' forward when lying
    };
    // Facing is the height part of a unit vector: 1 means the hips' forward points straight up, so
    // the body lies on its back, and -1 means it points down, so the body lies on its chest.
    for (const Case& c : {Case{"GetUpFromBack", Content::Hero::GetUpFromBackClip, 1},
                          Case{"GetUpFromChest", Content::Hero::GetUpFromChestClip, -1}}) {
        SCOPED_TRACE(c.state);
        Engine::Animator* animator = GettingUp();
        const float length = Content::Animation::HumanoidClips::Get(c.clip)->length();
        const Engine::Transform* hips = animator->GetBoneTransform(HumanBodyBones::Hips);
        const Engine::Transform* head = animator->GetBoneTransform(HumanBodyBones::Head);
        // The small slack keeps the final sample when repeated adding lands a hair past the
        // length. A clip of 2.5 s gets 51 samples; one of 2.53 s is last sampled at 2.50, so the
        // standing checks can see a pose up to 0.05 s before the end.
        for (float t = 0; t <= length + 1e-4f; t += 0.05f) {
            // Play takes the time as a fraction of the clip, hence the division. The update by
            // zero seconds then applies the pose without moving past it.
            animator->Play(c.state, 0, t / length);
            animator->Update(0.0f);
            SCOPED_TRACE(t);
            // The exact comparison holds because t starts at literal zero and only grows, so this
            // runs for the first sample alone.
            if (t == 0) {
                EXPECT_NEAR(hips->forward().y, c.facing, 0.05f) << "lying";
                EXPECT_LT(head->position().y, 0.35f);
            }
            const Engine::Transform* lowest = Lowest(animator);
            EXPECT_GT(lowest->position().y, -0.03f) << lowest->gameObject()->name() << " through the ground";
            // The ragdoll's root is at the origin, so the world z of the hips is already their
            // distance from it along that axis.
            EXPECT_LT(std::abs(hips->position().z), 0.25f) << "the hips stay over the root";
        }
        // No new pose is set after the loop, so the hips and head still hold the last sample.
        EXPECT_NEAR(hips->position().y, 0.96f, 0.03f) << "standing at the end";
        EXPECT_GT(head->position().y, 1.5f);
        EXPECT_LT(Vector3::Angle(hips->up(), Vector3::up), 5.0f);
        Engine::Destroy(animator->gameObject());
        // A frame passes after the destruction, so that the first ragdoll is gone before the next
        // case puts its own at the same spot.
        Step();
    }
}

TEST_F(GetUpContent, TheWakeUpTemplateCarriesTheStatusTheGetUpControllerAndTheClipLengths) {
    GameObject* root = Engine::Templates::Get(Content::Hero::RagdollWakeUperName);
    RagdollWakeUper* wakeUp = WakeUpTemplate();
    ASSERT_NE(wakeUp, nullptr);
    EXPECT_NE(root->GetComponent<RagdollStatus>(), nullptr) << "on the same object";
    EXPECT_TRUE(root->CompareTag("Untweakable")) << "hanging at the hips, it is no body part";
    // The ground layers are in and the ragdoll's own is out, so a ray cast from within the lying
    // body is not stopped by the body itself.
    const Engine::LayerMask mask = wakeUp->RayLayerMask;
    EXPECT_TRUE(mask.Contains(Engine::LayerMask::NameToLayer("Terrain")));
    EXPECT_TRUE(mask.Contains(Engine::LayerMask::NameToLayer("SimpleStaticObject")));
    EXPECT_FALSE(mask.Contains(Engine::LayerMask::NameToLayer("Ragdoll")));
    EXPECT_FLOAT_EQ(wakeUp->BlendTime, 0.5f);
    // The template holds the lengths as plain numbers beside the clips, so a clip that is retimed
    // without them fails here.
    EXPECT_FLOAT_EQ(wakeUp->WakeUpFromBackAnimationLength,
                    Content::Animation::HumanoidClips::Get(Content::Hero::GetUpFromBackClip)->length());
    EXPECT_FLOAT_EQ(wakeUp->WakeUpFromChestAnimLength,
                    Content::Animation::HumanoidClips::Get(Content::Hero::GetUpFromChestClip)->length());
    // Equality alone would also pass if a clip and its number were both zero; the lower bounds
    // rule that out.
    EXPECT_GT(wakeUp->WakeUpFromBackAnimationLength, 2.0f);
    EXPECT_GT(wakeUp->WakeUpFromChestAnimLength, 2.0f);

    // The bools take the animator from "Lying" into their state in the same evaluation.
    for (const char* state : {"GetUpFromBack", "GetUpFromChest"}) {
        Engine::Animator* animator = GettingUp();
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Lying"));
        // One string names both the parameter and the state, so renaming either of them alone in
        // the controller fails this check.
        animator->SetBool(state, true);
        animator->Update(0.02f);
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(state)) << state;
        Engine::Destroy(animator->gameObject());
    }

    auto* pedestrian = Engine::Templates::Get(Content::Hero::TestPedestrianName)->GetComponent<Human>();
    // The reference must be the registered template itself, not a copy of it.
    EXPECT_EQ(pedestrian->RagdollWakeUper.Get(), root) << "the test pedestrian gets up";
}

TEST_F(GetUpContent, OnlyTheRootAndTheHumanoidBonesOfARagdollAreBlended) {
    for (const char* name : {Content::Figures::HumanoidRagdoll::kPedestrianTemplate, Content::Figures::HumanoidRagdoll::kHeroTemplate}) {
        SCOPED_TRACE(name);
        GameObject* ragdoll = Engine::Templates::Get(name);
        int blended = 0;
        for (const Engine::Transform* t : ragdoll->GetComponentsInChildren<Engine::Transform>(true)) {
            // The tag marks what stays out of the blend; everything that gets past this line
            // counts as blended.
            if (t->gameObject()->CompareTag("Untweakable")) continue;
            ++blended;
            // The root is counted before it is skipped: it is blended, but the bone lookup below
            // is not meant for it.
            if (t == ragdoll->transform()) continue;
            const int bone = Engine::HumanoidRig::FindBone(t->gameObject()->name());
            // Must stop the test before the cast below: a negative index turned into size_t would
            // read far outside the bone table.
            ASSERT_GE(bone, 0) << t->gameObject()->name();
            // Being in the rig is not enough: a bone that maps to no humanoid one has to carry the
            // tag.
            EXPECT_NE(Engine::HumanoidRig::StandardBones()[static_cast<std::size_t>(bone)].humanBone, HumanBodyBones::LastBone)
                << t->gameObject()->name();
        }
        int humanoid = 0;
        for (const auto& bone : Engine::HumanoidRig::StandardBones()) humanoid += bone.humanBone != HumanBodyBones::LastBone;
        // The extra one is the root. The loop above catches parts blended by mistake, and this
        // equality catches the reverse: a single humanoid bone missing or wrongly tagged leaves
        // the count one short.
        EXPECT_EQ(blended, humanoid + 1);
    }
}
