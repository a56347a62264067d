/*
 * Runs two independent triggers: the ball's contact with a player body plays a sound, and the
 * ball's entry into the goal volume starts a delayed reset. The isGoal flag links entry and reset,
 * closing the goal in between so that a ball bouncing in the volume counts once.
 */
#include "game/city/world/SoccerController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"

namespace Game::World {

void SoccerBall::OnCollisionEnter(const Engine::Collision& collision) {
    Engine::RigidBody* other = collision.rigidbody();
    if (!other || !other->gameObject()->CompareTag("Player")) return;
    if (Engine::AudioSource* sound = audioSource.Get()) sound->Play();
}

void SoccerController::DeclareMessages(Engine::MessageTable& table) {
    // This name must stay equal to the one OnTriggerEnter passes to Invoke.
    table.Add("ResetSoccerBall", &SoccerController::ResetSoccerBall);
}

void SoccerController::OnTriggerEnter(Engine::Collider& other) {
    if (isGoal || !other.gameObject()->CompareTag("Soccer")) return;
    isGoal = true;
    if (Engine::AudioSource* sound = goalSoundEffect.Get()) sound->Play();
    Invoke("ResetSoccerBall", ResetDelay);
}

void SoccerController::ResetSoccerBall() {
    Engine::Transform* ball = soccerBall.Get();
    Engine::Transform* spot = soccerBallSpawnPoint.Get();
    if (ball && spot) {
        ball->SetPosition(spot->position());
        // Put down, not thrown in again.
        if (auto* body = ball->GetComponent<Engine::RigidBody>()) {
            body->SetVelocity(Engine::Vector3::zero);
            body->SetAngularVelocity(Engine::Vector3::zero);
        }
    }
    // Reopened even when the ball or its spot is unset, so the goal can't stay closed.
    isGoal = false;
}

}  // namespace Game::World
