// The hero's abilities in regular play, as ability items under the item database: flight, the rope, the super
// kick, superhero landings and wall climbing, each on its HUD button. The character panel's fly and rope buttons
// (and its run button, hidden while the rope is out) are handed to his animation controller; an ability's item
// switches it on while it sits in an ability slot. A fresh profile starts with flight, the rope and wall
// climbing in their slots (the shop gives and places them when no loadout was saved). What the abilities need
// of the city: props for the rope to pull and the volumes that put him back out of a building he got into.
#include "content/city/BuildingVolumes.h"
#include "content/city/DraggableProps.h"
#include "content/scenes/gameplay/GamePlaySteps.h"
#include "content/scenes/gameplay/ItemCategory.h"

#include "game/combat/powers/SuperKick.h"
#include "game/economy/GameItemAbility.h"
#include "game/economy/ShopManager.h"
#include "game/hero/AnimationController.h"
#include "game/hero/PlayerSetuperHelper.h"

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <initializer_list>
#include <string_view>

using Game::Character::CharacterController::PlayerSetuperHelper;

namespace Content {

namespace {

// The first object named `name` under `root`, inactive ones included.
Engine::GameObject* FindNamed(Engine::GameObject* root, std::string_view panel, std::string_view name) {
    if (!root) return nullptr;
    for (Engine::Transform* t : root->GetComponentsInChildren<Engine::Transform>(true)) {
        const Engine::Transform* parent = t->parent();
        if (t->name() == name && parent && parent->name() == panel) return t->gameObject();
    }
    return nullptr;
}

template <typename T>
T* AbilityItem(Engine::GameObject* category, const char* name, int id, bool active) {
    auto* item = Engine::GameObject::Create(name, category->transform())->AddComponent<T>();
    item->ID = id;
    item->Type = Game::Items::ItemsTypes::Ability;
    item->IsActive = active;
    item->ShopVariables.Name = name;
    item->ShopVariables.price = 0;
    return item;
}

}  // namespace

// Item identifiers of the abilities.
constexpr int kAbilitiesCategory = 9004;
constexpr int kFlyItem = 401, kRopeItem = 402, kKickItem = 403, kLandingItem = 404, kClimbItem = 405;

bool BuildSkillsStep(GamePlayBuild& build) {
    auto* helper = build.hero ? build.hero->GetComponent<PlayerSetuperHelper>() : nullptr;
    auto* controller = helper ? helper->AnimationController.Get() : nullptr;
    if (!controller) throw Engine::Error("the hero's skills need the hero: put their step after \"hero\"");
    if (!build.items) throw Engine::Error("the ability items need the item database: put their step after \"items\"");
    // Flight and the rope, and their buttons, are his ability items' to switch on: the helper's own switches stay
    // off, so the buttons start hidden and show when the shop's set-up places the items.
    controller->flyInputs.clear();
    for (std::string_view panel : {"OnFoot", "OnFly"}) {
        if (Engine::GameObject* fly = FindNamed(build.hud, panel, "FlyButton")) controller->flyInputs.emplace_back(fly);
    }
    controller->shootRopeButtons.clear();
    if (Engine::GameObject* rope = FindNamed(build.hud, "OnFoot", "ShootRopeButton")) controller->shootRopeButtons.emplace_back(rope);
    controller->sprintButton = FindNamed(build.hud, "OnFoot", "SprintButton");

    Engine::GameObject* abilities = ItemCategory(build.items, "Abilities", kAbilitiesCategory, Game::Items::ItemsTypes::Ability);
    auto* fly = AbilityItem<Game::Items::GameItemFly>(abilities, "Flight", kFlyItem, true);
    fly->FlyButton = FindNamed(build.hud, "OnFoot", "FlyButton");
    if (fly->FlyButton.Get()) fly->FlyButton->SetActive(false);
    auto* rope = AbilityItem<Game::Items::GameItemRope>(abilities, "Rope", kRopeItem, true);
    rope->ShotRopeButton = FindNamed(build.hud, "OnFoot", "ShootRopeButton");
    if (rope->ShotRopeButton.Get()) rope->ShotRopeButton->SetActive(false);
    auto* kick = AbilityItem<Game::Items::GameItemSuperKick>(abilities, "Super kick", kKickItem, true);
    if (auto* superKick = build.hero->GetComponentInChildren<Game::Character::SuperKick>(true)) kick->KickButton = superKick->SuperKickButton;
    kick->ShopVariables.price = 5000;
    auto* landing = AbilityItem<Game::Items::GameItemSuperLanding>(abilities, "Superhero landing", kLandingItem, false);
    landing->ShopVariables.price = 3000;
    auto* climb = AbilityItem<Game::Items::GameItemWallClimb>(abilities, "Wall climbing", kClimbItem, false);
    if (auto* shop = build.items->GetComponentInParent<Game::Shop::ShopManager>(true)) {
        for (Game::Items::GameItem* item : std::initializer_list<Game::Items::GameItem*>{fly, rope, climb})
            shop->FreshProfileItems.emplace_back(item);
    }

    City::BuildingVolumes::Place(build.city.root);
    if (build.city.playerStart) {
        City::DraggableProps::Place(City::DraggableProps::YardNear(build.city.playerStart->transform()->position()), build.city.root);
    }
    return true;
}

}  // namespace Content
