#include "engine/render/Light.h"

#include "engine/render/detail/RenderSystem.h"

namespace Engine {

void Light::OnEngineEnable() { RenderInternal::RenderSystem::Get().AddLight(this); }

void Light::OnEngineDisable() {
    if (auto* system = RenderInternal::RenderSystem::Find()) system->RemoveLight(this);
}

}  // namespace Engine
