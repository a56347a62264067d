#pragma once
// EffectManager: the camera rig's camera effects, one component per kind on the manager's object, advanced
// after every frame's camera update (the camera manager calls PostUpdate). Other subsystems get an effect
// through Create, set what the kind needs and Play it; the manager exists with the rig, so without one
// Create answers null.
#include "game/camera/CameraEffect.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Game::Character::CameraEffects {

// Kinds created by value. The landing effect Fall has no value: it is created by its class.
enum class Type { Explosion = 0, Stomp = 1, Earthquake = 2, Yes = 3, No = 4, FireKick = 5, SprintShake = 6 };

class EffectManager : public Engine::Behaviour {
    ENGINE_COMPONENT(EffectManager)
public:
    // Set when the manager is created; null before.
    static EffectManager* Instance();

    // The effect of that kind on the manager's object, added and registered the first time; null for a value
    // that is no kind, or without a manager.
    static CameraEffect* Create(Type type);
    template <typename T>
    static T* Create() {
        EffectManager* manager = Instance();
        if (!manager) return nullptr;
        T* effect = manager->GetComponent<T>();
        if (!effect) effect = manager->gameObject()->AddComponent<T>();
        effect->Prepare();
        return effect;
    }
    // Stops every registered effect (each gets OnStop).
    static void StopAll();

    void Awake() override;
    void OnDestroy() override;

    // Appends a live effect (once).
    void Register(CameraEffect* effect);
    void Delete(CameraEffect* effect);
    // Advances every playing effect, in the order they were registered.
    void PostUpdate();

private:
    std::vector<Engine::Ref<CameraEffect>> effects;
};

}  // namespace Game::Character::CameraEffects
