/*
 * Counts racers in the order they are added and shows each as a row. AddRaceItem moves the counter
 * on first, so the event and the row AddView builds both read the same place; ClearResultTable
 * sets the counts back to 0 and empties the holder without raising the event.
 */
#include "game/missions/ResultTableInfoPanel.h"

#include "game/foundation/ExtensionMethods.h"
#include "game/missions/RaceItemView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace Game::Missions {

// The event is static and would otherwise carry its subscribers past this panel's life.
void ResultTableInfoPanel::OnDestroy() { OnRacerFinished.Clear(); }

void ResultTableInfoPanel::AddRaceItem(std::shared_ptr<Racer> racer, bool isPlayer) {
    ++itemPosition;
    // If the player comes third, the calls announce (1, 0), (2, 0), (3, 3), (4, 3).
    if (isPlayer) playerPosition = itemPosition;
    OnRacerFinished.Invoke(itemPosition, playerPosition);
    if (racer) AddView(*racer);
}

void ResultTableInfoPanel::AddView(const Racer& racer) {
    const RaceItemView* templ = raceItemViewPrefab.Get();
    Engine::RectTransform* holder = raceItemViewHolder.Get();
    if (!templ || !holder) return;
    RaceItemView* row = Engine::Object::Instantiate(templ, holder->transform(), false);
    if (!row) return;
    row->gameObject()->SetActive(true);
    row->SetPosition(itemPosition);
    row->SetRacerName(racer.driverName);
}

void ResultTableInfoPanel::ClearResultTable() {
    itemPosition = 0;
    playerPosition = 0;
    if (Engine::RectTransform* holder = raceItemViewHolder.Get()) {
        Game::GlobalComponent::ExtensionMethods::DestroyChildrens(holder->transform());
    }
}

}  // namespace Game::Missions
