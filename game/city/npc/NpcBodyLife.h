#pragma once
// Small pieces of life on NPC bodies: a random death pose, hands held towards two targets, footstep sounds, and
// the civilian body textures a corpse shares with the living NPC.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace Engine {
class Animator;
class AudioClip;
class AudioSource;
class MessageTable;
class SkinnedMeshRenderer;
}  // namespace Engine

namespace Game::Enemy {

// A corpse's pose: "Die" at 0, 0.5 or 1 with equal chance, or the animator switched off 0.1 s in so the ragdoll's
// physics holds the body.
class DeadEnemyAnimator : public Engine::Behaviour {
    ENGINE_COMPONENT(DeadEnemyAnimator)
public:
    Engine::Ref<Engine::Animator> anim;
    bool disableAnim = false;

    static void DeclareMessages(Engine::MessageTable& table);
    void OnEnable() override;
    void EnableRagdoll();
};

class protestAnimIK : public Engine::Behaviour {
    ENGINE_COMPONENT(protestAnimIK)
public:
    Engine::Ref<Engine::Animator> animator;
    bool ikActive = false;
    Engine::Ref<Engine::Transform> rightHandObj, leftHandObj;

    void Start() override;
    void OnAnimatorIK(int layerIndex) override;
};

class MFootSteps : public Engine::Behaviour {
    ENGINE_COMPONENT(MFootSteps)
public:
    Engine::Ref<Engine::AudioSource> audioSource;
    std::vector<std::shared_ptr<Engine::AudioClip>> footSteps;

    static void DeclareMessages(Engine::MessageTable& table);
    void LeftFootStepEvent() { PlayAudio(); }
    void RightFootStepEvent() { PlayAudio(); }
    void PlayAudio();
};

class CivilianTexuters : public Engine::Behaviour {
    ENGINE_COMPONENT(CivilianTexuters)
public:
    Engine::Ref<Engine::SkinnedMeshRenderer> smr;
    int id = 0;
    Engine::Ref<Engine::GameObject> deadObj;  // template of the corpse
    bool isMale = true;

    static void DeclareMessages(Engine::MessageTable& table);
    void OnEnable() override;
    // A corpse in the same texture, where the NPC stands.
    void InitDeadObj();
};

class DeadCivilianTexuters : public Engine::Behaviour {
    ENGINE_COMPONENT(DeadCivilianTexuters)
public:
    Engine::Ref<Engine::SkinnedMeshRenderer> smr;
    void AssignTexture(int textureId, bool male);
};

}  // namespace Game::Enemy
