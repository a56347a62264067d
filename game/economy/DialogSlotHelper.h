#pragma once
// A slot button of a shop dialog: tapped, it places the dialog's item in its slot, or offers the slot for sale
// first.
#include "game/economy/Loadout.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>

namespace Game::Weapons {
class WeaponSlot;
}

namespace Game::Shop {

class ShopDialogPanel;

class DialogSlotHelper : public Engine::Behaviour {
    ENGINE_COMPONENT(DialogSlotHelper)
public:
    Engine::Ref<ShopDialogPanel> DialogPanel;
    // The slot must be bought before it can be used.
    bool BuyFirst = false;
    int SlotIndex = 0;
    Engine::Ref<Engine::UI::Button> Button;
    Engine::Ref<Engine::UI::Image> ButtonIcon;
    Engine::Ref<Engine::UI::Image> ItemIcon;
    std::shared_ptr<Engine::Sprite> EmptySlotIcon;
    Engine::Color AvailavleColor = Engine::Color::white;
    Engine::Color NotAvailavleColor = Engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
    Engine::Color HighlightedColor = Engine::Color(1.0f, 0.9f, 0.3f, 1.0f);

    void OnClick();
    // Interactable exactly when available; the highlight colour wins; the item's icon, hidden without one.
    virtual void UpdateSlot(bool IsAvailable, const std::shared_ptr<Engine::Sprite>& sprite, bool highlighted);

    void Awake() override;

    static void DeclareMessages(Engine::MessageTable& m) { m.Add("OnClick", &DialogSlotHelper::OnClick); }
};

class DialogSkinSlotHelper : public DialogSlotHelper {
    ENGINE_COMPONENT(DialogSkinSlotHelper)
public:
    Loadout::SkinSlot SlotType = Loadout::SkinSlot::Body;
};

}  // namespace Game::Shop

namespace Game::Weapons {

// A weapon slot of the default hero's weapon set.
class DialogWeaponSlotHelper : public Game::Shop::DialogSlotHelper {
    ENGINE_COMPONENT(DialogWeaponSlotHelper)
public:
    // Entry SlotIndex of the default hero's weapon set; null when he has no such slot.
    WeaponSlot* RelatedSlot() const;
};

class DialogSuperpowerSlotHelper : public Game::Shop::DialogSlotHelper {
    ENGINE_COMPONENT(DialogSuperpowerSlotHelper)
public:
    // An active-ability slot, else a passive one.
    bool Active = false;

    void CheckItem() {}
};

class DialogBuyGemsSlotHelper : public Game::Shop::DialogSlotHelper {
    ENGINE_COMPONENT(DialogBuyGemsSlotHelper)
public:
    Engine::Ref<Engine::UI::Text> ValueText;
    Engine::Ref<Engine::UI::Text> PriceText;
    bool ForFree = false;
};

}  // namespace Game::Weapons
