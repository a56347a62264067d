/*
 * Each frame reads the material's offset, adds deltaTime times scrollSpeed to y and writes it
 * back, with x held at the value saved in Start.
 */
#include "game/interface/menus/TileOffsetScrollManager.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"

namespace Game::UI {

void TileOffsetScrollManager::Start() {
    if (targetMaterial) savedOffset = targetMaterial->GetTextureOffset(textureProperty);
}

void TileOffsetScrollManager::Update() {
    if (!targetMaterial) return;
    currentOffset = targetMaterial->GetTextureOffset(textureProperty);
    // The running value lives on the material: from y 0.5, a 0.02 s frame at speed 1 gives 0.52,
    // and a y set by other code is carried on from.
    newOffsetY = currentOffset.y + Engine::Time::deltaTime() * scrollSpeed;
    targetMaterial->SetTextureOffset(textureProperty, Engine::Vector2(savedOffset.x, newOffsetY));
}

}  // namespace Game::UI
