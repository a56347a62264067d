#pragma once
// EffectManager: the camera rig's camera effects, advanced after every frame's camera update. Only the
// registry and the frame step exist so far; the effect kinds come with the camera effects.
#include "game/camera/CameraEffect.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Game::Character::CameraEffects {

class EffectManager : public Engine::Behaviour {
    ENGINE_COMPONENT(EffectManager)
public:
    // Set when the manager is created; null before.
    static EffectManager* Instance();

    void Awake() override;
    void OnDestroy() override;

    void Register(CameraEffect* effect);
    void Delete(CameraEffect* effect);
    // Stops every registered effect.
    void StopAll();
    // Called by the camera manager after the camera mode's late update.
    void PostUpdate();

private:
    std::vector<Engine::Ref<CameraEffect>> effects;
};

}  // namespace Game::Character::CameraEffects
