#pragma once
// A police car's siren: while an NPC police driver sits in it, its blue and red lights alternate, its minimap
// marks blink and the siren plays; everything goes dark when the driver gets out or the car returns to its pool.
#include "game/foundation/IInitable.h"
#include "game/foundation/SlowUpdateProc.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <memory>

namespace Game::Vehicle {

class DummyDriver;

class PoliceSiren : public Engine::Behaviour, public Game::GlobalComponent::IInitable {
    ENGINE_COMPONENT(PoliceSiren)
public:
    static constexpr int ChangeMarkerWaitingFrame = 15;
    static constexpr float DriverLookUpDelay = 0.2f;

    Engine::Ref<Engine::GameObject> BlueLight;
    Engine::Ref<Engine::GameObject> RedLight;
    Engine::Ref<Engine::GameObject> BlueMark;
    Engine::Ref<Engine::GameObject> RedMark;
    float ChangeLightTime = 0.5f;
    Engine::Ref<Engine::AudioSource> SirenAudioSource;
    std::shared_ptr<Engine::AudioClip> SirenSound;
    bool working = false;
    bool activeRedLight = false;
    bool activeRedMark = false;
    Game::GlobalComponent::SlowUpdateProc slowUpdateProc;
    Engine::Ref<DummyDriver> currentDummyDriver;

    PoliceSiren() = default;
    PoliceSiren(const PoliceSiren& other);

    void Init() override;
    // Everything off (the pool return, or the driver getting out).
    void DeInit() override;
    // The driver look-up, 0.2 s after Init.
    void InitDummyDriver();

    void Awake() override;
    void FixedUpdate() override;

    static void DeclareMessages(Engine::MessageTable& m);

private:
    void SwitchLights();
    Engine::Routine BlinkMarks();
};

}  // namespace Game::Vehicle
