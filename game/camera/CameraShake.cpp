/*
 * Runs the jitter as a coroutine: one random offset per frame, with the elapsed time summed from
 * the frame times.
 */
#include "game/camera/CameraShake.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"

namespace Game::Character {

Engine::Routine CameraShake::Shake(float duration, float magnitude) {
    Engine::Transform* t = transform();
    // Saved before the jitter overwrites it; a duration of 0 or less skips the loop and just
    // writes it back.
    const Engine::Vector3 start = t->localPosition();
    float elapsed = 0.0f;
    while (elapsed < duration) {
        const float x = Engine::Random::Range(-1.0f, 1.0f) * magnitude;
        const float y = Engine::Random::Range(-1.0f, 1.0f) * magnitude;
        t->SetLocalPosition(Engine::Vector3(x, y, -10.0f));
        elapsed += Engine::Time::deltaTime();
        co_await Engine::NextFrame();
    }
    t->SetLocalPosition(start);
}

}  // namespace Game::Character
