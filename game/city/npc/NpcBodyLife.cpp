/*
 * Gives NPC bodies their small variations, in components that work independently except for the
 * civilian textures. There a living NPC draws a random texture index when enabled and, when its
 * corpse is spawned, hands index and sex to the copy, so both resolve to the same texture through
 * one shared helper. Several methods are reached by message name, so the registered strings must
 * match what clips, Invoke calls and other senders use.
 */
#include "game/city/npc/NpcBodyLife.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Messages.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/city/world/TextureManager.h"

using Game::World::TextureManager;

namespace Game::Enemy {

namespace {

// Used by the living body and the corpse alike, so the same id and sex pick from the same set.
// Without a texture manager the renderer keeps what it has.
void AssignCivilian(Engine::SkinnedMeshRenderer* renderer, int id, bool male) {
    TextureManager* textures = TextureManager::manager.Get();
    if (!textures) return;
    if (male) textures->AssignCivilianTexture(renderer, id);
    else textures->AssignFemalCivilianTexture(renderer, id);
}

}  // namespace

// ---- DeadEnemyAnimator ----

void DeadEnemyAnimator::DeclareMessages(Engine::MessageTable& table) {
    table.Add("EnableRagdoll", &DeadEnemyAnimator::EnableRagdoll);
}

void DeadEnemyAnimator::OnEnable() {
    if (disableAnim) {
        // Invoke finds the method by its name, so this string and the one in DeclareMessages have
        // to change together.
        Invoke("EnableRagdoll", 0.1f);
        return;
    }
    static constexpr float kPoses[] = {0.0f, 0.5f, 1.0f};
    // The upper bound of the integer Range is exclusive: it yields 0, 1 or 2, the valid indices of
    // kPoses.
    if (Engine::Animator* a = anim.Get()) a->SetFloat("Die", kPoses[Engine::Random::Range(0, 3)]);
}

void DeadEnemyAnimator::EnableRagdoll() {
    // A disabled animator no longer writes the bones, which leaves them to physics.
    if (Engine::Animator* a = anim.Get()) a->SetEnabled(false);
}

// ---- protestAnimIK ----

void protestAnimIK::Start() { animator = GetComponent<Engine::Animator>(); }

// Runs on the animator's IK pass. Each hand is handled separately, so one with no target stays
// with the clip while the other is held.
void protestAnimIK::OnAnimatorIK(int) {
    Engine::Animator* a = animator.Get();
    if (!a || !ikActive) return;
    const auto hold = [a](Engine::AvatarIKGoal goal, Engine::Transform* target) {
        if (!target) return;
        // Full weight replaces the clip's hand pose entirely instead of blending with it.
        a->SetIKPositionWeight(goal, 1.0f);
        a->SetIKRotationWeight(goal, 1.0f);
        a->SetIKPosition(goal, target->position());
        a->SetIKRotation(goal, target->rotation());
    };
    hold(Engine::AvatarIKGoal::RightHand, rightHandObj.Get());
    hold(Engine::AvatarIKGoal::LeftHand, leftHandObj.Get());
}

// ---- MFootSteps ----

void MFootSteps::DeclareMessages(Engine::MessageTable& table) {
    table.Add("LeftFootStepEvent", &MFootSteps::LeftFootStepEvent);
    table.Add("RightFootStepEvent", &MFootSteps::RightFootStepEvent);
}

// Both feet share one source, so a new step replaces the clip of the previous one. An empty list
// must be refused first, since there would be no valid index to draw.
void MFootSteps::PlayAudio() {
    Engine::AudioSource* source = audioSource.Get();
    if (!source || footSteps.empty()) return;
    source->SetClip(footSteps[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(footSteps.size())))]);
    source->Play();
}

// ---- CivilianTexuters ----

void CivilianTexuters::DeclareMessages(Engine::MessageTable& table) {
    table.Add("InitDeadObj", &CivilianTexuters::InitDeadObj);
}

// Runs on every enable, so a body that is switched off and on again may come back with another
// texture. The draw is kept in id because the corpse needs it later.
void CivilianTexuters::OnEnable() {
    TextureManager* textures = TextureManager::manager.Get();
    if (!textures) return;
    const auto& list = isMale ? textures->maleCivilianTexture : textures->femaleCivilianTexture;
    if (list.empty()) return;  // nothing to choose from
    id = Engine::Random::Range(0, static_cast<int>(list.size()));
    AssignCivilian(smr.Get(), id, isMale);
}

// Does nothing without a template. The search for the corpse's texture component includes inactive
// children, and a template lacking one still spawns, with its own texture.
void CivilianTexuters::InitDeadObj() {
    const Engine::GameObject* corpse = deadObj.Get();
    if (!corpse) return;
    Engine::GameObject* copy = Engine::Object::Instantiate(corpse, transform()->position(), transform()->rotation());
    if (auto* dead = copy ? copy->GetComponentInChildren<DeadCivilianTexuters>(true) : nullptr) dead->AssignTexture(id, isMale);
}

// ---- DeadCivilianTexuters ----

void DeadCivilianTexuters::AssignTexture(int textureId, bool male) { AssignCivilian(smr.Get(), textureId, male); }

}  // namespace Game::Enemy
