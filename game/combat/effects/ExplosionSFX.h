#pragma once
// The scene's explosion sound and visual: every blast asks it to play the explosion sound at the blast and to
// show the blast's visual template there (a pooled copy, returned after PrefabDestructTime); without a template
// it moves its own emitters to the blast and plays them.
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"

#include <memory>
#include <vector>

namespace Game::Character::Extras {

class ExplosionSFX : public Engine::Behaviour {
    ENGINE_COMPONENT(ExplosionSFX)
public:
    // The last one created; null when the scene has none.
    static ExplosionSFX* Instance();

    float PrefabDestructTime = 3.0f;
    std::vector<Engine::Ref<Engine::ParticleSystem>> emmiters;
    Engine::Ref<Engine::GameObject> ExplosionPrefab;

    void Emit(const Engine::Vector3& pos, Engine::GameObject* prefub);
    // With a clip: that clip at customVolume; without: the sound kind Explosion.
    void Emit(const Engine::Vector3& pos, Engine::GameObject* prefub, const std::shared_ptr<Engine::AudioClip>& customSound,
              float customVolume);
    Engine::Routine EmitExplosionPrefab(Engine::Vector3 pos);

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Game::Character::Extras
