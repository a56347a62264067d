/*
 * Builds the kill-combo controllers and hangs their effects on them. A controller holds a list of
 * triggers, each pairing a combo multiplier with an effect. The overall and pistol controllers
 * live on child objects of the registered placeholder template, whereas ArmFists adds a controller
 * straight to an existing fists object, along with flames on the hero's hands.
 */
#include "content/templates/combat/CombosKit.h"

#include "game/combat/combos/AnimComboExitBehaviour.h"
#include "game/combat/combos/ComboEffects.h"
#include "game/combat/combos/CombosPlaceholder.h"
#include "game/combat/combos/SpecialWeaponComboController.h"
#include "game/combat/effects/BaseFX.h"
#include "game/combat/weapons/Weapon.h"

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

#include <fmt/format.h>

#include <string>

using Game::Character::Extras::BaseParticlesVFX;
using Game::Weapons::AnimComboExitBehaviour;
using Game::Weapons::ComboManager;
using Game::Weapons::CombosPlaceholder;
using Game::Weapons::DamageBurstCombo;
using Game::Weapons::DefenceBurstCombo;
using Game::Weapons::EnrageCombo;
using Game::Weapons::ExperienceBurstCombo;
using Game::Weapons::HPRegenCombo;
using Game::Weapons::ImuneToFallCombo;
using Game::Weapons::SpecialWeaponComboController;
using Game::Weapons::SpeedBurstCombo;

