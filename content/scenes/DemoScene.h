#pragma once
// "Demo": the camera package's demo level: a navmesh floor, a capsule humanoid, and a trigger at his start that
// lets ten zombies and ten worms loose on him; his health is logged every second as it falls.
#include "engine/core/Behaviour.h"
#include "engine/core/SceneManager.h"

#include <vector>

namespace Content {

inline constexpr const char* kDemoScene = "Demo";

// The level, then its navmesh, built before it wakes.
std::vector<Engine::SceneLoadStep> MakeDemoSteps();

// Logs the health of its object's hit entity once a second, while it changes.
class DemoHealthLog : public Engine::Behaviour {
    ENGINE_COMPONENT(DemoHealthLog)
public:
    void Update() override;

private:
    float untilNext_ = 0.0f;
    float lastLogged_ = -1.0f;
};

}  // namespace Content
