#pragma once
// The data assets that describe an NPC's attacks: damage range and modifiers, and for an animated attack its
// clip, the delay to the blow, the animator clip slot the clip plays in and the animator conditions.
#include "game/combat/attacks/AnimatorControllerParameter.h"
#include "game/combat/attacks/AttackModifierCollection.h"

#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {
class AnimationClip;
class Animator;
class AudioClip;
class GameObject;
}  // namespace Engine

namespace Vorbek::AttaskSystem {

class AttackData : public Engine::DataAsset {
public:
    float m_MinDamage = 0.0f;
    float m_MaxDamage = 0.0f;
    AttackModifierCollection m_ModifierCollection;

    // Drawn anew on each read: uniform in [m_MinDamage, m_MaxDamage], and the modifier roll.
    float Damage() const;
    std::vector<AttackModifier*> Modifiers();
};

class AnimatedAttackData : public AttackData {
public:
    std::shared_ptr<Engine::AnimationClip> m_AttackClip;
    // Seconds from the start of the attack to the blow.
    float m_AttackDelay = 0.0f;
    // The animator's clip slot that the attack clip replaces.
    std::string m_OverrideName;
    // Applied when the attack starts, every frame while it is selected, and after each resolved blow and
    // when it is stopped.
    std::vector<AnimatorControllerParameter> m_EnterConditions;
    std::vector<AnimatorControllerParameter> m_StayConditions;
    std::vector<AnimatorControllerParameter> m_ExitConditions;
    // Carried for the editor; nothing reads them.
    float m_NormalizeDelay = 0.0f;
    std::vector<Engine::AnimatorClipInfo> clipInfos;

    const std::shared_ptr<Engine::AnimationClip>& Clip() const { return m_AttackClip; }
    float Delay() const { return m_AttackDelay; }
    float NormalizeDelay() const { return m_NormalizeDelay; }
    const std::string& OverrideName() const { return m_OverrideName; }
    // The clip's length in seconds; 0 without a clip.
    float Length() const;

    virtual void EnterConditions(Engine::Animator* animator);
    virtual void StayConditions(Engine::Animator* animator);
    virtual void ExitCondition(Engine::Animator* animator);

protected:
    static void Apply(const std::vector<AnimatorControllerParameter>& conditions, Engine::Animator* animator);
};

// An animated attack made with a weapon in hand; the weapon template is carried, nothing creates it yet.
class WeaponAnimatedAttackData : public AnimatedAttackData {
public:
    Engine::Ref<Engine::GameObject> m_WeaponPrefab;
    std::unordered_map<Engine::Ref<Engine::Animator>, Engine::Ref<Engine::GameObject>> CreatedWeapon;
};

// A weapon's look and sound for attacks; nothing in the game reads it yet.
class WeaponData : public Engine::DataAsset {
public:
    Engine::Ref<Engine::GameObject> m_ModelPrefab;
    std::shared_ptr<Engine::AudioClip> m_SoundAttack;
    Engine::Ref<Engine::GameObject> m_Tracer;
    float m_ScatterAngle = 0.0f;

    Engine::GameObject* ModelPrefab() const { return m_ModelPrefab.Get(); }
    const std::shared_ptr<Engine::AudioClip>& SoundAttack() const { return m_SoundAttack; }
    Engine::GameObject* Tracer() const { return m_Tracer.Get(); }
    float ScatterAngle() const { return m_ScatterAngle; }
};

}  // namespace Vorbek::AttaskSystem
