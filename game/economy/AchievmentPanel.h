#pragma once
// The in-game achievement list: while enabled, one pooled row per achievement of the quest hub, showing the
// progress of the moment it opened.
#include "game/economy/AchievementPanelItem.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace Game::GameAchievements {

class AchievmentPanel : public Engine::Behaviour {
    ENGINE_COMPONENT(AchievmentPanel)
public:
    Engine::Ref<Engine::RectTransform> achievHolder;
    Engine::Ref<AchievementPanelItem> AchievPanelItem;
    std::vector<Engine::Ref<AchievementPanelItem>> achievItems;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Game::GameAchievements
