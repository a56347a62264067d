#pragma once
// The scene's owner of the look of shooting: one muzzle-flash light that jumps to whichever gun fires, a
// particle burst per shot effect type, the shot trace, and the weapon-choice panel that the slot buttons
// close.
#include "game/combat/weapons/GunSFX.h"
#include "game/combat/weapons/WeaponEnums.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/Light.h"

namespace Game::Weapons {

class WeaponManager : public Engine::Behaviour {
    ENGINE_COMPONENT(WeaponManager)
public:
    Engine::Ref<Engine::Light> FlashLight;
    Engine::Ref<GunSFX> GunShotSfx;
    Engine::Ref<GunSFX> LaserShotSfx;
    Engine::Ref<GunSFX> AlternativeLaserShotSfx;
    // The flash goes out by itself FlashDuration seconds after the last shot.
    bool DoFlash = true;
    float FlashDuration = 0.1f;
    Engine::Ref<Engine::GameObject> chooseWeaponPanel;
    float flashTimeout = 0.0f;
    bool isFlashing = false;

    // The scene's manager; null when the scene has none.
    static WeaponManager* Instance();

    // Lights the flash at the muzzle (restarting its countdown) and plays the type's burst there.
    void StartShootSFX(Engine::Transform* muzzle, ShotSFXType type);
    void StopShootSFX();
    // AlternativeLaser and Laser have their own bursts; every other type plays the gun burst.
    GunSFX* GetShotSFX(ShotSFXType type) const;
    // The trace emitter plays at the muzzle along the direction.
    void StartTraceSfx(Engine::Transform* muzzle, Engine::GameObject* trace, const Engine::Vector3& direction,
                       float length);
    // Puts the flash out and takes the light and the bursts back from the last muzzle.
    void ResetShootSFX();
    // Hides the weapon-choice panel and resumes the game.
    void CloseWeaponPanel();

    static void DeclareMessages(Engine::MessageTable& table);
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace Game::Weapons
