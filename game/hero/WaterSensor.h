#pragma once
// Whether a body is in water: counts the water trigger volumes its collider is inside. Vehicles and NPCs carry
// it; the surface sensors below add the ground and water heights under the body.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

namespace Game::Character::CharacterController {

class SurfaceStatePack {
public:
    bool AboveGround = false;
    bool AboveWater = false;
    bool InWater = false;

    SurfaceStatePack() = default;
    SurfaceStatePack(bool aboveGround, bool aboveWater, bool inWater)
        : AboveGround(aboveGround), AboveWater(aboveWater), InWater(inWater) {}
    void SetTypePack(bool aboveGround, bool aboveWater, bool inWater) {
        AboveGround = aboveGround;
        AboveWater = aboveWater;
        InWater = inWater;
    }
};

class WaterSensor : public Engine::Behaviour {
    ENGINE_COMPONENT(WaterSensor)
public:
    // Index of the layer "Water"; looked up by the first sensor created.
    static inline int WaterLayerNumber = -1;
    // The water height meaning that no water is known.
    static constexpr float defaultSurfaceHeight = -1000.0f;

    // The sensor's trigger collider (its own collider when not set).
    Engine::Ref<Engine::Collider> sensorCollider;
    float waterHeight = defaultSurfaceHeight;
    SurfaceStatePack currSurfaceStatePack;
    int waterTriggersCount = 0;
    Engine::Ref<Engine::Collider> lastEnteredTrigger;

    bool AboveWater() const { return currSurfaceStatePack.AboveWater; }
    bool InWater() const { return currSurfaceStatePack.InWater; }
    float CurrWaterSurfaceHeight() const { return waterHeight; }

    // One surface check at once.
    virtual void Init() { CheckSurface(); }
    // Forgets every trigger, the water height and the state.
    virtual void Reset();
    // Recomputes the state; runs every physics step.
    virtual void CheckSurface();

    void Awake() override;
    void FixedUpdate() override { CheckSurface(); }
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

protected:
    static bool IsWater(const Engine::Collider& collider);
};

}  // namespace Game::Character::CharacterController
