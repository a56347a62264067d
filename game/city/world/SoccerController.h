#pragma once
// The soccer goal and its ball: a ball (tag "Soccer") entering the goal scores once, the goal sound plays and
// the ball goes back to its spot 5 s later; the ball makes its sound when the hero kicks it.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Engine {
class AudioSource;
}

namespace Game::World {
class SoccerBall : public Engine::Behaviour {
    ENGINE_COMPONENT(SoccerBall)
public:
    Engine::Ref<Engine::AudioSource> audioSource;

    void OnCollisionEnter(const Engine::Collision& collision) override;
};

class SoccerController : public Engine::Behaviour {
    ENGINE_COMPONENT(SoccerController)
public:
    static constexpr float ResetDelay = 5.0f;

    bool isGoal = false;
    Engine::Ref<Engine::Transform> soccerBallSpawnPoint;
    Engine::Ref<Engine::Transform> soccerBall;
    Engine::Ref<Engine::AudioSource> goalSoundEffect;

    // The ball back on its spot; the goal open again.
    void ResetSoccerBall();

    static void DeclareMessages(Engine::MessageTable& table);
    void OnTriggerEnter(Engine::Collider& other) override;
};

}  // namespace Game::World
