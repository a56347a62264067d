/*
 * Puts a texture picked by index on a renderer; both public calls share one bounds-checked helper
 * and differ only in the list they pass.
 */
#include "game/city/world/TextureManager.h"

#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Game::World {

namespace {
void Assign(Engine::SkinnedMeshRenderer* renderer, const std::vector<std::shared_ptr<Engine::Texture>>& textures, int index) {
    // The signed index is tested before the cast: with 3 textures, 0 to 2 pass while -1 and 3
    // return.
    if (!renderer || index < 0 || index >= static_cast<int>(textures.size())) return;
    if (auto material = renderer->material()) material->SetMainTexture(textures[static_cast<std::size_t>(index)]);
}
}  // namespace

void TextureManager::Awake() { manager = this; }

void TextureManager::AssignCivilianTexture(Engine::SkinnedMeshRenderer* renderer, int index) {
    Assign(renderer, maleCivilianTexture, index);
}

void TextureManager::AssignFemalCivilianTexture(Engine::SkinnedMeshRenderer* renderer, int index) {
    Assign(renderer, femaleCivilianTexture, index);
}

}  // namespace Game::World
