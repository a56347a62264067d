#pragma once
// The shop's vehicle panel: one bar row per stat of the vehicle item, against the largest value among the
// vehicles, and one line per extra feature.
#include "game/economy/ShopInfoPanel.h"
#include "game/economy/StatView.h"
#include "game/hero/StatIconList.h"

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Code::Game::Shop::InfoPanels {

class ShopInfoPanelVehicles : public ::Game::Shop::ShopInfoPanel {
    ENGINE_COMPONENT(ShopInfoPanelVehicles)
public:
    Engine::Ref<Engine::GameObject> statViewPrefab;
    Engine::Ref<Engine::GameObject> additionalFeaturePrefab;
    Engine::Ref<Engine::RectTransform> statViewHolder;
    const ::Game::Character::Stats::StatIconList* statDefinitions = nullptr;

    void ShowInfo(::Game::Items::GameItem* incItem) override;
};

}  // namespace Code::Game::Shop::InfoPanels
