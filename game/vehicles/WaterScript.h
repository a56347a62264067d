#pragma once
// On a water trigger volume: when the vehicle the hero drives drives in, he is put out of it a second later,
// then sunk under the water for a moment before he gets his control back.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider.h"

namespace Game::Vehicle {

class DrivableVehicle;

class WaterScript : public Engine::Behaviour {
    ENGINE_COMPONENT(WaterScript)
public:
    static constexpr float GetOutDelay = 1.0f;
    static constexpr float SinkDelay = 2.2f;
    static constexpr float SequenceTail = 3.0f;
    static constexpr float SunkTime = 3.0f;
    static constexpr float SinkEnd = 0.5f;
    static constexpr float SinkHeight = -21.0f;
    static constexpr const char* GetOutMessage = "GET OUT WATER DETECTED";

    Engine::Ref<DrivableVehicle> vehicle;
    bool cannotThowout = false;

    void OnTriggerEnter(Engine::Collider& other) override;

private:
    Engine::Routine ExitSequence();
    Engine::Routine Sinking();
};

}  // namespace Game::Vehicle
