/*
 * Plays one-shot sounds at world points along a single path: the public variants choose a clip, a
 * volume and perhaps a sound object, and PlaySound finds a source and starts it. They share
 * currentVolume, which Awake fills and each game-sound broadcast replaces. PlaySound does not
 * apply it, so whoever calls PlaySound directly must include it in the volume. Start sets up the
 * two common pools ahead of the first sound.
 */
#include "game/interface/audio/PointSoundManager.h"

#include "game/foundation/PoolManager.h"
#include "game/interface/audio/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"

namespace Game::GlobalComponent {

namespace {
Engine::Ref<PointSoundManager> g_instance;
}

PointSoundManager* PointSoundManager::Instance() {
    PointSoundManager* manager = g_instance.Get();
    if (!manager) Engine::Log::Error("PointSoundManager is no initialized");
    return manager;
}

PointSoundManager* PointSoundManager::TryInstance() { return g_instance.Get(); }

void PointSoundManager::Awake() {
    // The first live manager keeps the registration; OnDestroy clears it only for the one that
    // holds it.
    if (!g_instance.Get()) g_instance = this;
    auto& settings = Game::Managers::SoundManager::instance();
    currentVolume = settings.GetSoundValue() * Volume;
    settings.GameSoundChanged += Engine::Delegate<float>(this, &PointSoundManager::OnGameSoundChanged);
    // This source is the fallback for PlaySound. It must not play by itself on waking, and the
    // full spatial blend makes it sound from the point it is moved to.
    Engine::GameObject* speaker = Engine::GameObject::Create("PointSound", transform());
    speaker_ = speaker->AddComponent<Engine::AudioSource>();
    speaker_->SetPlayOnAwake(false);
    speaker_->SetSpatialBlend(1.0f);
}

void PointSoundManager::Start() {
    // Waits for Start, so that a PoolManager registering while it wakes can be found. Without one
    // the pools are skipped and PlaySound uses the manager's own source.
    if (PoolManager* pools = PoolManager::TryInstance()) {
        PreparePool(*pools, pointSound.Get());
        PreparePool(*pools, SamplePointSound3D.Get());
    }
}

void PointSoundManager::PreparePool(PoolManager& pools, Engine::GameObject* prefab) {
    if (prefab) pools.InitPoolingPrefab(prefab, BusyStreetSounds);
}

// The broadcast value is already the setting (or 0 while paused): multiplying it by the setting again would
// leave a setting s at s² after every pause.
void PointSoundManager::OnGameSoundChanged(float value) { currentVolume = value * Volume; }

void PointSoundManager::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

void PointSoundManager::PlaySound(const std::shared_ptr<Engine::AudioClip>& clip, const Engine::Vector3& position,
                                  float volume, Engine::GameObject* specificPointSound) {
    if (!clip) return;
    Engine::GameObject* prefab = specificPointSound ? specificPointSound : pointSound.Get();
    PoolManager* pools = PoolManager::TryInstance();
    if (!prefab || !pools) {
        // The volume goes with the one-shot here, so the source's own volume setting is left
        // alone.
        if (Engine::AudioSource* own = speaker_.Get()) {
            own->transform()->SetPosition(position);
            own->PlayOneShot(clip, volume);
        }
        return;
    }
    // A template named only by a config or a caller was not prepared in Start, so its pool is set
    // up at its first sound.
    PreparePool(*pools, prefab);
    Engine::GameObject* sound = pools->GetFromPool(prefab, position);
    auto* source = sound ? sound->GetComponent<Engine::AudioSource>() : nullptr;
    if (!source) return;
    // A pooled object may still carry the clip and volume of its last use, so both are set before
    // Play. The volume is fixed from then on: a later change of currentVolume does not reach a
    // sound already playing.
    source->SetClip(clip);
    source->SetVolume(volume);
    source->Play();
    pools->ReturnToPoolWithDelay(sound, clip->length());
}

void PointSoundManager::PlaySoundAtPoint(const Engine::Vector3& position, TypeOfSound type) {
    // The list is a member so that its memory is reused from call to call; it must be emptied
    // first, or indices of the previous kind would stay in the draw.
    gathered_.clear();
    for (int i = 0; i < static_cast<int>(AudioClips.size()); ++i)
        if (AudioClips[static_cast<std::size_t>(i)].type == type) gathered_.push_back(i);
    if (gathered_.empty()) {
        Engine::Log::Error("Wrong type");
        return;
    }
    const int pick = gathered_[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(gathered_.size())))];
    const AudioClipConfig& config = AudioClips[static_cast<std::size_t>(pick)];
    // Both volumes multiply: a currentVolume of 0.8 and a config volume of 0.5 play at 0.4.
    PlaySound(config.clip, position, currentVolume * config.volume, config.specificPointSound.Get());
}

void PointSoundManager::PlaySoundAtPoint(const Engine::Vector3& position,
                                         const std::shared_ptr<Engine::AudioClip>& clip, float soundVolume) {
    PlaySound(clip, position, currentVolume * soundVolume);
}

void PointSoundManager::PlaySoundAtPoint(const Engine::Vector3& position, std::string_view soundName) {
    const AudioClipConfig* found = nullptr;
    for (const AudioClipConfig& config : AudioClips)
        if (config.name == soundName) found = &config;
    // Only the last match is tested for a clip; an earlier config of the same name is not tried in
    // its place.
    if (!found || !found->clip) {
        Engine::Log::Error("Wrong sound name");
        return;
    }
    PlaySound(found->clip, position, currentVolume * found->volume, found->specificPointSound.Get());
}

void PointSoundManager::PlayCustomClipAtPoint(const Engine::Vector3& position,
                                              const std::shared_ptr<Engine::AudioClip>& clip,
                                              Engine::GameObject* specificPointSound) {
    PlaySound(clip, position, currentVolume, specificPointSound);
}

void PointSoundManager::Play3DSoundOnPoint(const Engine::Vector3& position,
                                           const std::shared_ptr<Engine::AudioClip>& clip) {
    // With SamplePointSound3D unset this passes null, and PlaySound falls back to pointSound.
    PlaySound(clip, position, currentVolume, SamplePointSound3D.Get());
}

}  // namespace Game::GlobalComponent
