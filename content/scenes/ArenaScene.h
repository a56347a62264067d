#pragma once
// "Arena": the arena game modes' ground, loaded over "GamePlay" while a mode is in force. A walled square of
// floor well north of the city, eight spawn points round its middle, the hero's pose at the middle. The modes'
// data (content/data/ArenaModes) take the poses and the spawn test's mask from here.
#include "game/quests/story/SpatialPoint.h"

#include <vector>

namespace Content {

class ArenaScene {
public:
    static constexpr const char* kName = "Arena";
    static constexpr float kHalfSize = 20.0f;       // metres from the middle to a wall
    static constexpr float kSpawnRing = 14.0f;      // metres from the middle to a spawn point
    static constexpr float kSpawnHeight = 0.5f;     // a spawn point stands this far above the floor

    // The floor's middle, on its top face.
    static Engine::Vector3 Middle();
    // Facing north, at the middle.
    static Vorbek::SpatialPoint HeroPose();
    // Round the middle, each facing it.
    static std::vector<Vorbek::SpatialPoint> SpawnPoints();
    // The layers the spawn test leaves out: every one but the floor's, so a point is good when it stands on it.
    static int SpawnMask();

    static void Build();
};

}  // namespace Content
