#pragma once
// Outfit items: clothes drawn on the hero's body slots and accessories hung on his attachment points.
#include "game/economy/GameItem.h"
#include "game/hero/SlotRenderer.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <vector>

namespace Game::Items {
class GameItemAbility;
class GameItemAccessory;
}  // namespace Game::Items

using SkinSlot = Game::Character::CharacterController::SkinSlot;

class GameItemSkin : public Game::Items::GameItem {
    ENGINE_COMPONENT(GameItemSkin)
public:
    // The first entry is the item's main slot.
    std::vector<SkinSlot> OccupiedSlots;
    // Taken out of their slots when this skin is taken off with its abilities.
    std::vector<Engine::Ref<Game::Items::GameItemAbility>> RelatedAbilitys;
};

class GameItemClothes : public GameItemSkin {
    ENGINE_COMPONENT(GameItemClothes)
public:
    std::vector<std::shared_ptr<Engine::Material>> SkinMaterials;
    std::shared_ptr<Engine::Mesh> SkinMesh;
    // Put on and taken off with the clothes.
    std::vector<Engine::Ref<Game::Items::GameItemAccessory>> RelatedAccesories;
    // For the hero's own clothes only: the piece is hidden rather than drawn.
    bool HideByDefault = false;
};

namespace Game::Items {

class GameItemAccessory : public GameItemSkin {
    ENGINE_COMPONENT(GameItemAccessory)
public:
    // Copied onto the attachment point of the main slot.
    Engine::Ref<Engine::GameObject> ModelPrefab;

    // The first parameter is an object template.
    bool SameParametrWithOther(const std::vector<std::any>& parametrs) const override {
        if (parametrs.empty()) return false;
        return ItemParameter<Engine::GameObject*>(parametrs[0]) == ModelPrefab.Get();
    }
};

}  // namespace Game::Items
