/*
 * Runs the hold down by frame time; it may end slightly below zero.
 */
#include "game/city/npc/DummyNPCSensor.h"

#include "engine/core/Time.h"

namespace Game::Enemy {

void DummyNPCSensor::Update() {
    if (counter > 0.0f) counter -= Engine::Time::deltaTime();
}

}  // namespace Game::Enemy
