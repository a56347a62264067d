// The hero power-ups of "GamePlay": the manager on "Players" gets the hero's four power-ups in their index
// order, its two explosion objects, the power-up charges of the HUD, and the keys H, J, K and B; each power-up
// button of the HUD also starts its power-up.
#include "content/ProjectSettings.h"
#include "content/scenes/gameplay/GamePlaySteps.h"
#include "content/templates/interface/HudCanvas.h"
#include "content/templates/interface/PowerButtons.h"

#include "game/combat/effects/Explosion.h"
#include "game/combat/powers/HeroRuvoPowerUps.h"
#include "game/combat/powers/RuvoPowerUpPar.h"
#include "game/combat/powers/SuperPowersCountManager.h"

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include <fmt/format.h>

#include <iterator>
#include <string>

using Game::Character::CharacterController::HeroRuvoPowerUps;

using Game::Character::CharacterController::RuvoPowerUpPar;
using Game::Character::CharacterController::SuperPowersCountManager;

namespace Content {

namespace {

// Makes a child object of the given parent and puts a ready-set explosion on it, so the two blasts
// of the step share every setting but their name and force.
Game::Effects::Explosion* PowerUpBlast(Engine::Transform* parent, const char* name, float force) {
    Engine::GameObject* go = Engine::GameObject::Create(name, parent);
    auto* blast = go->AddComponent<Game::Effects::Explosion>();
    blast->AffectedLayerMask = ProjectSettings::LayerMaskOf(
        {"Default", "Character", "Ragdoll", "VehicleBody", "BigDynamic", "SmallDynamic", "BigBreakables"});
    // This list blocks the blast and the one above is affected by it. No layer is in both, so
    // scenery that shields others is not itself thrown.
    blast->ExplosionBlockerLayerMask = ProjectSettings::LayerMaskOf({"Terrain", "SimpleStaticObject", "ComplexStaticObject"});
    blast->MaxForce = force;
    blast->ChangeHumanOnRagdoll = true;
    return blast;
}

}  // namespace

// Checks what it needs in turn and throws an error naming the step that must run earlier. The
// manager, the hero and the HUD's charges must therefore all exist before this step.
bool BuildPowerUpsStep(GamePlayBuild& build) {
    auto* manager = build.players ? build.players->GetComponent<HeroRuvoPowerUps>() : nullptr;
    if (!manager) throw Engine::Error("the power-ups need their manager on \"Players\": put their step after \"flow\"");
    if (!build.hero) throw Engine::Error("the power-ups need the hero: put their step after \"hero\"");
    Engine::Transform* ups = build.hero->transform()->Find("PowerUps");
    if (!ups) throw Engine::Error("the hero template has no \"PowerUps\" child");
    // The order of the components on "PowerUps" becomes the index of each power-up in the manager.
    for (RuvoPowerUpPar* powerUp : ups->GetComponents<RuvoPowerUpPar>()) manager->powerUpsArray.emplace_back(powerUp);
    manager->damageExplosion = PowerUpBlast(build.players->transform(), "PowerUpDamageExplosion", 900.0f);
    manager->grenadeExplosion = PowerUpBlast(build.players->transform(), "PowerUpGrenadeExplosion", 700.0f);
    // Keys already in the list are dropped first, so that key i is the key of row i of the table.
    manager->keycodesPU.clear();
    for (const PowerButtons::PowerUpRow& row : PowerButtons::PowerUps) manager->keycodesPU.push_back(row.key);

    HudCanvas* hud = build.hud ? build.hud->GetComponent<HudCanvas>() : nullptr;
    // A missing HUD gives null here as a missing child does, so both end in the one error below.
    Engine::Transform* square = hud ? PowerButtons::FootPanel(*hud)->transform()->Find("PowerUpCharges") : nullptr;
    if (!square) throw Engine::Error("no \"PowerUpCharges\" on the HUD: put the power-ups step after \"powers\"");
    manager->spCountManager = square->GetComponent<SuperPowersCountManager>();
    for (int i = 0; i < static_cast<int>(std::size(PowerButtons::PowerUps)); ++i) {
        Engine::Transform* button = square->Find(std::string(PowerButtons::PowerUps[i].name) + "Button");
        if (!button) throw Engine::Error(fmt::format("no {}Button among the power-up charges", PowerButtons::PowerUps[i].name));
        // The method is bound by its name in text, so a rename of it must be repeated here. The
        // number passed is the row of the table: the button of the third row sends 2. The rows
        // must keep the order of the components on the hero, or a button would start another
        // power-up.
        button->GetComponent<Engine::UI::Button>()->onClick().AddBinding(manager, "callForCombo", i);
    }
    return true;
}

}  // namespace Content
