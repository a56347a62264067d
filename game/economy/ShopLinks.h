#pragma once
// Face of the items and shop for the floors below: the scene links of the shop screen the shop holds.
// The scene links of the shop screen, set in the editor on the shop manager.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <vector>

namespace Game::Shop {

class ShopInfoPanelManager;
class ShopDialogPanel;

class ShopLinks {
public:
    // Parent of the category buttons; active exactly while the shop screen is open.
    Engine::Ref<Engine::GameObject> Categories;
    // Parent of the categories' lists.
    Engine::Ref<Engine::GameObject> Elements;
    Engine::Ref<ShopInfoPanelManager> InfoPanelManager;
    Engine::Ref<Engine::UI::Image> PriceIcon;
    Engine::Ref<Engine::UI::Text> Price;
    Engine::Ref<Engine::GameObject> BuyPanel;
    Engine::Ref<Engine::GameObject> ExchangePanel;
    Engine::Ref<Engine::GameObject> EquipButton;
    Engine::Ref<Engine::GameObject> BuyButton;
    Engine::Ref<Engine::GameObject> OpenExchangePanelButton;
    // Parent of the dialog panels, which are scene objects shown and hidden, never cloned.
    Engine::Ref<Engine::Transform> DialogPanelPlaceholder;
    std::vector<Engine::Ref<ShopDialogPanel>> DialogPanelPrefabs;
    Engine::Ref<Engine::UI::Image> Background;
};

}  // namespace Game::Shop
