#pragma once
// The level's goal in "GamePlay": a green ring with a beam 14 m behind the hero's start; walking into it
// wins the level (the interface root's Win: two stars, the next level opened, the win panel).
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Collider;
class GameObject;
}  // namespace Engine

namespace Content {

class LevelGoal : public Engine::Behaviour {
    ENGINE_COMPONENT(LevelGoal)
public:
    static constexpr float Radius = 1.5f;
    // From the hero's start: straight behind him, a short run across the plaza.
    static constexpr Engine::Vector3 FromStart{0.0f, 0.0f, -14.0f};

    void OnTriggerEnter(Engine::Collider& other) override;

    static Engine::GameObject* Build(const Engine::Vector3& at);
};

}  // namespace Content
