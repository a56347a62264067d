#pragma once
// Face of the items and shop for the floors below: the base of the slot dialogs the weapon slot offer lives on.
// The shop's slot dialogs: one button per slot, marking which slots suit the item being placed and showing what
// each holds. The base serves nothing; the panels below (and the weapon panel) say what their slots mean.
#include "game/economy/GameItem.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <vector>

namespace Game::Shop {

class DialogSlotHelper;

class ShopDialogPanel : public Engine::Behaviour {
    ENGINE_COMPONENT(ShopDialogPanel)
public:
    // The item kinds this panel serves.
    std::vector<Game::Items::ItemsTypes> DialogPanelTypes;
    std::vector<Engine::Ref<DialogSlotHelper>> DialogHelpers;
    // The item being placed, kept between refreshes.
    Engine::Ref<Game::Items::GameItem> currItem;

    // Refreshes every slot button; an item given becomes the one being placed.
    void UpdatePanel(Game::Items::GameItem* item = nullptr);
    // Closes the dialog through the shop.
    void Deinit();

    virtual void ProceedSlot(DialogSlotHelper* slot) { (void)slot; }
    virtual void BuySlot(DialogSlotHelper* slot) { (void)slot; }
    virtual bool CheckAvailable(DialogSlotHelper* slot, Game::Items::GameItem* item) {
        (void)slot;
        (void)item;
        return true;
    }
    virtual bool CheckHighlighted(DialogSlotHelper* slot, Game::Items::GameItem* item) {
        (void)slot;
        (void)item;
        return false;
    }
    virtual std::shared_ptr<Engine::Sprite> GetImage(DialogSlotHelper* slot) {
        (void)slot;
        return nullptr;
    }

    static void DeclareMessages(Engine::MessageTable& m) { m.Add("Deinit", &ShopDialogPanel::Deinit); }
};

// The ability slots: an ability goes into a slot of its own row (active or passive).
class SuperPowerDialogPanel : public ShopDialogPanel {
    ENGINE_COMPONENT(SuperPowerDialogPanel)
public:
    void ProceedSlot(DialogSlotHelper* slot) override;
    bool CheckAvailable(DialogSlotHelper* slot, Game::Items::GameItem* item) override;
    std::shared_ptr<Engine::Sprite> GetImage(DialogSlotHelper* slot) override;
};

// The outfit slots, shown only: clothes find their own slots.
class SkinDialogPanel : public ShopDialogPanel {
    ENGINE_COMPONENT(SkinDialogPanel)
public:
    bool CheckAvailable(DialogSlotHelper* slot, Game::Items::GameItem* item) override;
    std::shared_ptr<Engine::Sprite> GetImage(DialogSlotHelper* slot) override;
};

// Gems for a rewarded ad, opened when the player lacks gems.
class BuyGemsDialogPanel : public ShopDialogPanel {
    ENGINE_COMPONENT(BuyGemsDialogPanel)
public:
    std::shared_ptr<Engine::Sprite> FreeGemsSprite;

    void ProceedSlot(DialogSlotHelper* slot) override;
    bool CheckAvailable(DialogSlotHelper* slot, Game::Items::GameItem* item) override;
    std::shared_ptr<Engine::Sprite> GetImage(DialogSlotHelper* slot) override;
    // The free-gems offer's answer; the counters show the gems themselves.
    void Refresh(bool given) { (void)given; }
};

}  // namespace Game::Shop
