/*
 * Plays clips in the world through one child audio source, which Awake creates and
 * Play3DSoundOnPoint moves to the requested point. The volume is read from SoundManager at each
 * play. Before Awake has made the source, or without a clip, the call does nothing.
 */
#include "game/interface/PointSoundManager.h"

#include "game/interface/SoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Game::Managers {

namespace {
Engine::Ref<PointSoundManager> g_instance;
}

PointSoundManager* PointSoundManager::Instance() { return g_instance.Get(); }

void PointSoundManager::Awake() {
    g_instance = this;
    Engine::GameObject* speaker = Engine::GameObject::Create("PointSound", transform());
    Engine::AudioSource* audio = speaker->AddComponent<Engine::AudioSource>();
    // A blend of 1 is fully 3-D; at 0 the source's position would not be heard.
    audio->SetSpatialBlend(1.0f);
    source = audio;
}

void PointSoundManager::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

void PointSoundManager::Play3DSoundOnPoint(const Engine::Vector3& position,
                                           const std::shared_ptr<Engine::AudioClip>& clip) {
    Engine::AudioSource* audio = source.Get();
    if (!audio || !clip) return;
    audio->transform()->SetPosition(position);
    audio->PlayOneShot(clip, SoundManager::instance().soundValue);
}

}  // namespace Game::Managers
