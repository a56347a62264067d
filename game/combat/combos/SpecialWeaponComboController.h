#pragma once
// Listens to one combo of the ComboManager (the weapon combo of its linked weapon, or the overall combo),
// shows the combo meter and, at configured multipliers, starts combo effects. A finisher stops the others and
// locks the controller's combos for its own duration.
#include "game/combat/combos/ComboManager.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace Game::Weapons {
class Weapon;
}

namespace Game::Weapons {

class SpecialWeaponComboController : public Engine::Behaviour {
    ENGINE_COMPONENT(SpecialWeaponComboController)
public:
    using ComboInfo = ComboManager::ComboInfo;
    using BaseComboEffect = ComboManager::BaseComboEffect;

    class ComboEffectTrigger {
    public:
        // Effects start on every kill from this multiplier on.
        int ComboTriggerMultiplier = 0;
        std::vector<Engine::Ref<BaseComboEffect>> ComboEffects;
    };

    bool DebugLog = false;
    // Follows the weapon combo of LinkedWeapon rather than the overall combo.
    bool WeaponDependent = true;
    // The weapon on its own object when not set.
    Engine::Ref<Game::Weapons::Weapon> LinkedWeapon;
    std::vector<ComboEffectTrigger> comboEffectTriggers;
    bool comboAllowed = true;
    // Game time at which a finisher's lock ends; 0 when not locked.
    float stopCDTime = 0.0f;

    void OnCombo(const ComboInfo& comboInfo);
    void StopAllEffects();
    // Locks combos for that many seconds.
    void DisallowCombo(float cooldown);
    void AutoAllowCombo();
    void OnPlayerDie(float deathTime);
    void OnPlayerEnterVehicle(bool isIn);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static void HideMeter();

    Engine::Ref<ComboManager> subscribedTo_;
    // The meter's text after this controller last wrote it (another controller's may have replaced it).
    std::string shownText_;
};

}  // namespace Game::Weapons
