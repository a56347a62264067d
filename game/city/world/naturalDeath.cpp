/*
 * Both Update versions feed one countdown and differ only in the clock they read.
 */
#include "game/city/world/naturalDeath.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Game::World {

void naturalDeath::Update() { Tick(Engine::Time::deltaTime()); }

void naturalDeath_Unscaled::Update() { Tick(Engine::Time::unscaledDeltaTime()); }

void naturalDeath::Tick(float deltaTime) {
    time += deltaTime;
    if (time <= timeToDie) return;
    if (hideOnly) {
        // Cleared before hiding; otherwise the next showing would end at its first update.
        time = 0.0f;
        gameObject()->SetActive(false);
    } else {
        Engine::Destroy(gameObject());
    }
}

}  // namespace Game::World
