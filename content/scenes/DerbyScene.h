#pragma once
// "Derby": the demolition derby, a scene of its own. A walled arena with barrels and a ball, the player's car and
// four AI cars on the car-physics package, the checkpoint and its eight points, the health and rocket pickups
// and their six points, a pool of wrecks, the derby's sounds, an intro that flies the camera in over the arena,
// and the derby's interface (hidden until the intro ends, when the countdown starts).
#include "engine/math/Vector3.h"

#include <vector>

namespace Content {

class DerbyScene {
public:
    static constexpr const char* kName = "Derby";
    static constexpr const char* WreckTemplate = "DerbyWreck";
    static constexpr const char* RocketHitTemplate = "DerbyRocketHit";
    static constexpr float kHalfSize = 35.0f;     // metres from the middle to a wall
    static constexpr float IntroSeconds = 4.0f;   // the intro's flight, after which the derby starts
    static constexpr int AiCarCount = 4;
    static constexpr int ReadyWrecks = 3;

    static Engine::Vector3 PlayerStart();
    static std::vector<Engine::Vector3> CheckPointPoints();
    static std::vector<Engine::Vector3> PickupPoints();

    static void RegisterTemplates();
    static void Build();
};

}  // namespace Content
