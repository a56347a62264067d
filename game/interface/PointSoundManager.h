#pragma once
// Plays one-shot sounds at points of the world at the game sound volume. Only the 3-D one-shot exists so far
// (on one source of its own that moves to the point); the pooled sound objects and the configured sound
// types come with the interface subsystem.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <memory>

namespace Game::Managers {

class PointSoundManager : public Engine::Behaviour {
    ENGINE_COMPONENT(PointSoundManager)
public:
    // The scene's manager; null when there is none.
    static PointSoundManager* Instance();

    // The clip once at the point, at the game sound volume.
    void Play3DSoundOnPoint(const Engine::Vector3& position, const std::shared_ptr<Engine::AudioClip>& clip);

    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::AudioSource> source;
};

}  // namespace Game::Managers
