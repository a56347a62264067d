/*
 * Runs one timed restore per enabling: OnEnable records the pose and starts ResetLater, which puts
 * it back and disables the component. Another restore therefore needs the component enabled again.
 */
#include "game/city/world/ResetPosition.h"

#include "game/city/world/ZudoroController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"

namespace Game::World {

void ResetPosition::Awake() { rigid = GetComponent<Engine::RigidBody>(); }

void ResetPosition::OnEnable() {
    // The pose is taken at this moment, so the prop must still stand in its resting place when the
    // component is enabled.
    pos = transform()->position();
    rot = transform()->rotation();
    if (gameObject()->CompareTag("Hydrant")) {
        // The manager holds a single stream, so a second hydrant moves it away from the first.
        ZudoroController* holder = ZudoroController::manager.Get();
        if (Engine::ParticleSystem* stream = holder ? holder->hydrantWaterStream.Get() : nullptr) {
            stream->transform()->SetPosition(pos);
            stream->gameObject()->SetActive(true);
            stream->Play(true);
            if (auto* sound = stream->GetComponent<Engine::AudioSource>()) sound->Play();
        }
    }
    StartRoutine(ResetLater());
}

Engine::Routine ResetPosition::ResetLater() {
    co_await Engine::WaitSeconds(wait);
    // Made kinematic before the move, so that forces and leftover speed do not carry the prop off
    // again.
    if (Engine::RigidBody* body = rigid.Get()) body->SetIsKinematic(true);
    transform()->SetPositionAndRotation(pos, rot);
    SetEnabled(false);
}

}  // namespace Game::World
