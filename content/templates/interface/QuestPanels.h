#pragma once
// The quest interface on the HUD:
// - the countdown text of timed quests, under the top centre (hidden until a countdown runs);
// - "QwestCompletePanel": the reward summary in the middle of the screen with its "Mission Complete" header, a
//   column of reward lines (pooled from the two line samples kept inactive on the panel) and an "OK" button;
// - the "Quests" button under the stats, opening "QuestList": one row per active quest (row 0 says there is
//   none) with a cancel button each, the arrow switch and a close button.
namespace Engine {
class GameObject;
class RectTransform;
}  // namespace Engine
namespace Game::GlobalComponent::Qwest {
class QwestCompletePanel;
class QwestPanelManager;
class QwestTimerManager;
}  // namespace Game::GlobalComponent::Qwest

namespace Content {

class HudCanvas;

struct QuestPanelObjects {
    Game::GlobalComponent::Qwest::QwestTimerManager* timer = nullptr;
    Game::GlobalComponent::Qwest::QwestCompletePanel* complete = nullptr;
    Game::GlobalComponent::Qwest::QwestPanelManager* list = nullptr;
    Engine::GameObject* listButton = nullptr;
};

class QuestPanels {
public:
    static constexpr int ListRows = 4;  // row 0 and three quests

    static QuestPanelObjects Build(HudCanvas& hud);
};

}  // namespace Content
