#pragma once
// Face of the items and shop for the floors below: the equipment display's amount-changed event.
// The HUD button with the owned count of a consumable (health kit, body armour): a tap uses one, or opens the
// shop at the item when none is left; a shared count-changed callback keeps every counter up to date.
#include "game/economy/GameItem.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Engine::UI {
class Button;
class Image;
class Text;
}  // namespace Engine::UI

namespace Game::Items {

class PlayerEquipmentItemDisplay : public Engine::Behaviour {
    ENGINE_COMPONENT(PlayerEquipmentItemDisplay)
public:
    using AmountChanged = Engine::Event<Game::Items::GameItem*, int>;
    using ShopOpened = Engine::Event<>;

    Engine::Ref<Game::Items::GameItem> gameItem;
    Engine::Ref<Engine::UI::Text> amountText;
    Engine::Ref<Engine::UI::Button> shopButton;
    std::vector<Engine::Ref<Engine::UI::Image>> deactivateItems;
    ShopOpened ShopOpeningEvent;
    bool initialized = false;

    // Raised whenever the owned count of a consumable changes, with the item and its new count.
    static AmountChanged& OnAmountChanged();
    static void CallEvent(Game::Items::GameItem* gameItem, int amount) { OnAmountChanged().Invoke(gameItem, amount); }

    // The button's tap.
    void UseEquipmentItem();
    // Shows or hides every image of deactivateItems.
    void DisplayItems(bool value);

    static void DeclareMessages(Engine::MessageTable& table);
    void OnEnable() override;
    void OnDisable() override;

private:
    void ChangeText(Game::Items::GameItem* item, int amount);
    void ShowAmount(int amount);
    int Owned() const;
};

}  // namespace Game::Items
