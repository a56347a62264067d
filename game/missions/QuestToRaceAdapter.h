#pragma once
// Between a quest's race task and the race: asks the player whether he wants to race; yes starts the race,
// no takes the quest off for a while and then offers it on the map again.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <string>

namespace Game::GlobalComponent::Qwest {
class Qwest;
}

namespace Game::Missions {

class QuestToRaceAdapter : public Engine::Behaviour {
    ENGINE_COMPONENT(QuestToRaceAdapter)
public:
    using Qwest = Game::GlobalComponent::Qwest::Qwest;

    static inline Engine::Ref<QuestToRaceAdapter> instance;

    std::string displayText = "Are you sure you want to start the race?";
    // Seconds a declined quest stays off.
    int delayTime = 10;

    // Raises an error without one.
    static QuestToRaceAdapter& Instance();

    Engine::Routine StartUniversalYesNoPanel(int raceNumber, Qwest* qwest);
    void InitQuest(int raceNumber, Qwest* qwest);
    Engine::Routine Timer(int sec, Qwest* qwest);

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Game::Missions
