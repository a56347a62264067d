#pragma once
// A division of the item database, which the shop shows as a category over the items under it. Its kind is
// what the shop finds the category by: the HUD's armour and health buttons jump among the HealthKit
// categories, GET MONEY among the Bonus ones.
#include "game/economy/GameItem.h"

namespace Engine {
class GameObject;
}

namespace Content {

Engine::GameObject* ItemCategory(Engine::GameObject* database, const char* name, int id, Game::Items::ItemsTypes kind);

}  // namespace Content
