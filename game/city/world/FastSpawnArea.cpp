#include "game/city/world/FastSpawnArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"

namespace Game::World {

bool FastSpawnArea::PlayerInArea() {
    if (lastTimeTriggerStay == 0.0f) return false;
    const float since = Engine::Time::time() - lastTimeTriggerStay;
    // A stamp from ahead of the clock (a clock started anew) counts as long ago.
    return since >= 0.0f && since < dt;
}

void FastSpawnArea::OnTriggerStay(Engine::Collider& other) {
    const bool player = other.gameObject()->CompareTag("Player");
    if (DebugLog) {
        Engine::Log::Info("{}", other.name());
        if (player) Engine::Log::Info("Игрок в зоне.");
    }
    if (player) lastTimeTriggerStay = Engine::Time::time();
}

}  // namespace Game::World
