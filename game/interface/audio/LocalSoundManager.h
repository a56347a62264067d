#pragma once
// The settings sliders' target; when a scene starts it tells every follower the current volumes once.
#include "engine/core/Behaviour.h"
#include "engine/core/Messages.h"

namespace Game::Managers {

class LocalSoundManager : public Engine::Behaviour {
    ENGINE_COMPONENT(LocalSoundManager)
public:
    void SetSoundVolume(float value);
    void SetMusicVolume(float value);

    void Start() override;

    static void DeclareMessages(Engine::MessageTable& m) {
        m.Add("SetSoundVolume", &LocalSoundManager::SetSoundVolume);
        m.Add("SetMusicVolume", &LocalSoundManager::SetMusicVolume);
    }
};

}  // namespace Game::Managers
