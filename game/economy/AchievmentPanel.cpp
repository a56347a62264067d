/*
 * Fills the panel with pooled rows when it is enabled and gives them back when it is disabled.
 * achievItems links the two halves: OnEnable records the rows it takes, and OnDisable returns
 * those and forgets them.
 */
#include "game/economy/AchievmentPanel.h"

#include "game/economy/Achievement.h"
#include "game/foundation/PoolManager.h"
#include "game/quests/GameEventManager.h"

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace Game::GameAchievements {

using Game::GlobalComponent::PoolManager;
using Game::GlobalComponent::Qwest::GameEventManager;

void AchievmentPanel::OnEnable() {
    auto* pools = PoolManager::TryInstance();
    if (!pools || !AchievPanelItem.Get() || !GameEventManager::HasInstance()) return;
    for (Game::Items::Achievement* achievement : GameEventManager::Instance().allAchievements) {
        auto* row = pools->GetFromPool(AchievPanelItem.Get());
        if (!row) continue;
        if (auto* holder = achievHolder.Get()) row->transform()->SetParent(holder->transform(), false);
        // Set after parenting, because a reused row may still carry the scale of its last use.
        row->transform()->SetLocalScale(Engine::Vector3::one);
        row->Init(*achievement);
        achievItems.emplace_back(row);
    }
}

void AchievmentPanel::OnDisable() {
    // An engine error while returning rows is logged here, so the list below is still cleared and
    // the next opening starts empty.
    try {
        if (auto* pools = PoolManager::TryInstance())
            for (const auto& row : achievItems)
                if (row.Get()) pools->ReturnToPool(row.Get());
    } catch (const Engine::Error& error) {
        Engine::Log::Error("{}", error.what());
    }
    achievItems.clear();
}

}  // namespace Game::GameAchievements
