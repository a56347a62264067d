#pragma once
// The car radio: the switches that vehicles and the hero's entry call.
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Game::UI {

class RadioManager : public Engine::Behaviour {
    ENGINE_COMPONENT(RadioManager)
public:
    Engine::Ref<Engine::GameObject> RadioPanel;
    Engine::Ref<Engine::AudioSource> RadioSource;
    // The radio may not be enabled (a timed quest plays its own clip).
    bool BlockRadio = false;

    // The registered radio, else one found in the scene; null when none.
    static RadioManager* Instance();

    // Unless blocked: shows the radio panel and plays its audio.
    void EnableRadio();
    // Hides the radio panel and stops its audio.
    void DisableRadio();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Game::UI
