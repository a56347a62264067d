#pragma once
// The waypoint marker: a ground projector that pulses where a waypoint or an enemy target was chosen. It
// shrinks from FovMax to FovMin twice, each over half of AnimTimeout, then stays at FovMax until disabled.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Projector.h"

namespace Game::Character::Extras {

class RTSProjector : public Engine::Behaviour {
    ENGINE_COMPONENT(RTSProjector)
public:
    // The last marker created.
    static inline Engine::Ref<RTSProjector> Instance;

    float AnimTimeout = 1.0f;  // seconds
    float Distance = 5.0f;     // metres above the marked point
    float FovMax = 30.0f;      // degrees
    float FovMin = 10.0f;

    void Awake() override;
    void Update() override;

    void Project(const Engine::Vector3& point, const Engine::Color& color);
    void Enable();
    void Disable();

    float timeout = 0.0f;

protected:
    Engine::Ref<Engine::Projector> projector;
};

}  // namespace Game::Character::Extras
