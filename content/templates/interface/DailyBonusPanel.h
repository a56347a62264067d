#pragma once
// The daily bonus panel in "GamePlay": a box in the middle of the screen, over the HUD and under the shop, with
// the ladder's days as a row of buttons, the chosen day's contents as lines of icon and text, a GET button
// that claims today's bonus and an X that closes it. Build wires the manager's panel, list, templates and the
// ladder's icons; the manager opens it at the start of a day with an unclaimed bonus.
namespace Engine {
class GameObject;
}
namespace Game::Shop {
class DailyBonusesManager;
}

namespace Content {

class DailyBonusPanel {
public:
    static constexpr int SortingOrder = 5;  // over the HUD, under the shop (10)

    // The canvas "DailyBonusCanvas"; its child "Panel" is the manager's panel, hidden until it opens.
    static Engine::GameObject* Build(Game::Shop::DailyBonusesManager& bonuses);
};

}  // namespace Content
