/*
 * Adds a division to the item database: a named child object whose GameItem is flagged as a
 * division and carries the given id, kind and display name.
 */
#include "content/scenes/gameplay/ItemCategory.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Content {

Engine::GameObject* ItemCategory(Engine::GameObject* database, const char* name, int id, Game::Items::ItemsTypes kind) {
    Engine::GameObject* category = Engine::GameObject::Create(name, database->transform());
    auto* item = category->AddComponent<Game::Items::GameItem>();
    item->ID = id;
    item->Type = kind;
    item->ShopVariables.isDivision = true;
    item->ShopVariables.Name = name;
    return category;
}

}  // namespace Content
