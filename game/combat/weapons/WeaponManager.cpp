/*
 * Moves one shared light and the burst effects between muzzles and keeps a single flash state for
 * all of them. A shot lights the flash and starts its countdown, Update runs that down, and
 * StopShootSFX darkens the light again. Stopping leaves the light parented to the last muzzle;
 * ResetShootSFX is the step that brings it home. Callers reach the scene's object through
 * Instance, which is set in Awake and cleared in OnDestroy.
 */
#include "game/combat/weapons/WeaponManager.h"

#include "game/combat/weapons/TraceSFX.h"
#include "game/interface/UIGameController.h"

#include "engine/core/Time.h"

namespace Game::Weapons {

namespace {
Engine::Ref<WeaponManager> g_instance;

void TakeBack(Engine::Component* part, Engine::Transform* home) {
    if (part) part->transform()->SetParent(home, false);
}
}  // namespace

WeaponManager* WeaponManager::Instance() { return g_instance.Get(); }

void WeaponManager::DeclareMessages(Engine::MessageTable& table) {
    table.Add("CloseWeaponPanel", &WeaponManager::CloseWeaponPanel);
}

void WeaponManager::Awake() {
    g_instance = this;
    if (Engine::Light* light = FlashLight.Get()) light->SetIntensity(0.0f);
}

void WeaponManager::OnDestroy() {
    // Clears the pointer only if it still refers to this object, so a manager that registered
    // later stays reachable.
    if (g_instance == this) g_instance = nullptr;
}

void WeaponManager::StartShootSFX(Engine::Transform* muzzle, ShotSFXType type) {
    if (!muzzle) return;
    if (Engine::Light* light = FlashLight.Get()) {
        light->transform()->SetParent(muzzle, false);
        light->transform()->SetLocalPosition(Engine::Vector3::zero);
        light->SetIntensity(1.0f);
    }
    // Set even when there is no light, so StopShootSFX and the countdown behave the same either
    // way. A new shot overwrites the remaining time instead of adding to it.
    isFlashing = true;
    flashTimeout = FlashDuration;
    if (GunSFX* burst = GetShotSFX(type)) burst->Emit(muzzle->position(), muzzle->forward());
}

void WeaponManager::StopShootSFX() {
    if (!isFlashing) return;
    if (Engine::Light* light = FlashLight.Get()) light->SetIntensity(0.0f);
    isFlashing = false;
}

GunSFX* WeaponManager::GetShotSFX(ShotSFXType type) const {
    switch (type) {
        case ShotSFXType::AlternativeLaser: return AlternativeLaserShotSfx.Get();
        case ShotSFXType::Laser: return LaserShotSfx.Get();
        default: return GunShotSfx.Get();
    }
}

void WeaponManager::StartTraceSfx(Engine::Transform* muzzle, Engine::GameObject*, const Engine::Vector3& direction,
                                  float) {
    TraceSFX* trace = TraceSFX::Instance();
    if (muzzle && trace) trace->Emit(muzzle->position(), direction);
}

void WeaponManager::ResetShootSFX() {
    StopShootSFX();
    Engine::Transform* home = transform();
    TakeBack(GunShotSfx.Get(), home);
    TakeBack(LaserShotSfx.Get(), home);
    TakeBack(AlternativeLaserShotSfx.Get(), home);
    TakeBack(FlashLight.Get(), home);
}

void WeaponManager::CloseWeaponPanel() {
    if (Engine::GameObject* panel = chooseWeaponPanel.Get()) panel->SetActive(false);
    if (UI::UIGameController* ui = UI::UIGameController::Instance()) ui->Resume();
}

void WeaponManager::Update() {
    if (!DoFlash || !isFlashing) return;
    // With 0.1 s and frames of 0.04 s the timer goes 0.06, 0.02, -0.02, and the flash ends on the
    // third frame. With DoFlash off nothing counts down, and the light stays lit until
    // StopShootSFX or ResetShootSFX is called.
    flashTimeout -= Engine::Time::deltaTime();
    if (flashTimeout < 0.0f) StopShootSFX();
}

}  // namespace Game::Weapons
