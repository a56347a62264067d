/*
 * Sets the sky material's angle from the total game time, so skipped steps never build up drift.
 */
#include "game/city/world/SkyboxRotate.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"

namespace Game::World {

void SkyboxRotate::FixedUpdate() {
    if (const auto& sky = Engine::RenderSettings::skybox()) sky->SetFloat("_Rotation", Engine::Time::time() * Speed);
}

}  // namespace Game::World
