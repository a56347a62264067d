/*
 * Turns the hero's kills into two running combos and tells listeners about them. Start subscribes
 * to the kill and death events and fixes the time window; a kill then updates both combo infos and
 * raises the callbacks. Update ends the combos once the window has run out and keeps the meter's
 * slider moving. The kill time and the previous weapon are the shared state that decides whether a
 * kill continues a combo, and a reset clears the weapon to mark that none is running.
 */
#include "game/combat/combos/ComboManager.h"

#include "game/city/npc/EntityManager.h"
#include "game/combat/weapons/Weapon.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerDieManager.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/interface/quality/QualityManager.h"
#include "game/vehicles/VehicleStatus.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <boost/describe/enum_to_string.hpp>

#include <algorithm>

using Game::GlobalComponent::Quality::QualityManager;

namespace Game::Weapons {

using Game::Character::CharacterController::HitEntity;
using Game::Character::CharacterController::PlayerDieManager;
using Game::Character::CharacterController::PlayerInteractionsManager;
using Game::Character::CharacterController::WeaponNameList;
using Game::Character::Extras::EntityManager;

namespace {
Engine::Ref<ComboManager> g_instance;

// For log lines only; a value without a described enumerator prints as None.
const char* NameOf(WeaponNameList weapon) { return boost::describe::enum_to_string(weapon, "None"); }
}  // namespace

void ComboManager::BaseComboEffect::StartEffect(const ComboInfo& comboInfo) {
    // Set before the plain start, which then adds its own stack: a multiplier of 2 with MaxStacks
    // 5 runs as 3 stacks.
    if (MultAsStackCount) currStacks = comboInfo.ComboMultiplier;
    StartEffect();
}

void ComboManager::BaseComboEffect::StopEffect(const ComboInfo&) { StopEffect(); }

ComboManager* ComboManager::Instance() {
    if (!g_instance.Get()) g_instance = Engine::FindObjectOfType<ComboManager>();
    return g_instance.Get();
}

float ComboManager::WindowForPedestrians(int countPedestrians, float mult) {
    // A stored count of 0 (or less) would divide by zero.
    const int count = std::max(countPedestrians, MinPedestrianCount);
    // The division is between integers: 90 / 40 gives 2, not 2.25, before mult applies. A count
    // above 90 gives a window of 0.
    return mult * static_cast<float>(90 / count);
}

void ComboManager::Start() {
    EntityManager::Instance().PlayerKillEvent += Engine::Bind(this, &ComboManager::ComboCount);
    if (PlayerDieManager* dieManager = PlayerDieManager::Instance())
        dieManager->PlayerDiedEvent += Engine::Bind(this, &ComboManager::OnPlayerDie);
    // Lets OnDestroy skip the unsubscribing for a manager whose Start never ran.
    subscribed_ = true;

    if (PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance()) {
        player = hub->Player();
        if (player.Get()) weaponController = player->weaponController;
    }
    if (AutoCalculateMaxTime)
        MaxTimeBetweenKills = WindowForPedestrians(QualityManager::CountPedestrians(), AutoCalculateMult);
    // The kill test, the time left and the slider read this copy, so changing MaxTimeBetweenKills
    // after Start does not alter the window.
    maxTimeBetweenKills = MaxTimeBetweenKills;

    if (ComboPanel.Get() && ComboMeterText.Get() && ComboMeterSlider.Get()) {
        SetMeterShown(false);
    } else {
        Engine::Log::Warning("Some components of ComboManager was NOT be seted. It's may cause some problems.");
    }
}

void ComboManager::OnDestroy() {
    // Only the stored manager clears the slot, so destroying a second one leaves the first
    // reachable.
    if (g_instance == this) g_instance = nullptr;
    if (!subscribed_) return;
    // The binding must name the same object and method as the one added in Start.
    EntityManager::Instance().PlayerKillEvent.Remove(Engine::Bind(this, &ComboManager::ComboCount));
    if (PlayerDieManager* dieManager = PlayerDieManager::Instance())
        dieManager->PlayerDiedEvent.Remove(Engine::Bind(this, &ComboManager::OnPlayerDie));
}

bool ComboManager::HeroInVehicle() const {
    PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance();
    return hub && hub->inVehicle;
}

void ComboManager::ComboCount(HitEntity* enemy) {
    // A destroyed vehicle leaves everything as it was: it neither adds to a combo nor restarts the
    // window.
    if (!enemy || dynamic_cast<Game::Vehicle::VehicleStatus*>(enemy)) return;
    WeaponNameList weapon = WeaponNameList::None;
    // After a reset previousWeapon is None, which lets the first kill in however late it comes.
    // The time test alone would refuse it, since the meter timeout sets previousKillTime to 0.
    if (KillingDellay() <= maxTimeBetweenKills || previousWeapon == WeaponNameList::None) {
        weapon = enemy->KilledByAbillity;
        // An ability recorded on the victim takes precedence over the weapon in hand; with
        // neither, the kill counts under None.
        if (weapon == WeaponNameList::None) {
            Game::Weapons::WeaponController* weapons = weaponController.Get();
            if (Game::Weapons::Weapon* current = weapons ? weapons->CurrentWeapon() : nullptr)
                weapon = current->WeaponNameInList;
        }
        overallComboInfo.ComboMultiplier += 1;
        overallComboInfo.WeaponNameInList = weapon;
        overallComboInfo.LastVictim = enemy;
        // Compares with the weapon of the kill before, so previousWeapon may only be replaced
        // afterwards. Kills with weapons A, A, B inside the window give weapon multipliers 1, 2, 1
        // and overall multipliers 1, 2, 3.
        weaponComboInfo.ComboMultiplier = weapon == previousWeapon ? weaponComboInfo.ComboMultiplier + 1 : 1;
        weaponComboInfo.WeaponNameInList = weapon;
        weaponComboInfo.LastVictim = enemy;
    }
    // Time and weapon are stored before the callbacks, so a listener that asks for the time left
    // sees the window already restarted.
    previousKillTime = Engine::Time::time();
    previousWeapon = weapon;

    if (!OverallComboEvent.empty()) OverallComboEvent.Invoke(overallComboInfo);
    // A kill from a vehicle still went into the weapon combo above; only its announcement is held
    // back.
    if (!WeaponComboEvent.empty() && !HeroInVehicle()) WeaponComboEvent.Invoke(weaponComboInfo);
    if (DebugLog) {
        Engine::Log::Info("{} killed. X{} overallCOMBO by {}", enemy->gameObject()->name(),
                          overallComboInfo.ComboMultiplier, NameOf(overallComboInfo.WeaponNameInList));
        Engine::Log::Info("{} killed. X{} weaponCOMBO by {}", enemy->gameObject()->name(),
                          weaponComboInfo.ComboMultiplier, NameOf(weaponComboInfo.WeaponNameInList));
    }
}

void ComboManager::OnPlayerDie(float) { ResetAllCombos(); }

// Raises no callback, so listeners are not told of the end. Update calls this every frame once the
// window has passed, so it has to stay harmless when repeated.
void ComboManager::ResetAllCombos() {
    UpdateComboMeter(0, "", true);
    ResetWeaponCombo();
    ResetOverallCombo();
}

// The overall multiplier is kept, but with previousWeapon cleared the next kill passes the window
// test whatever its delay.
void ComboManager::ResetWeaponCombo() {
    previousWeapon = WeaponNameList::None;
    weaponComboInfo.WeaponNameInList = WeaponNameList::None;
    weaponComboInfo.ComboMultiplier = 0;
}

void ComboManager::ResetOverallCombo() {
    // This also breaks the weapon streak: the next kill with a named weapon starts its weapon
    // combo at 1 again.
    previousWeapon = WeaponNameList::None;
    overallComboInfo.WeaponNameInList = WeaponNameList::None;
    overallComboInfo.ComboMultiplier = 0;
    overallComboMultiplier = 0;
}

void ComboManager::SetMeterShown(bool shown) {
    // Each part is tested on its own, so a partly wired meter causes no null access.
    if (Engine::Transform* panel = ComboPanel.Get()) panel->gameObject()->SetActive(shown);
    if (Engine::UI::Text* text = ComboMeterText.Get()) text->gameObject()->SetActive(shown);
    if (Engine::UI::Slider* slider = ComboMeterSlider.Get()) slider->gameObject()->SetActive(shown);
}

bool ComboManager::UpdateComboMeter(int comboMult, const std::string& weaponName, bool turnOff) {
    // With any part missing, even a request to hide does nothing.
    if (!ComboPanel.Get() || !ComboMeterText.Get() || !ComboMeterSlider.Get()) return false;
    if (DebugLog) Engine::Log::Info("Обновляю стату на экране.");
    if (turnOff) {
        SetMeterShown(false);
        ComboMeterText->SetText("");
        return false;
    }
    // The cooldown lies between two texts: hiding (which the manager does every frame while there is no
    // combo) does not restart it, and neither does an update it refused.
    const float now = Engine::Time::time();
    if (now - previousComboMeterUpdateTime < ComboMeterUpdateCooldown) return false;
    SetMeterShown(true);
    ComboMeterText->SetText("X" + std::to_string(comboMult) + " COMBO with " + weaponName);
    previousComboMeterUpdateTime = now;
    return true;
}

float ComboManager::KillingDellay() const { return Engine::Time::time() - previousKillTime; }

float ComboManager::TimeLeft() const { return std::max(0.0f, maxTimeBetweenKills - KillingDellay()); }

void ComboManager::ManageComboMeter() {
    const float left = TimeLeft();
    // The test against 0 makes the timeout run once per combo. Clearing the kill time makes the
    // delay equal the game clock itself, so the next Update resets the combos once that clock is
    // past the window.
    if (left <= 0.001f && previousKillTime != 0.0f) {
        UpdateComboMeter(0, "", true);
        previousKillTime = 0.0f;
    }
    Engine::UI::Slider* slider = ComboMeterSlider.Get();
    // Skipped while the slider is hidden. In a window of 3 seconds, 1.2 seconds after a kill, 1.8
    // are left and the slider shows 0.6; a window of 0 shows 0 instead of dividing by it.
    if (slider && slider->gameObject()->activeInHierarchy())
        slider->SetValue(maxTimeBetweenKills > 0.0f ? left / maxTimeBetweenKills : 0.0f);
}

void ComboManager::Update() {
    // Strictly greater, to match the test in ComboCount: a kill exactly at the end of the window
    // still continues the combo.
    if (KillingDellay() > maxTimeBetweenKills) ResetAllCombos();
    ManageComboMeter();
}

}  // namespace Game::Weapons
