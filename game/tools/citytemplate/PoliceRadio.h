#pragma once
// The city template's police radio call: a pop-up that plays random radio chatter (1 s apart) with a pulsing
// accept button, and closes itself 13 s after it is shown. A radio without clips stays silent.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"

#include <memory>
#include <vector>

namespace Game::Tools {

class PoliceRadio : public Engine::Behaviour {
    ENGINE_COMPONENT(PoliceRadio)
public:
    static constexpr float ShowSeconds = 13.0f;
    static constexpr float Gap = 1.0f;

    Engine::Ref<Engine::AudioSource> audioSource;
    std::vector<std::shared_ptr<Engine::AudioClip>> wirelessClip;
    // The clip playing.
    int rand = 0;
    Engine::Ref<Engine::RectTransform> acceptButton;

    void OnEnable() override;
    void OnDisable() override;
    // The accept button's handler: nothing happens.
    void AcceptCall() {}

private:
    // Plays a random clip; its length, or a negative number without clips.
    float PlayRandomClip();
    Engine::Routine Chatter(float delay);
    Engine::Routine Closing();
};

}  // namespace Game::Tools
