#pragma once
// The race's result table: hands out the finishing places in the order racers are added and announces each
// one through OnRacerFinished (the place just given, and the player's place or 0 while he has none).
#include "game/missions/Racer.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <memory>

namespace Engine {
class RectTransform;
}

namespace Game::Missions {

class RaceItemView;

class ResultTableInfoPanel : public Engine::Behaviour {
    ENGINE_COMPONENT(ResultTableInfoPanel)
public:
    // (opponentPlace, playerPlace).
    static inline Engine::Event<int, int> OnRacerFinished;

    Engine::Ref<RaceItemView> raceItemViewPrefab;
    Engine::Ref<Engine::RectTransform> raceItemViewHolder;
    // Places handed out so far, which is also the last one given.
    int itemPosition = 0;
    // 0 while the player has none.
    int playerPosition = 0;

    void AddRaceItem(std::shared_ptr<Racer> racer, bool isPlayer);
    // A row for the racer at the last place handed out; none when the template yields none.
    void AddView(const Racer& racer);
    void ClearResultTable();
    int GetItemPosition() const { return itemPosition; }
    int GetPlayerPosition() const { return playerPosition; }

    void OnDestroy() override;
};

}  // namespace Game::Missions
