/*
 * Turns the manager's combo events into meter text and running effects, and keeps a timed lock on
 * that reaction. Start subscribes to one of the manager's two events and hooks the hero's death
 * and vehicle use; OnCombo then does the work on each event. The lock is the pair comboAllowed and
 * stopCDTime: a finisher or DisallowCombo sets both, and Update clears them once the time has
 * come. Death and vehicle use stop the effects but leave the lock as it is.
 */
#include "game/combat/combos/SpecialWeaponComboController.h"

#include "game/combat/weapons/Weapon.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerDieManager.h"
#include "game/hero/PlayerInteractionsManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <boost/describe/enum_to_string.hpp>

namespace Game::Weapons {

using Game::Character::CharacterController::PlayerDieManager;
using Game::Character::CharacterController::PlayerInteractionsManager;
using Game::Character::CharacterController::WeaponNameList;

namespace {
// A value with no described enumerator gives "None".
const char* NameOf(WeaponNameList weapon) { return boost::describe::enum_to_string(weapon, "None"); }
}  // namespace

void SpecialWeaponComboController::Start() {
    if (ComboManager* manager = ComboManager::Instance()) {
        auto& event = WeaponDependent ? manager->WeaponComboEvent : manager->OverallComboEvent;
        event += Engine::Bind(this, &SpecialWeaponComboController::OnCombo);
        // Kept so that OnDestroy unsubscribes from this manager, not from whatever Instance
        // returns by then.
        subscribedTo_ = manager;
    }
    if (WeaponDependent && !LinkedWeapon.Get()) {
        LinkedWeapon = GetComponent<Game::Weapons::Weapon>();
        if (!LinkedWeapon.Get()) {
            // This lock sets no end time. While stopCDTime is 0, AutoAllowCombo returns early and
            // the lock stays.
            comboAllowed = false;
            if (DebugLog) Engine::Log::Error("Не выставленно комбо-оружие! Комбо заблокированно!");
        }
    }
    if (PlayerDieManager* dieManager = PlayerDieManager::Instance())
        dieManager->PlayerDiedEvent += Engine::Bind(this, &SpecialWeaponComboController::OnPlayerDie);
    PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance();
    if (Game::Character::CharacterController::Player* hero = hub ? hub->Player() : nullptr) {
        // The hero holds one such callback: the last controller to start keeps it.
        Engine::Ref<SpecialWeaponComboController> self = this;
        hero->PlayerGetInOutVehicleEvent = [self](bool isIn) {
            if (SpecialWeaponComboController* controller = self.Get()) controller->OnPlayerEnterVehicle(isIn);
        };
    }
}

void SpecialWeaponComboController::OnDestroy() {
    if (ComboManager* manager = subscribedTo_.Get()) {
        // Removing from both events spares remembering which one Start chose, even if
        // WeaponDependent has changed since.
        manager->WeaponComboEvent.Remove(Engine::Bind(this, &SpecialWeaponComboController::OnCombo));
        manager->OverallComboEvent.Remove(Engine::Bind(this, &SpecialWeaponComboController::OnCombo));
    }
    if (PlayerDieManager* dieManager = PlayerDieManager::Instance())
        dieManager->PlayerDiedEvent.Remove(Engine::Bind(this, &SpecialWeaponComboController::OnPlayerDie));
}

void SpecialWeaponComboController::HideMeter() {
    if (ComboManager* manager = ComboManager::Instance()) manager->UpdateComboMeter(0, "", true);
}

void SpecialWeaponComboController::OnCombo(const ComboInfo& comboInfo) {
    Game::Weapons::Weapon* weapon = LinkedWeapon.Get();
    ComboManager* manager = ComboManager::Instance();
    if (!comboAllowed) {
        HideMeter();
        return;
    }
    if (WeaponDependent && (!weapon || comboInfo.WeaponNameInList != weapon->WeaponNameInList)) {
        // Another weapon's kill ends this weapon's combo on the meter, but leaves alone what another
        // controller shows there (the meter is shared by every controller).
        const Engine::UI::Text* text = manager ? manager->ComboMeterText.Get() : nullptr;
        // The meter is hidden only if it still shows exactly what this controller wrote last; a
        // different text means that someone else has taken it over.
        if (text && !shownText_.empty() && text->text() == shownText_) HideMeter();
        shownText_.clear();
        return;
    }
    if (DebugLog)
        Engine::Log::Info("X{} COMBO with {}!", comboInfo.ComboMultiplier, NameOf(comboInfo.WeaponNameInList));

    std::string weaponName = NameOf(comboInfo.WeaponNameInList);
    // The weapon is not null here: a weapon-dependent controller without one has already returned
    // above.
    if (WeaponDependent) weaponName = weapon->Name.empty() ? NameOf(weapon->WeaponNameInList) : weapon->Name;
    if (manager) {
        const bool written = manager->UpdateComboMeter(comboInfo.ComboMultiplier, weaponName, false);
        shownText_ = written ? manager->ComboMeterText->text() : std::string();
    }

    for (const ComboEffectTrigger& trigger : comboEffectTriggers) {
        // Triggers are thresholds, not exact matches: at multiplier 5, triggers of 3 and 5 both
        // start their effects, and one of 6 is skipped.
        if (trigger.ComboTriggerMultiplier > comboInfo.ComboMultiplier) continue;
        for (const auto& ref : trigger.ComboEffects) {
            BaseComboEffect* effect = ref.Get();
            if (!effect) continue;
            if (effect->IsFinisher) {
                // The stop must come before the finisher's own StartEffect below, or it would end
                // the finisher too. It also ends effects started earlier in this same loop.
                StopAllEffects();
                comboAllowed = false;
                stopCDTime = Engine::Time::time() + effect->EffectDuration;
            }
            effect->StartEffect(comboInfo);
        }
    }
}

void SpecialWeaponComboController::StopAllEffects() {
    for (const ComboEffectTrigger& trigger : comboEffectTriggers)
        for (const auto& ref : trigger.ComboEffects)
            if (BaseComboEffect* effect = ref.Get()) effect->StopEffect();
}

// Uses the same fields as a finisher's lock, so the latest call decides the end time, even if that
// is sooner.
void SpecialWeaponComboController::DisallowCombo(float cooldown) {
    comboAllowed = false;
    stopCDTime = Engine::Time::time() + cooldown;
}

void SpecialWeaponComboController::AutoAllowCombo() {
    // A finisher of 4 seconds started at time 20 sets 24: updates before 24 return here, and the
    // first one at 24 or later unlocks and puts the time back to 0.
    if (stopCDTime == 0.0f || Engine::Time::time() < stopCDTime) return;
    stopCDTime = 0.0f;
    comboAllowed = true;
    if (ComboManager* manager = ComboManager::Instance()) {
        manager->ResetWeaponCombo();
        manager->UpdateComboMeter(0, "", true);
    }
}

void SpecialWeaponComboController::Update() { AutoAllowCombo(); }

void SpecialWeaponComboController::OnPlayerDie(float) { StopAllEffects(); }

void SpecialWeaponComboController::OnPlayerEnterVehicle(bool) { StopAllEffects(); }

}  // namespace Game::Weapons
