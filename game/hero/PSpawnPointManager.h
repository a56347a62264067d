#pragma once
// Places the hero when regular play starts. Only the default and tutorial points exist so far; the position
// saved at the last quit and the nearest authored point come with the hero's spawn work.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

#include <vector>

class Player;

class PSpawnPointManager : public Engine::Behaviour {
    ENGINE_COMPONENT(PSpawnPointManager)
public:
    static constexpr const char* playerPOSITION_PREF = "PlayerPosition";

    Engine::Ref<Engine::Transform> playerT;
    // Switched off while he is placed.
    Engine::Ref<Player> playerComponent;
    Engine::Ref<Engine::Transform> defaultSpawnPoint;
    Engine::Ref<Engine::Transform> initial_tut_SpawnPoint;
    std::vector<Engine::Ref<Engine::Transform>> spawnPoints;
    // The point used last.
    Engine::Ref<Engine::Transform> current;

    // The registered manager, else the first one in the scene (then kept); null when none.
    static PSpawnPointManager* Instance();

    void spawnHere();
    void spawnTutorial();
    void spawnDefaultPoint();
    Engine::Transform* getSpawnPoint() const { return defaultSpawnPoint.Get(); }

    void OnDestroy() override;

private:
    // His component stays off for 0.4 s while he is placed.
    void PlaceAt(Engine::Transform* point);
    Engine::Routine EnableAfterPlacing();
};
