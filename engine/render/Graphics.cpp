/*
 * Draws a texture over a render texture by finding the render system's backend, resolving the
 * destination to a backend target and passing both on with the material.
 */
#include "engine/render/Graphics.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/detail/GlBackend.h"
#include "engine/render/detail/RenderSystem.h"

namespace Engine {

void Graphics::Blit(const Texture& source, RenderTexture& destination, const Material* material) {
    auto* system = Detail::RenderSystem::Find();
    if (!system || !system->backend()) return;
    auto* backend = system->backend();
    const Detail::Target target = backend->TextureTarget(destination);
    backend->Blit(source, target, material);
}

}  // namespace Engine
