#pragma once
// The shop's canvas in "GamePlay": a full-screen screen (hidden until the HUD's shop button opens it) with the
// category bar along the top, each category's scrolling list of entries on the left, the preview room's picture beside it, the item's information
// panels on the right above the buy panel and the equip button, and the exchange, weapon-slot, ability-slot and
// free-gems dialogs over it. Build wires the shop manager's links, templates and dialog panels to it.
#include <string>

namespace Engine {
class GameObject;
}
namespace Game::Shop {
class ShopManager;
}

namespace Content {

class ShopScreen {
public:
    static constexpr int SortingOrder = 10;  // over the HUD
    // "Screen/PreviewWindow": the preview room's picture (a raw image), shown by the room's step.
    static constexpr const char* PreviewWindow = "PreviewWindow";

    // The canvas "ShopCanvas"; its child "Screen" is the shop screen.
    static Engine::GameObject* Build(Game::Shop::ShopManager& shop);
    // What the editor's catalogue command leaves on each entry: its item's name on the label, an icon in its
    // kind's colour for an item without one.
    static void LabelEntries(Game::Shop::ShopManager& shop);
};

}  // namespace Content
