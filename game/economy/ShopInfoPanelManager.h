#pragma once
// Shows the selected item on the panel of its kind (the default panel for kinds without one) and marks an item
// not yet obtainable with the blocked overlay: the VIP item and the level it waits for.
#include "game/economy/GameItem.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <vector>

namespace Game::Shop {

class ShopCategory;
class ShopInfoPanel;
class ShopItem;

class ShopInfoPanelManager : public Engine::Behaviour {
    ENGINE_COMPONENT(ShopInfoPanelManager)
public:
    Engine::Ref<ShopInfoPanel> DefaultInfoPanelPrefab;
    std::vector<Engine::Ref<ShopInfoPanel>> InfoPanelsPrefabs;
    Engine::Color ReqSatisfiedColor = Engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    Engine::Color ReqNotSatisfiedColor = Engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
    Engine::Ref<Engine::GameObject> BlockedItemPanel;
    Engine::Ref<Engine::UI::Image> VIPImage;
    Engine::Ref<Engine::GameObject> LvlGO;
    Engine::Ref<Engine::UI::Text> LvlText;
    Engine::Ref<Engine::GameObject> currPanelGO;
    Engine::Ref<ShopInfoPanel> currInfoPanel;
    // The VIP entry the last blocked overlay pointed at.
    Engine::Ref<ShopCategory> currentItemCategory;
    Engine::Ref<ShopItem> currentShopItem;
    bool inited = false;

    static ShopInfoPanelManager* Instance();
    void Init();
    // isAvailable: the item is owned.
    void ShowItemInfo(Game::Items::GameItem* item, bool isAvailable);
    void JumpToVIP();

    void Awake() override;
    void OnDestroy() override;

    static void DeclareMessages(Engine::MessageTable& m) { m.Add("JumpToVIP", &ShopInfoPanelManager::JumpToVIP); }

private:
    void ShowBlockedItemPanel(Game::Items::GameItem* item, bool isAvailable);
    void Show(const Engine::Ref<Engine::GameObject>& object, bool shown);
};

}  // namespace Game::Shop
