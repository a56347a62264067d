/*
 * Builds and serves the table of items by ID. Init assembles it once from the active items under
 * the manager's object, settling each ID before that item's own Init runs; GetItem then looks
 * items up. The registered instance is shared by all callers and is searched for in the scene when
 * absent.
 */
#include "game/economy/ItemsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <string>

namespace Game::Items {

namespace {
Engine::Ref<ItemsManager> g_instance;
}  // namespace

ItemsManager* ItemsManager::Instance() {
    if (ItemsManager* manager = g_instance.Get()) return manager;
    g_instance = Engine::FindObjectOfType<ItemsManager>();
    return g_instance.Get();
}

bool ItemsManager::HasInstance() { return g_instance.Get() != nullptr; }

void ItemsManager::Awake() { g_instance = this; }

void ItemsManager::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

void ItemsManager::Init() {
    if (inited) return;
    // Registers here as well, so an item's Init can reach this manager even if Awake has not run.
    g_instance = this;
    AssembleGameitems();
    inited = true;
}

ItemsManager::ItemTable& ItemsManager::AssembleGameitems() {
    Items = ItemTable{};
    for (GameItem* item : ItemsUnder(gameObject())) {
        AddItem(item);
        // Runs even for an item that AddItem refused.
        item->Init();
    }
    return Items;
}

std::vector<GameItem*> ItemsManager::ItemsUnder(Engine::GameObject* root) {
    std::vector<GameItem*> items;
    if (!root) return items;
    for (GameItem* item : root->GetComponentsInChildren<GameItem>(true)) {
        bool on = true;
        // Climbs from the item to root, testing each object's own switch. Root itself is tested
        // before the break, and parents above it do not count.
        for (Engine::Transform* at = item->transform(); at && on; at = at->parent()) {
            on = at->gameObject()->activeSelf();
            if (at == root->transform()) break;
        }
        if (on) items.push_back(item);
    }
    return items;
}

bool ItemsManager::AddItem(GameItem* item) {
    if (Items.contains(item->ID)) {
        if (ShowDebug)
            Engine::Log::Warning("{} - an item with this ID already exists. I'm trying to get an ID.", item->ShopVariables.Name);
        // Overwrites the item's own ID, so whatever is keyed by it, such as a power-up's stored
        // times, follows the new number.
        item->ID = item->gameObject()->GetInstanceID();
    }
    if (!Items.contains(item->ID)) {
        Items.emplace(item->ID, Engine::Ref<GameItem>(item));
        if (ShowDebug) Engine::Log::Info("{} Added item name : {}", item->ID, item->gameObject()->name());
        return true;
    }
    if (ShowDebug)
        Engine::Log::Error("{} не добавлен. Предмет с таким ID уже сеществует.", item->ShopVariables.Name);
    return false;
}

GameItem* ItemsManager::GetItem(int id) const {
    if (ShowDebug) {
        for (const auto& [key, entry] : Items) {
            const GameItem* item = entry.Get();
            Engine::Log::Info("{} {} {}", key, item ? item->ShopVariables.Name : std::string(), item ? "False" : "True");
        }
    }
    auto it = Items.find(id);
    // Null can also mean an entry whose item reference no longer resolves.
    return it == Items.end() ? nullptr : it->second.Get();
}

void ItemsManager::FixLinks() {
    for (const auto& itemRef : items) {
        GameItem* item = itemRef.Get();
        if (!item) continue;
        for (const auto& sprite : ssss) {
            if (!sprite) continue;
            std::string name = sprite->name();
            // Removes each 10-letter marker, so PreviewImgSword matches the item named Sword
            // exactly. If several images match, the last one stays.
            for (std::size_t at; (at = name.find("PreviewImg")) != std::string::npos;) name.erase(at, 10);
            if (name == item->ShopVariables.Name) item->ShopVariables.ItemIcon = sprite;
        }
    }
}

}  // namespace Game::Items
