#pragma once
// The scene's player of one-shot sounds at world points: each plays on a pooled sound object that goes back to
// its pool after the clip's length (on the manager's own 3-D source when no sound object is set). Sounds are
// chosen by kind (a random clip among those configured for it), by configured name, or given as a clip. Their
// volume follows the game sound: the setting × Volume, 0 while paused.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Game::GlobalComponent {

class PoolManager;

enum class TypeOfSound {
    None = -1,
    Explosion = 0,
    hit = 1,
    CarHit = 2,
    CarHitHuman = 3,
    CarHitCar = 4,
    Klaxon = 5,
    StrongCarHit = 6,
    KickHumen = 7,
    KickCar = 8,
    KickObj = 9,
    NormalLanding = 10,
    HardLanding = 11,
    RopeShoot = 12,
    Mech = 13,
    TransformationMain = 14,
    GetAchievment = 15,
    GetCollectionItem = 16,
    Fail = 17,
    OpenDoorSound = 100,
    maleDied = 101,
    flyCheckpoint = 102,
};

class AudioClipConfig {
public:
    std::string name;
    // The pooled object to play on; pointSound when none.
    Engine::Ref<Engine::GameObject> specificPointSound;
    std::shared_ptr<Engine::AudioClip> clip;
    float volume = 1.0f;
    TypeOfSound type = TypeOfSound::None;
};

class PointSoundManager : public Engine::Behaviour {
    ENGINE_COMPONENT(PointSoundManager)
public:
    // Default pooled sound object (carries an audio source).
    Engine::Ref<Engine::GameObject> pointSound;
    Engine::Ref<Engine::GameObject> SamplePointSound3D;
    float Volume = 1.0f;
    std::vector<AudioClipConfig> AudioClips;
    float currentVolume = 1.0f;

    // The registered manager; logs "PointSoundManager is no initialized" and answers null when none.
    static PointSoundManager* Instance();
    // The same without the log line, for callers that play nothing without one.
    static PointSoundManager* TryInstance();

    // Plays the clip once at the position on a pooled copy of the template (pointSound when none), returned
    // after the clip's length. A missing clip plays nothing.
    void PlaySound(const std::shared_ptr<Engine::AudioClip>& clip, const Engine::Vector3& position, float volume,
                   Engine::GameObject* specificPointSound = nullptr);
    // A random clip among those configured for the kind; "Wrong type" in the error log when none is.
    void PlaySoundAtPoint(const Engine::Vector3& position, TypeOfSound type);
    void PlaySoundAtPoint(const Engine::Vector3& position, const std::shared_ptr<Engine::AudioClip>& clip,
                          float soundVolume);
    // The last config of that name; "Wrong sound name" in the error log when none (or it has no clip).
    void PlaySoundAtPoint(const Engine::Vector3& position, std::string_view soundName);
    void PlayCustomClipAtPoint(const Engine::Vector3& position, const std::shared_ptr<Engine::AudioClip>& clip,
                               Engine::GameObject* specificPointSound = nullptr);
    void Play3DSoundOnPoint(const Engine::Vector3& position, const std::shared_ptr<Engine::AudioClip>& clip);

    // Sound objects each template's pool makes when it is set up: a busy street (a pile-up among traffic and
    // ragdolls) plays this many at once. Copies made at set-up are not held to a pool's maximum of 100.
    static constexpr int BusyStreetSounds = 200;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnGameSoundChanged(float value);
    // Sets up the template's pool with BusyStreetSounds copies unless it exists.
    static void PreparePool(PoolManager& pools, Engine::GameObject* prefab);

    std::vector<int> gathered_;  // indices into AudioClips, reused
    Engine::Ref<Engine::AudioSource> speaker_;  // the own source, for scenes without sound objects
};

}  // namespace Game::GlobalComponent
