#pragma once
// The daily bonus panel in "GamePlay": a box in the middle of the HUD's game panel (over the controls, hidden with
// them while a death, pause or win panel takes their place, under the shop's canvas), with the ladder's days as
// a row of buttons, the chosen day's contents as lines of icon and text, a GET button that claims today's bonus
// and an X that closes it. Build wires the manager's panel, list, templates and the ladder's icons; the manager
// opens it at the start of a day with an unclaimed bonus.
namespace Engine {
class GameObject;
class RectTransform;
}
namespace Game::Shop {
class DailyBonusesManager;
}

namespace Content {

class DailyBonusPanel {
public:
    // The panel "DailyBonusPanel", the game panel's last child, hidden until it opens.
    static Engine::GameObject* Build(Game::Shop::DailyBonusesManager& bonuses, Engine::RectTransform* gamePanel);
};

}  // namespace Content
