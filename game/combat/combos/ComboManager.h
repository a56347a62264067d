#pragma once
// Counts the hero's kills in quick succession: an overall combo (every kill within the window) and a weapon
// combo (consecutive kills with one weapon or ability), published on every kill through two callbacks. The
// combo controllers and the combo quest task listen and drive the meter; the manager itself only hides it.
#include "game/combat/combos/BaseBuff.h"
#include "game/hero/damage/WeaponNameList.h"
#include "game/hero/damage/HitEntity.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <string>

namespace Game::Character::CharacterController {
class Player;
}
namespace Game::Weapons {
class WeaponController;
}

namespace Game::Weapons {

class ComboManager : public Engine::Behaviour {
    ENGINE_COMPONENT(ComboManager)
public:
    class ComboInfo {
    public:
        Game::Character::CharacterController::WeaponNameList WeaponNameInList =
            Game::Character::CharacterController::WeaponNameList::None;
        int ComboMultiplier = 0;
        Engine::Ref<Game::Character::CharacterController::HitEntity> LastVictim;
    };
    // (current combo)
    using ComboDelegate = Engine::Event<const ComboInfo&>;

    // A buff a combo controller starts at a given multiplier.
    class BaseComboEffect : public BaseBuff {
        ENGINE_COMPONENT(BaseComboEffect)
    public:
        // The combo multiplier becomes the stack count before the start adds its stack.
        bool MultAsStackCount = false;
        // Stops the controller's other effects and locks its combos for this effect's duration.
        bool IsFinisher = false;

        void AddStackEffect() override {}
        void ClearStacksEffects() override {}
        using BaseBuff::StartEffect;
        using BaseBuff::StopEffect;
        virtual void StartEffect(const ComboInfo& comboInfo);
        virtual void StopEffect(const ComboInfo& comboInfo);
    };

    // The pedestrian count the computed window takes when the stored setting is below 1.
    static constexpr int MinPedestrianCount = 1;

    bool DebugLog = false;
    // Seconds; replaced by the computed window when AutoCalculateMaxTime is on.
    float MaxTimeBetweenKills = 3.0f;
    // The window is 90 / the pedestrian count setting (whole seconds) times AutoCalculateMult.
    bool AutoCalculateMaxTime = true;
    float AutoCalculateMult = 1.0f;
    Engine::Ref<Engine::Transform> ComboPanel;
    Engine::Ref<Engine::UI::Text> ComboMeterText;
    // The part of the window left, 1 to 0.
    Engine::Ref<Engine::UI::Slider> ComboMeterSlider;
    // Least seconds between two meter texts.
    float ComboMeterUpdateCooldown = 0.01f;
    // Raised on every counted kill with the overall combo.
    ComboDelegate OverallComboEvent;
    // Raised on every counted kill outside vehicles with the weapon combo.
    ComboDelegate WeaponComboEvent;
    Engine::Ref<Game::Character::CharacterController::Player> player;
    Engine::Ref<Game::Weapons::WeaponController> weaponController;
    // Weapon of the previous kill; None after a reset.
    Game::Character::CharacterController::WeaponNameList previousWeapon =
        Game::Character::CharacterController::WeaponNameList::None;
    Game::Character::CharacterController::WeaponNameList neededWeapon =
        Game::Character::CharacterController::WeaponNameList::None;
    // The window in use.
    float maxTimeBetweenKills = 3.0f;
    // Game time of the last kill; 0 once the meter timed out.
    float previousKillTime = 0.0f;
    float previousComboMeterUpdateTime = 0.0f;
    int overallComboMultiplier = 0;
    ComboInfo weaponComboInfo;
    ComboInfo overallComboInfo;

    // The stored manager, else the first in the loaded scenes (then stored); null when there is none.
    static ComboManager* Instance();
    // The window for a pedestrian count setting (a count below 1 counts as 1).
    static float WindowForPedestrians(int countPedestrians, float mult);

    const ComboInfo& WeaponComboInfo() const { return weaponComboInfo; }
    const ComboInfo& OverallComboInfo() const { return overallComboInfo; }

    // A kill by the hero.
    void ComboCount(Game::Character::CharacterController::HitEntity* enemy);
    void OnPlayerDie(float deathTime);
    void ResetAllCombos();
    void ResetWeaponCombo();
    void ResetOverallCombo();
    // Shows "X<mult> COMBO with <weaponName>" (at most once per cooldown), or hides the meter; true when it
    // wrote that text.
    bool UpdateComboMeter(int comboMult, const std::string& weaponName, bool turnOff);
    void ManageComboMeter();
    // Seconds since the last kill.
    float KillingDellay() const;
    // Seconds left in the window, at least 0.
    float TimeLeft() const;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetMeterShown(bool shown);
    bool HeroInVehicle() const;

    bool subscribed_ = false;
};

}  // namespace Game::Weapons
