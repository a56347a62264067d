/*
 * Defines the melee attacks of NPCs as data assets and a brawler template that uses them. Register
 * stores two damage modifiers, three attacks that refer to those modifiers, and the brawler.
 * BuildBrawler then connects the parts: the animator goes to the attack behaviour, which also gets
 * the three attacks, and the attack behaviour and the hit entity go to the NPC behaviour.
 */
#include "content/templates/combat/NpcAttacks.h"

#include "content/ProjectSettings.h"
#include "content/animation/HumanoidClips.h"
#include "content/figures/HumanoidFigure.h"

#include "game/city/ai/NPCBehaviour.h"
#include "game/combat/attacks/AnimatedAttackBehaviour.h"
#include "game/combat/attacks/AttackData.h"
#include "game/combat/attacks/AttackModifier.h"
#include "game/hero/damage/HitEntity.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/DataAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"

using Game::Character::CharacterController::HitEntity;

namespace Content::Combat {

namespace {

using Vorbek::AttaskSystem::AnimatedAttackData;
using Vorbek::AttaskSystem::AnimatorControllerParameter;
using Vorbek::AttaskSystem::AttackModifier;
using Vorbek::AttaskSystem::SurvivalAttackModifier;
using Vorbek::AttaskSystem::WaveAttackModifier;

struct AttackSheet {
    float minDamage, maxDamage;
    const char* clip;
    float delay;  // seconds from the start of the clip to the blow
    int type;     // the fighter animator's "AttackType"
};

void Fill(AnimatedAttackData& data, const AttackSheet& sheet) {
    data.m_MinDamage = sheet.minDamage;
    data.m_MaxDamage = sheet.maxDamage;
    data.m_AttackClip = Animation::HumanoidClips::Get(sheet.clip);
    data.m_AttackDelay = sheet.delay;
    data.m_OverrideName = NpcAttacks::kAttackSlot;
    // AttackType tells the animator which attack is meant, so it is listed ahead of the trigger
    // that starts it.
    data.m_EnterConditions = {AnimatorControllerParameter::Int("AttackType", sheet.type),
                              AnimatorControllerParameter::Bool("Attacking", true),
                              AnimatorControllerParameter::Trigger("Attack")};
    // Held on while the attack stays selected, so the looping clip goes on from blow to blow.
    data.m_StayConditions = {AnimatorControllerParameter::Bool("Attacking", true)};
    // AttackType is left as it was; the next attack's enter conditions overwrite it.
    data.m_ExitConditions = {AnimatorControllerParameter::Bool("Attacking", false)};
    // Both growth modifiers ride on every blow; each reads 1 outside its arena mode.
    for (const char* modifier : {NpcAttacks::kWaveModifier, NpcAttacks::kSurvivalModifier}) {
        data.m_ModifierCollection.m_modifierProbabilities.emplace_back(Engine::DataAssets::Get<AttackModifier>(modifier),
                                                                       100.0f);
    }
}

// The sheet is captured by value, so the filler does not depend on the caller's temporary.
void RegisterAttack(const char* name, AttackSheet sheet) {
    Engine::DataAssets::Register<AnimatedAttackData>(name, [sheet](AnimatedAttackData& data) { Fill(data, sheet); });
}

void BuildBrawler(Engine::GameObject& root) {
    root.SetLayer(ProjectSettings::Layer("Character"));
    Engine::GameObject* model = Engine::GameObject::Create("Model", root.transform());
    Figures::HumanoidFigure::Build(*model, Figures::FigureLooks::Gang(1));
    // The Animator comes from the figure build above, so the model must be built before this line.
    auto* animator = model->GetComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(NpcAttacks::FighterController());

    Figures::HumanoidFigure::AddUprightBody(root, 75.0f);

    auto* status = root.AddComponent<HitEntity>();
    status->Faction = Game::Character::CharacterController::Faction::Gang;
    status->Health.Setup(150.0f, 150.0f);

    auto* attacker = root.AddComponent<Vorbek::AttaskSystem::AnimatedAttackBehaviour>();
    attacker->m_Animator = animator;
    attacker->m_Attacks = {Engine::DataAssets::Get<AnimatedAttackData>(NpcAttacks::kPunch),
                           Engine::DataAssets::Get<AnimatedAttackData>(NpcAttacks::kKick),
                           Engine::DataAssets::Get<AnimatedAttackData>(NpcAttacks::kHeavySwing)};

    auto* npc = root.AddComponent<Vorbek::AI::NPC::NPCBehaviour>();
    npc->m_Attacker = attacker;
    npc->HitEntity = status;
}

}  // namespace

// Loaded at the first call and then shared by all brawlers. Should a load return null, the next
// call tries again.
std::shared_ptr<Engine::AnimatorController> NpcAttacks::FighterController() {
    static std::shared_ptr<Engine::AnimatorController> controller;
    if (!controller) controller = Animation::HumanoidClips::LoadController(kFighterController);
    return controller;
}

void NpcAttacks::Register() {
    // By wave number: a gentle rise over the first ten waves, then a straight line on from its end.
    Engine::DataAssets::Register<WaveAttackModifier>(kWaveModifier, [](WaveAttackModifier& m) {
        m.MultiplayCurve = Engine::AnimationCurve({{0, 1.0f}, {5, 1.5f}, {10, 2.2f}});
        // Evens out the slopes at every key, so growth does not change abruptly at wave 5.
        for (int i = 0; i < m.MultiplayCurve.length(); ++i) m.MultiplayCurve.SmoothTangents(i, 0);
        // Offset and slope are chosen to meet the last key: 1.0 + 0.12 × 10 = 2.2 at wave 10, and
        // 2.8 at wave 15. If that key is moved, these two must be recalculated or the damage jumps
        // there.
        m.InfiniteOffset = 1.0f;
        m.InfiniteCoef = 0.12f;
    });
    // By minutes survived.
    Engine::DataAssets::Register<SurvivalAttackModifier>(kSurvivalModifier, [](SurvivalAttackModifier& m) {
        m.MultiplayCurve = Engine::AnimationCurve({{0, 1.0f}, {3, 1.4f}, {8, 2.2f}});
        for (int i = 0; i < m.MultiplayCurve.length(); ++i) m.MultiplayCurve.SmoothTangents(i, 0);
        // The same joint as above, at minute 8: 0.6 + 0.2 × 8 = 2.2.
        m.InfiniteOffset = 0.6f;
        m.InfiniteCoef = 0.2f;
    });
    // The last number is the AttackType and must differ between attacks and agree with the fighter
    // controller. Stronger blows land later: the punch does 8 to 12 after 0.25 s, the heavy swing
    // 25 to 35 after 0.75 s.
    RegisterAttack(kPunch, {8, 12, kPunchClip, 0.25f, 0});
    RegisterAttack(kKick, {12, 18, kKickClip, 0.4f, 1});
    RegisterAttack(kHeavySwing, {25, 35, kHeavySwingClip, 0.75f, 2});
    Engine::Templates::Register(kBrawlerTemplate, &BuildBrawler);
}

}  // namespace Content::Combat
