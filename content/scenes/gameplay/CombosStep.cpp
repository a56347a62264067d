// Kill combos and damage areas in the play scene: "Managers/ComboManager" with its meter on the HUD, the
// combo effects gathered under it (the overall and the pistol's controllers), the fists' own controller on
// the hero's fists, and a burning patch in the city, on the street ahead of the player's start.
#include "content/scenes/gameplay/GamePlaySteps.h"
#include "content/templates/combat/CombosKit.h"
#include "content/templates/combat/DamageAreas.h"
#include "content/templates/interface/ComboMeter.h"
#include "content/templates/interface/HudCanvas.h"

#include "game/combat/combos/ComboManager.h"
#include "game/combat/weapons/WeaponController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"

#include <string>

using Game::Weapons::ComboManager;

namespace Content {

namespace {
// From the player's start: left of the street, a few metres ahead.
const Engine::Vector3 kBurningPatchOffset{-2.0f, 0.0f, 6.0f};
}  // namespace

bool BuildCombosStep(GamePlayBuild& build) {
    Engine::GameObject* comboObject =
        Engine::GameObject::Create("ComboManager", build.managers ? build.managers->transform() : nullptr);
    auto* combos = comboObject->AddComponent<ComboManager>();
    if (HudCanvas* hud = build.hud ? build.hud->GetComponent<HudCanvas>() : nullptr) ComboMeter::Build(*hud, *combos);

    Engine::Object::Instantiate(Engine::Templates::Get(std::string(Combat::CombosKit::kPlaceholder)))
        ->SetName(std::string(Combat::CombosKit::kPlaceholder));
    auto* weapons = build.hero ? build.hero->GetComponent<Game::Weapons::WeaponController>() : nullptr;
    if (weapons && !weapons->WeaponSet.Slots.empty()) {
        if (Game::Weapons::Weapon* fists = weapons->WeaponSet.Slots[0].WeaponInstance.Get())
            Combat::CombosKit::ArmFists(*fists->gameObject());
    }

    const Engine::Vector3 start =
        build.city.playerStart ? build.city.playerStart->transform()->position() : Engine::Vector3::zero;
    Engine::Object::Instantiate(Engine::Templates::Get(std::string(Combat::DamageAreas::kBurningPatch)),
                                start + kBurningPatchOffset, Engine::Quaternion::identity,
                                build.city.root ? build.city.root->transform() : nullptr)
        ->SetName(std::string(Combat::DamageAreas::kBurningPatch));
    return true;
}

}  // namespace Content
