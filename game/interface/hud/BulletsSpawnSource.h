#pragma once
// A shield demonstration: 50 invisible shots from random points of a box at a wall, each hit showing an impact
// effect and, when asked, a ripple in the wall's material that dies away in half a second. Without its box,
// wall or effect it says so once and fires nothing.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/RaycastHit.h"

#include <memory>

namespace Engine {
class GameObject;
class Material;
}  // namespace Engine

namespace Game::UI {

class BulletsSpawnSource : public Engine::Behaviour {
    ENGINE_COMPONENT(BulletsSpawnSource)
public:
    static constexpr float RayLength = 30.0f;
    // The ripple's start value and how fast it falls, a second.
    static constexpr float HitStart = 500.0f;
    static constexpr float HitFall = 1000.0f;

    Engine::Ref<Engine::Transform> cubeTransform;
    int numSpawnPositions = 50;
    float bulletDelay = 0.1f;
    float hitTime = 0.0f;
    std::shared_ptr<Engine::Material> forceShieldMat;
    Engine::Ref<Engine::Transform> forceShieldWall;
    Engine::Ref<Engine::GameObject> bulletEffect;
    bool wallShaderHitting = false;
    Engine::RaycastHit hit;

    void Start() override;
    void Update() override;

private:
    Engine::Routine Shots();
};

}  // namespace Game::UI
