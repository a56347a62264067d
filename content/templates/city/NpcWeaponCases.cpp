/*
 * Registers the templates of the weapon cases NPCs carry, along with the animation state
 * behaviours that go with them. The templates share one builder, BuildCase, which makes a holder
 * for each hand, hangs copies of the named kit weapons in the right one and adds bare fists built
 * in code by AddFists. The cases differ only in the weapon names passed in.
 */
#include "content/templates/city/NpcWeaponCases.h"

#include "content/ProjectSettings.h"
#include "content/audio/SoundLibrary.h"

#include "game/city/npc/ForceGetOutReset.h"
#include "game/city/npc/NPCMeleeHitAssistant.h"
#include "game/city/npc/NPCShootingAssistant.h"
#include "game/city/npc/WeaponForSmartHumanoidNPC.h"
#include "game/combat/weapons/MeleeDamageTrigger.h"
#include "game/combat/weapons/MeleeWeapon.h"
#include "game/combat/weapons/RangedWeapon.h"

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"

#include <initializer_list>

namespace Content::City {

namespace {

using Engine::GameObject;
using Game::Weapons::MeleeWeapon;
using MeleeAttackState = Game::Character::CharacterController::Enums::MeleeAttackState;

// Both punches land through one trigger on the fist that holds the case.
void AddFists(GameObject* hand) {
    GameObject* fists = GameObject::Create("Fists", hand->transform());
    auto* weapon = fists->AddComponent<MeleeWeapon>();
    weapon->Name = "Fists";
    weapon->MeleeType = MeleeWeapon::MeleeWeaponType::Hand;
    weapon->Damage = 5.0f;
    weapon->AttackDelay = 0.8f;
    weapon->SoundHit = Audio::SoundLibrary::Get("Punch");
    // A child of its own, because a layer belongs to a whole object and the trigger needs another
    // one than the weapon.
    GameObject* knuckles = GameObject::Create("FistTrigger", fists->transform());
    // Out of every ray, as the kit's melee triggers are not: a gun in the same hand shoots past it.
    knuckles->SetLayer(ProjectSettings::Layer("NpcSensor"));
    auto* sphere = knuckles->AddComponent<Engine::SphereCollider>();
    sphere->SetRadius(0.2f);
    sphere->SetIsTrigger(true);
    // Made before the loop, since both punches' entries point to this same trigger.
    auto* trigger = knuckles->AddComponent<Game::Weapons::MeleeDamageTrigger>();
    for (MeleeAttackState move : {MeleeAttackState::PunchLeft1, MeleeAttackState::PunchRight1})
        weapon->MeleeAnimations.push_back({move, trigger, 0.6f});
}

// Expects a fresh root, to which it adds the case component and both holders. With an empty weapon
// list the loop does nothing and the case holds only what the fists flag adds.
void BuildCase(GameObject& root, std::initializer_list<const char*> kitWeapons, bool fists) {
    auto* weaponCase = root.AddComponent<Game::Enemy::WeaponForSmartHumanoidNPC>();
    GameObject* right = GameObject::Create("RightHandPlaceholder", root.transform());
    GameObject* left = GameObject::Create("LeftHandPlaceholder", root.transform());
    // Held along the arm, which points along the figure's +X in the bind pose.
    right->transform()->SetLocalRotation(Engine::Quaternion::Euler(0, 90, 0));
    // The case finds its holders through these two fields, so both are set even though nothing is
    // hung in the left hand here.
    weaponCase->RightHandWeaponPlaceholder = right;
    weaponCase->LeftHandWeaponPlaceholder = left;
    // Weapons are made as children of the right holder and so take on its quarter turn, which
    // swings their forward +Z onto the arm's +X. The spare rounds follow the gun's own magazine: a
    // capacity of 12 would give 48. Weapons without a RangedWeapon, such as the bat and the knife,
    // skip that step.
    for (const char* name : kitWeapons) {
        GameObject* weapon = Engine::Object::Instantiate(Engine::Templates::Get(name), right->transform());
        // The copy gets the plain template name, so it can be found under the holder by the name
        // it was asked for.
        weapon->SetName(name);
        // An NPC's gun is fed from its case: a full magazine and a few more.
        if (auto* gun = weapon->GetComponent<Game::Weapons::RangedWeapon>()) gun->AmmoOutOfCartridgeCount = 4 * gun->AmmoCartridgeCapacity;
    }
    // Added after the kit weapons, so the fists come last among the holder's children.
    if (fists) AddFists(right);
}

}  // namespace

void NpcWeaponCases::RegisterTemplates() {
    // Behaviours are registered under a text name, which must stay the same as the one the
    // animation states use to ask for them.
    Engine::StateMachineBehaviourRegistry::Register<Game::Enemy::NPCShootingAssistant>("NPCShootingAssistant");
    Engine::StateMachineBehaviourRegistry::Register<Game::Enemy::NPCMeleeHitAssistant>("NPCMeleeHitAssistant");
    Engine::StateMachineBehaviourRegistry::Register<Game::Enemy::ForceGetOutReset>("ForceGetOutReset");
    // The builders capture nothing and work only on the root they are handed, so they can be run
    // again for another root.
    Engine::Templates::Register(kFists, [](GameObject& root) { BuildCase(root, {}, true); });
    Engine::Templates::Register(kPolice, [](GameObject& root) { BuildCase(root, {"Weapon_Pistol"}, true); });
    Engine::Templates::Register(kBat, [](GameObject& root) { BuildCase(root, {"Weapon_Bat"}, true); });
    Engine::Templates::Register(kKnife, [](GameObject& root) { BuildCase(root, {"Weapon_Knife"}, true); });
    Engine::Templates::Register(kMilitary, [](GameObject& root) { BuildCase(root, {"Weapon_Rifle"}, true); });
}

}  // namespace Content::City
