#pragma once
// The shooting range with what kill combos need: a combo manager with its meter (panel, text, slider), the
// hero's death and level managers and counters, a fists combo controller on the hero's fists, an overall one
// beside the manager, and victims the hero kills with the weapon in his hand.
#include "game/combat/combos/ComboEffects.h"
#include "game/combat/combos/ComboManager.h"
#include "game/combat/combos/SpecialWeaponComboController.h"
#include "game/foundation/PlayerInfoManager.h"
#include "game/hero/LevelManager.h"
#include "game/hero/PlayerDieManager.h"
#include "tests/game/combat/WeaponWorld.h"

#include "engine/ui/Slider.h"

#include <string>
#include <vector>

namespace WeaponTest {

class ComboWorld : public WeaponWorld {
protected:
    using Vector3 = Engine::Vector3;
    using GameObject = Engine::GameObject;

    void SetUp() override {
        WeaponWorld::SetUp();
        overallSeen.clear();
        weaponSeen.clear();
        dieManager = managers->AddComponent<Game::Character::CharacterController::PlayerDieManager>();
        managers->AddComponent<Game::Character::CharacterController::LevelManager>();
        counters = managers->AddComponent<Game::Character::PlayerInfoManager>();

        Engine::GameObject* comboObject = CreateObject("ComboManager");
        comboObject->SetActive(false);
        combos = comboObject->AddComponent<Game::Weapons::ComboManager>();
        combos->AutoCalculateMaxTime = false;
        combos->MaxTimeBetweenKills = 3.0f;
        auto* panel = Engine::RectTransform::Create("ComboPanel", comboObject->transform());
        combos->ComboPanel = panel->gameObject()->transform();
        combos->ComboMeterText =
            Engine::RectTransform::Create("ComboText", panel)->gameObject()->AddComponent<Engine::UI::Text>();
        combos->ComboMeterSlider =
            Engine::RectTransform::Create("ComboSlider", panel)->gameObject()->AddComponent<Engine::UI::Slider>();
        comboObject->SetActive(true);

        fistsCombo = fists->gameObject()->AddComponent<Game::Weapons::SpecialWeaponComboController>();
        overallCombo = CreateWith<Game::Weapons::SpecialWeaponComboController>("OverallCombo");
        overallCombo->WeaponDependent = false;

        combos->OverallComboEvent +=
            [this](const Game::Weapons::ComboManager::ComboInfo& info) { overallSeen.push_back(info); };
        combos->WeaponComboEvent +=
            [this](const Game::Weapons::ComboManager::ComboInfo& info) { weaponSeen.push_back(info); };
        Step();
    }

    // A victim of a faction the hero is not friendly with.
    Game::Character::CharacterController::HitEntity* Victim(const std::string& name = "Thug") {
        auto* victim = CreateWith<Game::Character::CharacterController::HitEntity>(name);
        victim->Faction = Faction::Gang;
        victim->Initialization(true);
        return victim;
    }
    // The hero kills a fresh victim with the weapon in his hand (or by the ability given).
    Game::Character::CharacterController::HitEntity* Kill(
        Game::Character::CharacterController::WeaponNameList ability =
            Game::Character::CharacterController::WeaponNameList::None) {
        Game::Character::CharacterController::HitEntity* victim = Victim();
        victim->KilledByAbillity = ability;
        victim->OnHit(Game::Character::CharacterController::HitEntity::DamageType::Instant, hero, 1.0e6f, Vector3::zero,
                      Vector3::zero, 0.0f);
        return victim;
    }
    // The pistol in the hero's hand.
    RangedWeapon* TakePistol() {
        weapons->EquipWeapon(WeaponItem("Pistol", kPistolItem), 2, false);
        weapons->ChooseSlot(2);
        auto* pistol = dynamic_cast<RangedWeapon*>(weapons->CurrentWeapon());
        pistol->WeaponNameInList = Game::Character::CharacterController::WeaponNameList::Pistol;
        return pistol;
    }
    void TakeFists() { weapons->ChooseSlot(0); }

    std::string MeterText() const { return combos->ComboMeterText->text(); }
    bool MeterShown() const { return combos->ComboPanel->gameObject()->activeSelf(); }

    // An effect of that kind on its own object under the controller's trigger for that multiplier.
    template <typename Effect>
    Effect* AddEffect(Game::Weapons::SpecialWeaponComboController& controller, int multiplier,
                      GameObject* on = nullptr) {
        auto* effect = on ? on->AddComponent<Effect>() : CreateWith<Effect>("Effect");
        Game::Weapons::SpecialWeaponComboController::ComboEffectTrigger trigger;
        trigger.ComboTriggerMultiplier = multiplier;
        trigger.ComboEffects.emplace_back(static_cast<Game::Weapons::ComboManager::BaseComboEffect*>(effect));
        controller.comboEffectTriggers.push_back(trigger);
        return effect;
    }

    Game::Weapons::ComboManager* combos = nullptr;
    Game::Weapons::SpecialWeaponComboController* fistsCombo = nullptr;
    Game::Weapons::SpecialWeaponComboController* overallCombo = nullptr;
    Game::Character::CharacterController::PlayerDieManager* dieManager = nullptr;
    Game::Character::PlayerInfoManager* counters = nullptr;
    std::vector<Game::Weapons::ComboManager::ComboInfo> overallSeen;
    std::vector<Game::Weapons::ComboManager::ComboInfo> weaponSeen;
};

}  // namespace WeaponTest
