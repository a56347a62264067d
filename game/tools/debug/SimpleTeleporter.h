#pragma once
// Developer keys on the running game: teleport the hero to the current zone mission's target or to set
// locations, finish the zone mission, kill the hero, switch super flying on and off. Keys act on release.
#include "engine/core/Behaviour.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace Game::Character::CharacterController {
class Player;
}
namespace Game::Missions {
class Mission_Zone;
}

namespace Game::Tools {

class SimpleTeleporter : public Engine::Behaviour {
    ENGINE_COMPONENT(SimpleTeleporter)
public:
    struct teleLoc {
        Engine::KeyCode teleKey = Engine::KeyCode::None;
        Engine::Ref<Engine::Transform> teleLocTransform;
    };

    // Heights above the destination where the hero lands.
    static constexpr float MissionTeleportHeight = 25.0f;
    static constexpr float LocationTeleportHeight = 10.0f;
    // How long the hero's control stays off after a routine teleport.
    static constexpr float TeleportWait = 0.4f;

    Engine::KeyCode teleportKey = Engine::KeyCode::T;
    Engine::KeyCode missionSuccess = Engine::KeyCode::T;
    std::vector<teleLoc> teleportLocations;

    // Starts the location teleport to the destination's current position.
    void teleportToFunc(Engine::Transform* destination);
    // Completes the current zone mission at once.
    void missionSCheat();
    // The mission teleport without the wait.
    void teleport();

    static void DeclareMessages(Engine::MessageTable& table);
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    Engine::Routine TeleportRoutine(Engine::Vector3 destination);
    // The zone mission with a go-to point, or null after one log line (once a frame).
    Game::Missions::Mission_Zone* CurrentMission();
    // The registered player's Player component, or null after one log line (once a frame).
    Game::Character::CharacterController::Player* RegisteredHero();
    // Moves the hero there with his control off; the hero whose control is now off.
    Game::Character::CharacterController::Player* MoveHero(const Engine::Vector3& destination);

    // Heroes whose control a waiting teleport switched off: whatever ends the wait gives it back.
    std::vector<Engine::Ref<Game::Character::CharacterController::Player>> heldHeroes_;
    int warnedFrame_ = -1;
};

}  // namespace Game::Tools
