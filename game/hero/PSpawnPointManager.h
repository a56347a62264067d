#pragma once
// Places the hero when regular play starts: on the authored spawn point nearest to where he was when the game
// was last quit, or on the default point when nothing usable is saved. Saves his position on quit.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace Game::Character::CharacterController {
class Player;
}

namespace Game::Character::CharacterController {

class PSpawnPointManager : public Engine::Behaviour {
    ENGINE_COMPONENT(PSpawnPointManager)
public:
    // A plain preference: {"x":…,"y":…,"z":…}, the engine's JSON of a vector.
    static constexpr const char* playerPOSITION_PREF = "PlayerPosition";
    // Seconds his component stays off while he is placed.
    static constexpr float PlacingTime = 0.4f;

    Engine::Ref<Engine::Transform> playerT;
    // Switched off while he is placed.
    Engine::Ref<Player> playerComponent;
    Engine::Ref<Engine::Transform> defaultSpawnPoint;
    Engine::Ref<Engine::Transform> initial_tut_SpawnPoint;
    std::vector<Engine::Ref<Engine::Transform>> spawnPoints;
    // The position read from the store.
    Engine::Vector3 loadedPosition;
    // The point used last.
    Engine::Ref<Engine::Transform> current;

    // The registered manager, else the first one in the scene (then kept); null when none.
    static PSpawnPointManager* Instance();

    void spawnHere();
    void spawnTutorial();
    void spawnDefaultPoint();
    // The spawn point nearest the saved position (the first of equally near ones); the default point when
    // nothing usable is saved or there are no spawn points.
    Engine::Transform* getSpawnPoint();
    // Reads the saved position into loadedPosition: false when none is saved or the text is no finite position.
    bool loadPos();
    // Writes the hero's position and saves the store.
    void savePos();
    static float distanceFormula(const Engine::Vector3& a, const Engine::Vector3& b) { return (a - b).sqrMagnitude(); }

    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    // His component stays off for PlacingTime while he is placed.
    void PlaceAt(Engine::Transform* point);
    Engine::Routine EnableAfterPlacing();
};

}  // namespace Game::Character::CharacterController
