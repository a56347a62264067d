#pragma once
// Face of the items and shop for the floors below: the item database, looked up by item identifier.
// The item database: every item on an active object at or under the manager's object, keyed by identifier and
// kept in hierarchy order (the sales pick and the shop lists walk it in that order).
#include "game/economy/GameItem.h"
#include "game/foundation/OrderedTable.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <vector>

namespace Game::Items {

class ItemsManager : public Engine::Behaviour {
    ENGINE_COMPONENT(ItemsManager)
public:
    using ItemTable = Game::GlobalComponent::OrderedTable<int, Engine::Ref<GameItem>>;

    ItemTable Items;
    bool ShowDebug = false;
    // Editor-time icon command: preview images and the items they belong to.
    std::vector<std::shared_ptr<Engine::Sprite>> ssss;
    std::vector<Engine::Ref<GameItem>> items;
    bool inited = false;

    // The registered manager, else one found in the scene (then registered); none outside a game play scene.
    static ItemsManager* Instance();
    // Whether a manager is registered; does not search.
    static bool HasInstance();

    // The items on objects switched on at or under root (each object up to root active as authored, so a
    // scene still loading lists the same items as in play).
    static std::vector<GameItem*> ItemsUnder(Engine::GameObject* root);

    // Assembles the database once.
    void Init();
    // Rebuilds the table from the items now under the manager and runs every item's Init again.
    ItemTable& AssembleGameitems();
    // A repeated identifier is replaced by the item's object's instance identifier; false when that is taken too.
    bool AddItem(GameItem* item);
    // None for an identifier not in the table (0 included).
    GameItem* GetItem(int id) const;
    // Editor-time: gives each item the preview image named after it.
    void FixLinks();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Game::Items