namespace Content::Combat {

namespace {

using Engine::GameObject;
using Game::Character::CharacterController::DamageType;
using Trigger = SpecialWeaponComboController::ComboEffectTrigger;

constexpr const char* kPistolTemplate = "Weapon_Pistol";

// Adds one entry per effect, so two effects at the same multiplier would become two separate
// triggers.
void AddTrigger(SpecialWeaponComboController& controller, int multiplier, ComboManager::BaseComboEffect* effect) {
    Trigger trigger;
    trigger.ComboTriggerMultiplier = multiplier;
    trigger.ComboEffects.emplace_back(effect);
    controller.comboEffectTriggers.push_back(std::move(trigger));
}

// An effect on an object of its own under the controller.
template <typename Effect>
Effect* AddEffect(SpecialWeaponComboController& controller, int multiplier, const std::string& name) {
    auto* effect = GameObject::Create(name, controller.transform())->AddComponent<Effect>();
    AddTrigger(controller, multiplier, effect);
    return effect;
}

// Flames that play while the buff runs.
Engine::ParticleSystem* AddFlames(Engine::Transform* parent) {
    GameObject* go = GameObject::Create("ComboFlames", parent);
    auto* particles = go->AddComponent<Engine::ParticleSystem>();
    auto& main = particles->main();
    main.loop = true;
    // The flames hang on the hands from the start, so they must stay unlit until the buff plays
    // them.
    main.playOnAwake = false;
    main.startLifetime = Engine::MinMaxCurve(0.25f, 0.45f);
    main.startSpeed = Engine::MinMaxCurve(0.2f, 0.6f);
    main.startSize = Engine::MinMaxCurve(0.08f, 0.16f);
    main.startColor = Engine::MinMaxGradient({1.0f, 0.8f, 0.25f, 1.0f}, {1.0f, 0.3f, 0.05f, 1.0f});
    // In world space, particles already emitted stay behind as the hand moves, which draws a
    // trail. At 40 a second and at most 0.45 s of life, no more than about 18 burn on a hand.
    main.simulationSpace = Engine::ParticleSystemSimulationSpace::World;
    particles->emission().rateOverTime = Engine::MinMaxCurve(40.0f);
    particles->shape().shapeType = Engine::ParticleSystemShapeType::Sphere;
    particles->shape().radius = 0.08f;
    return particles;
}

// Searches depth first, starting with the given transform itself, and returns the first match or
// null.
Engine::Transform* FindBone(Engine::Transform* t, std::string_view name) {
    if (t->name() == name) return t;
    for (int i = 0; i < t->childCount(); ++i)
        if (Engine::Transform* found = FindBone(t->GetChild(i), name)) return found;
    return nullptr;
}

void BuildOverall(GameObject& root) {
    auto* controller = root.AddComponent<SpecialWeaponComboController>();
    controller->WeaponDependent = false;
    auto* defence = AddEffect<DefenceBurstCombo>(*controller, 2, "DefenceBurst");
    defence->MaxStacks = 5;
    defence->EffectDuration = 6.0f;
    // At the cap of 5 stacks this comes to 5 × 0.05 = 0.25 for melee hits, and the same for
    // bullets.
    defence->DefencePerStack.SetValue(DamageType::MeleeHit, 0.05f);
    defence->DefencePerStack.SetValue(DamageType::Bullet, 0.05f);
    AddEffect<HPRegenCombo>(*controller, 3, "HPRegen");
    AddEffect<ExperienceBurstCombo>(*controller, 5, "ExperienceBurst");
    auto* enrage = AddEffect<EnrageCombo>(*controller, 10, "Enrage");
    enrage->IsFinisher = true;
    enrage->EffectDuration = CombosKit::FinisherSeconds;
}

void BuildPistol(GameObject& root) {
    auto* controller = root.AddComponent<SpecialWeaponComboController>();
    const GameObject* pistol = Engine::Templates::Get(kPistolTemplate);
    // The link goes to the Weapon component of the pistol's template, not to a weapon in someone's
    // hand. A missing template and a template without that component both end as null here and
    // raise the error below, so the pistol must be available before the placeholder is built.
    controller->LinkedWeapon = pistol ? pistol->GetComponent<Game::Weapons::Weapon>() : nullptr;
    if (!controller->LinkedWeapon.Get())
        throw Engine::Error(fmt::format("the pistol's combos need the weapon template \"{}\"", kPistolTemplate));
    auto* speed = AddEffect<SpeedBurstCombo>(*controller, 2, "SpeedBurst");
    speed->MaxStacks = 3;
    speed->EffectDuration = 6.0f;
    auto* immune = AddEffect<ImuneToFallCombo>(*controller, 4, "FallImmunity");
    immune->CollisionInvul = true;
    immune->ExplosionInvul = true;
    immune->EffectDuration = 8.0f;
}

void BuildPlaceholder(GameObject& root) {
    root.AddComponent<CombosPlaceholder>();
    BuildOverall(*GameObject::Create("OverallCombo", root.transform()));
    BuildPistol(*GameObject::Create("PistolCombo", root.transform()));
}

}  // namespace

void CombosKit::RegisterTemplates() {
    // The hero's power-up combo layer ends in a state that names it.
    Engine::StateMachineBehaviourRegistry::Register<AnimComboExitBehaviour>("AnimComboExitBehaviour");
    Engine::Templates::Register(std::string(kPlaceholder), &BuildPlaceholder);
}

// Call this once for each fists object, as every call adds new components, and after the fists are
// attached to the hero: the hands are searched from the topmost transform above them.
SpecialWeaponComboController* CombosKit::ArmFists(GameObject& fists) {
    auto* controller = fists.AddComponent<SpecialWeaponComboController>();
    // The burst changes the weapon of the controller on its own object.
    auto* burst = fists.AddComponent<DamageBurstCombo>();
    AddTrigger(*controller, 2, burst);
    burst->MaxStacks = 5;
    burst->EffectDuration = 5.0f;
    // Five stacks of 20 make 100 percent at the cap.
    burst->DamagePercentPerStack = 20.0f;

    auto* visual = fists.AddComponent<BaseParticlesVFX>();
    Engine::Transform* root = fists.transform()->root();
    // A bone that is not found is skipped, so a figure with other bone names gets the damage burst
    // without flames.
    for (const char* bone : {"mixamorig:LeftHand", "mixamorig:RightHand"})
        if (Engine::Transform* hand = FindBone(root, bone)) visual->ParticleEffects.emplace_back(AddFlames(hand));
    burst->VFX = visual;
    return controller;
}

}  // namespace Content::Combat
