#pragma once
// The outfit rig of a hero model: the accessory anchors and body-slot renderers the clothes system dresses,
// the default clothes, and the arm bones the motorcycle rider pose takes (filled from the humanoid skeleton).
#include "game/hero/SlotRenderer.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <vector>

namespace Game::Items {
class GameItem;
}

namespace Game::Character::CharacterController {

class StuffHelper : public Engine::Behaviour {
    ENGINE_COMPONENT(StuffHelper)
public:
    Engine::Ref<Engine::Transform> HatPlaceholder;
    Engine::Ref<Engine::Transform> GlassPlaceholder;
    Engine::Ref<Engine::Transform> MaskPlaceholder;
    Engine::Ref<Engine::Transform> LeftBraceletPlaceholder;
    Engine::Ref<Engine::Transform> RightBraceletPlaceholder;
    Engine::Ref<Engine::Transform> LeftHucklePlaceholder;
    Engine::Ref<Engine::Transform> RightHucklePlaceholder;
    Engine::Ref<Engine::Transform> LeftPalmPlaceholder;
    Engine::Ref<Engine::Transform> RightPalmPlaceholder;
    Engine::Ref<Engine::Transform> LeftToePlaceholder;
    Engine::Ref<Engine::Transform> RightToePlaceholder;
    SlotRenderer SlotRenderers;
    // Shown in slots that hold no item.
    std::vector<Engine::Ref<Game::Items::GameItem>> DefaultClotheses;
    Engine::Ref<Engine::Transform> LeftUpperArm;
    Engine::Ref<Engine::Transform> LeftForeArm;
    Engine::Ref<Engine::Transform> RightUpperArm;
    Engine::Ref<Engine::Transform> RightForeArm;
    Engine::Ref<Engine::Transform> LeftHand;
    Engine::Ref<Engine::Transform> RightHand;

    // The anchor of an accessory slot (Hat … RightToe); none for any other slot.
    Engine::Transform* GetPlaceholder(SkinSlot slot) const;

    void Awake() override;
};

// The shop's preview model, with the anchor its weapon shows on.
class PreviewStuffHelper : public StuffHelper {
    ENGINE_COMPONENT(PreviewStuffHelper)
public:
    Engine::Ref<Engine::Transform> PreviewWeaponPlaceholder;
};

}  // namespace Game::Character::CharacterController
