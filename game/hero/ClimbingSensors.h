#pragma once
// Two forward rays on the hero's body: both hitting is a wall to climb, only the lower one is the wall's top.
// A wall lost for a few checks is still reported (the rays flicker over window ledges), and the sensors go
// quiet for a moment after a jump off the wall, so he does not cling to it again at once.
#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Game::Character::CharacterController {

class ClimbingSensors : public Engine::Behaviour {
    ENGINE_COMPONENT(ClimbingSensors)
public:
    float RaycastLength = 1.0f;
    // Starts of the upper and lower ray; the rays run along playerTransform's forward.
    Engine::Ref<Engine::Transform> TopPoint;
    Engine::Ref<Engine::Transform> BottomPoint;
    Engine::Ref<Engine::Transform> playerTransform;
    Engine::LayerMask HookLayerMask = 0;
    bool prevHasWall = false;
    // Checks the lost wall is still reported for.
    int timer = 0;
    int maxNoWallTick = 10;
    bool disabled = false;
    float disableTime = 1.0f;
    // Game time of the last check; a wall older than 0.5 s is forgotten.
    float lastCheckTime = 0.0f;

    static void DeclareMessages(Engine::MessageTable& m);

    void CheckWall(bool& hasWall, bool& shouldClimbToTop);
    void DisableSensorsForJumpOffTheWall();
    void EnableSensors() { disabled = false; }
};

}  // namespace Game::Character::CharacterController
