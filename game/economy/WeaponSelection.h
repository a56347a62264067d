#pragma once
// The menu's weapon screen: a row of weapon models in a weapon box, three stat bars for the shown one, a locked
// model unlocked by rewarded videos or by having its price in coins, and the pick stored as "SelectedWeapon".
// Each model's object name keys its plain preference entries (name + "Unlocked", "Ad", "Price").
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Game::UI {
class CharacterSelection;
}

namespace Game::Shop {

// A weapon model's numbers: the bar lengths and the coins it needs.
class WeaponStats : public Engine::Behaviour {
    ENGINE_COMPONENT(WeaponStats)
public:
    float damage = 0.0f;
    float fireRate = 0.0f;
    float range = 0.0f;
    int price = 0;
    int videoAdCount = 3;
};

class WeaponSelection : public Engine::Behaviour {
    ENGINE_COMPONENT(WeaponSelection)
public:
    static constexpr const char* PunchUnlockedKey = "PunchUnlocked";
    static constexpr const char* SelectedWeaponKey = "SelectedWeapon";
    static constexpr const char* CoinsKey = "coins";
    static constexpr const char* UnlockedSuffix = "Unlocked";
    static constexpr const char* AdSuffix = "Ad";
    static constexpr const char* PriceSuffix = "Price";
    static constexpr const char* UnlockEvent = "Select_Weapon";
    static constexpr float OpenDelaySeconds = 0.3f;

    std::vector<Engine::Ref<Engine::GameObject>> weapons;
    std::vector<std::int32_t> AdUnlockCount;
    int lastIndex = -1;
    Engine::Ref<Engine::GameObject> damageObj;
    Engine::Ref<Engine::GameObject> fireRateObj;
    Engine::Ref<Engine::GameObject> rangeObj;
    Engine::Ref<Engine::UI::Text> priceText;
    Engine::Ref<Engine::UI::Text> remainVideoAdCountText;
    float barAnimSpeed = 0.25f;
    Engine::Ref<Engine::GameObject> selectButton;
    Engine::Ref<Engine::GameObject> lockedPanel;
    Engine::Ref<Engine::UI::Button> watchAdButton;
    Engine::Ref<Engine::UI::Button> selectWeaponButton;
    Engine::Ref<Engine::UI::Button> buyWeaponButton;
    Engine::Ref<Engine::Transform> characterCamera;
    Engine::Ref<Game::UI::CharacterSelection> cS;
    Engine::Ref<Engine::Animator> anim;
    Engine::Ref<Engine::Animator> weaponBoxAnimator;
    int weaponIndex = 0;
    bool toSpawnSelection = false;
    Engine::Ref<Engine::GameObject> largeMap;
    Engine::Ref<Engine::GameObject> mainCamera;
    Engine::Ref<Engine::GameObject> spawnPointSelection;

    // A model's preference key: its object name and the suffix ("" for a missing model).
    std::string Key(int index, const char* suffix) const;

    // The arrows ask for a model; the box's animation shows it (WeaponChanged).
    void UpdateWeapon(int wIndex);
    void WeaponChanged() { SelectWeapon(weaponIndex); }
    void SelectWeapon(int index);
    // Picks the shown model and leaves for the next screen.
    void SelectWeapon();
    void BuyWeapon();
    void WatchVideoAd();
    void OnRewardedAdDone();
    void GoBackToCharacterSelection();
    // The fade has covered the screen.
    void UpdateCameraPosition();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void DeclareMessages(Engine::MessageTable& table);

private:
    Engine::Routine OpenBox();
    void ShowUnlocked(bool unlocked);
    void Unsubscribe();
    WeaponStats* Stats(int index) const;
    Engine::GameObject* Model(int index) const;
    int AdUnlockCountOf(int index) const;
};

// The weapon box: its animation's event passes the change on to the screen.
class WeaponBox : public Engine::Behaviour {
    ENGINE_COMPONENT(WeaponBox)
public:
    Engine::Ref<WeaponSelection> ws;

    void UpdateWeapon() {
        if (WeaponSelection* screen = ws.Get()) screen->WeaponChanged();
    }

    static void DeclareMessages(Engine::MessageTable& table) { table.Add("UpdateWeapon", &WeaponBox::UpdateWeapon); }
};

}  // namespace Game::Shop
