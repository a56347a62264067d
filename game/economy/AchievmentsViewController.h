#pragma once
// The menu's achievement list, where no quest hub runs: the achievements of the hub's template, each with the
// progress stored under its name; rebuilt at every opening.
#include "game/economy/AchievementPanelItem.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Game::GameAchievements {

class AchievmentsViewController : public Engine::Behaviour {
    ENGINE_COMPONENT(AchievmentsViewController)
public:
    Engine::Ref<Engine::RectTransform> achievHolder;
    Engine::Ref<AchievementPanelItem> AchievPanelItem;
    // The quest hub's template, whose child objects carry the achievements.
    Engine::Ref<Engine::GameObject> GameEventManagerPrefab;

    static AchievmentInfo GenerateInfo(const Game::Items::Achievement& achievement);

    void OnEnable() override;
};

}  // namespace Game::GameAchievements
