#pragma once
// One button of the weapon-choice panel: it shows a slot's weapon, offers to buy a locked slot, and chooses
// the slot on the hero's weapon controller (closing the panel, which resumes the game).
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>

namespace Game::Weapons {

class WeaponSlot;

class UIWeaponHelper : public Engine::Behaviour {
    ENGINE_COMPONENT(UIWeaponHelper)
public:
    int RelatedSlotIndex = 0;
    // The button and its image; the ones on this object when not set.
    Engine::Ref<Engine::UI::Button> Button;
    Engine::Ref<Engine::UI::Image> ButtonIcon;
    Engine::Ref<Engine::UI::Image> WeaponIcon;
    std::shared_ptr<Engine::Sprite> EmptySlotIcon;
    // Shown on empty slots.
    Engine::Ref<Engine::GameObject> WaterMark;
    // The slot weapon's name ("locked" for a slot still to buy, empty for an empty one); optional.
    Engine::Ref<Engine::UI::Text> WeaponName;

    // The slot of the hero now controlled; null without hero or slot.
    WeaponSlot* RelatedSlot() const;
    // The slot must still be bought.
    bool SlotIsLocked() const;
    void UpdateImage();
    void OnClick();

    static void DeclareMessages(Engine::MessageTable& table);
    void Start() override;
    void OnEnable() override;
};

}  // namespace Game::Weapons
