/*
 * Adds a light to the render system when it is enabled and removes it when disabled.
 */
#include "engine/render/Light.h"

#include "engine/render/detail/RenderSystem.h"

namespace Engine {

void Light::OnEngineEnable() { Detail::RenderSystem::Get().AddLight(this); }

void Light::OnEngineDisable() {
    if (auto* system = Detail::RenderSystem::Find()) system->RemoveLight(this);
}

}  // namespace Engine
