/*
 * Rebuilds the vehicle panel whenever an item is shown: the base panel is filled first, then the
 * old rows go, then stat rows and feature lines are cloned under the same holder. An item that is
 * not a vehicle ends with an empty holder.
 */
#include "game/economy/ShopInfoPanelVehicles.h"

#include "game/economy/GameItemVehicle.h"
#include "game/foundation/ExtensionMethods.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Code::Game::Shop::InfoPanels {

using Prefabs::Managers::Shop::Prefabs::AdditionalFeatureVehicles;
using Prefabs::Managers::Shop::Prefabs::StatViewVehicles;

void ShopInfoPanelVehicles::ShowInfo(::Game::Items::GameItem* incItem) {
    ShopInfoPanel::ShowInfo(incItem);
    if (!statViewHolder.Get()) return;
    // Emptied before the kind is known: another kind of item leaves no rows.
    ::Game::GlobalComponent::ExtensionMethods::DestroyChildrens(statViewHolder->transform());
    auto* vehicle = dynamic_cast<::Game::Items::GameItemVehicle*>(incItem);
    if (!vehicle) return;
    using ::Game::Character::Stats::StatsList;
    using ::Game::Items::GameItemVehicle;
    for (const auto& stat : vehicle->StatAttributes) {
        // Without a stat prefab the stat rows are given up, but the feature lines below are still
        // built.
        if (!statViewPrefab.Get()) break;
        auto* row = Engine::Instantiate(statViewPrefab.Get(), statViewHolder->transform())->GetComponent<StatViewVehicles>();
        if (!row) continue;
        switch (stat.statType) {
            // The maximum belongs to the bar's scale, so it is set before SetValue hands over the
            // stat. A stat of another type keeps the maximum its prefab came with.
            case StatsList::DrivingMaxSpeed: row->fillImageMaxValue = GameItemVehicle::maxSpeed; break;
            case StatsList::CarAcceleration: row->fillImageMaxValue = GameItemVehicle::maxAcceleration; break;
            case StatsList::CarHealth: row->fillImageMaxValue = GameItemVehicle::maxHealth; break;
            default: break;
        }
        // Without a definition list the row gets a default StatIcon, and its value is still shown.
        const auto definition = statDefinitions ? statDefinitions->GetDefinition(stat.statType) : ::Game::Character::Stats::StatIcon{};
        row->SetIcon(definition.icon);
        row->SetNameStat(definition.statShowName);
        row->SetValue(stat.value);
    }
    for (const auto& feature : vehicle->AdditionalFeatures) {
        if (!additionalFeaturePrefab.Get()) break;
        auto* line = Engine::Instantiate(additionalFeaturePrefab.Get(), statViewHolder->transform())->GetComponent<AdditionalFeatureVehicles>();
        if (!line) continue;
        line->SetImage(feature.sprite);
        line->SetDescription(feature.description);
    }
}

}  // namespace Code::Game::Shop::InfoPanels
