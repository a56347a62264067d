#pragma once
// Guides the player to one shop item while a quest asks him to buy it: marks on the buttons that open the
// shop, the category bar narrowed to the item's category (and money and bonus), and a marker over the
// category or entry to tap next, then over the buy button.
#include "game/economy/ShopElement.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace Game::Shop {

class UIHighlightsManager : public Engine::Behaviour {
    ENGINE_COMPONENT(UIHighlightsManager)
public:
    // The registered manager (no search); null when none is.
    static UIHighlightsManager* Instance();
    static bool InstanceExist() { return Instance() != nullptr; }

    std::vector<Engine::Ref<Engine::GameObject>> m_ShopButtons;
    Engine::Ref<Engine::GameObject> m_ExitShopButton;
    Engine::Ref<Engine::GameObject> m_BuyShopButton;
    Engine::Ref<Engine::GameObject> m_DinamicHighLights;
    Engine::Ref<ShopCategory> m_TargetShopCategory;
    Engine::Ref<ShopItem> m_TargetShopItem;

    // The item to guide to; none stops guiding and shows every category again.
    void SetTargetItem(Game::Items::GameItem* gameItem);
    void ActivateShopButtonsHighlights(bool active);
    void ActivateExitShopButtonsHighlights(bool active);
    void ActivateBuyShopButtonsHighlights(bool active);
    void ActivateDinamicHighLight(bool active);
    void SetPositionDinamicHighLight(const Engine::Vector3& position);

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
};

}  // namespace Game::Shop
