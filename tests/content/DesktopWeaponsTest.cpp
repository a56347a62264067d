// The weapons at the desktop, in "GamePlay" through the window: with a pistol in his third slot, G opens the
// weapon panel, a click on its third slot puts the pistol, drawn, in his right hand, and the first shot (Ctrl)
// starts at the pistol's muzzle, not at his head.
#include "tests/content/DesktopPlay.h"

#include "game/combat/weapons/RangedWeapon.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/combat/weapons/WeaponManager.h"
#include "game/economy/GameItemWeapon.h"
#include "game/hero/Player.h"

#include "engine/animation/Animator.h"
#include "engine/animation/HumanBodyBones.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

using Engine::Vector3;

// The pistol is put in its slot directly through the weapon controller, and the rest goes through
// simulated keys and a mouse click, so the panel, its layout and the firing input are exercised
// together. The slot has to be filled before the panel opens, because the click only chooses what
// is already there. Checks on the gun in his hand come before the shot, and the muzzle flash light
// then tells when and where the shot was fired.
TEST_F(DesktopPlay, AClickOnTheThirdSlotPutsThePistolInHisHandAndItsFirstShotLeavesTheMuzzle) {
    LoadGamePlay();
    if (HasFatalFailure()) return;
    Play(0.5);
    Game::Weapons::WeaponController* weapons = Hero()->weaponController.Get();
    ASSERT_NE(weapons, nullptr);
    // Bought earlier: the pistol sits in his third slot (the sidearm's).
    auto* pistol = Engine::GameObject::Find("Managers/Shop/ItemsManager/Items/Weapon_PistolItem")->GetComponent<Game::Items::GameItemWeapon>();
    ASSERT_NE(pistol, nullptr);
    // Slots count from 0, so index 2 is the third one and matches the "Slot2" object looked up
    // below.
    const int third = weapons->WeaponSet.GetEmptySlotOfTypeInt(Game::Weapons::WeaponController::GetTargetSlot(pistol->Weapon.Get()));
    ASSERT_EQ(third, 2) << "the sidearm's slot is the third";
    weapons->EquipWeapon(pistol, third);
    ASSERT_FALSE(weapons->WeaponSet.SlotIsEmpty(2));

    TapKey(SDL_SCANCODE_G);
    Game::Weapons::WeaponManager* manager = Game::Weapons::WeaponManager::Instance();
    ASSERT_TRUE(manager->chooseWeaponPanel->activeSelf()) << "G opens the panel";
    // Lays the panel out at once, so the corners read next belong to the opened panel without
    // waiting for a frame.
    Engine::Canvas::ForceUpdateCanvases();
    Engine::Transform* slot = manager->chooseWeaponPanel->transform()->Find("Slot2");
    ASSERT_NE(slot, nullptr);
    const auto corners = slot->GetComponent<Engine::RectTransform>()->GetWorldCorners();
    // Corners 0 and 2 are diagonal opposites, so their mean is the slot's centre: x of 100 and 180
    // gives 140.
    const int x = static_cast<int>((corners[0].x + corners[2].x) * 0.5f);
    // Canvas y grows upwards from the bottom while the click counts from the top, hence the flip:
    // a centre 120 up is clicked at kHeight - 120.
    const int y = kHeight - static_cast<int>((corners[0].y + corners[2].y) * 0.5f);
    Click(x, y);
    EXPECT_FALSE(manager->chooseWeaponPanel->activeSelf()) << "the click closes the panel";
    Play(0.5);
    // The cast gives null for an empty hand and also for a weapon that isn't ranged, so both fail
    // the next check.
    auto* gun = dynamic_cast<Game::Weapons::RangedWeapon*>(weapons->CurrentWeapon());
    ASSERT_NE(gun, nullptr) << "the third slot's pistol is in his hands";
    EXPECT_TRUE(gun->gameObject()->activeInHierarchy());
    const auto renderers = gun->GetComponentsInChildren<Engine::MeshRenderer>();
    EXPECT_FALSE(renderers.empty()) << "drawn";
    Engine::Transform* hand = Hero()->GetComponentInChildren<Engine::Animator>()->GetBoneTransform(Engine::HumanBodyBones::RightHand);
    Engine::Transform* head = Hero()->GetComponentInChildren<Engine::Animator>()->GetBoneTransform(Engine::HumanBodyBones::Head);
    ASSERT_NE(hand, nullptr);
    EXPECT_LT(Vector3::Distance(gun->transform()->position(), hand->position()), 0.15f) << "held in his right hand";

    KeyDown(SDL_SCANCODE_LCTRL);
    Engine::Light* flash = manager->FlashLight.Get();
    ASSERT_NE(flash, nullptr);
    bool shot = false;
    // One frame at a time, with Ctrl held, for 30 frames at most. The loop ends on the first frame
    // with the flash lit, so flash, muzzle and hand are compared at the moment of the shot, before
    // the animation moves them on.
    for (int i = 0; i < 30 && !shot; ++i) {
        PlayFrames(1);
        shot = flash->intensity() > 0.0f;
    }
    KeyUp(SDL_SCANCODE_LCTRL);
    ASSERT_TRUE(shot) << "Ctrl fires";
    ASSERT_NE(gun->Muzzle.Get(), nullptr);
    const Vector3 origin = flash->transform()->position();
    EXPECT_LT(Vector3::Distance(origin, gun->Muzzle->position()), 0.03f) << "the shot leaves the muzzle";
    EXPECT_LT(Vector3::Distance(origin, hand->position()), 0.5f) << "at the gun in his hand";
    // A rig without a head bone skips this check, while the hand is required above.
    if (head) {
        EXPECT_GT(Vector3::Distance(origin, head->position()), 0.3f) << "not at his head";
    }
}
