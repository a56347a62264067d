#pragma once
// Face of the missions for the floors below: the race interface the autopilot reports to.
// The race interface of the scene: the result table's entries.
#include "game/missions/Racer.h"

#include "engine/core/Behaviour.h"

#include <memory>
#include <vector>

namespace Engine {
class AnimationClip;
}

namespace Game::Missions {

class UiRaceManager : public Engine::Behaviour {
    ENGINE_COMPONENT(UiRaceManager)
public:
    struct ResultRow {
        std::shared_ptr<Racer> racer;
        bool isPlayer = false;
    };
    std::vector<ResultRow> resultTable;
    // The countdown clip; its length is the race's countdown.
    std::shared_ptr<Engine::AnimationClip> animationCountdown;

    // The scene's race interface, searched in the scene when not yet set; null without one.
    static UiRaceManager* Instance();
    // Appends a finished racer to the result table.
    void AddItemToResultTable(std::shared_ptr<Racer> racer, bool isPlayer);
    const std::shared_ptr<Engine::AnimationClip>& GetAnimationCountdown() const { return animationCountdown; }

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Game::Missions
