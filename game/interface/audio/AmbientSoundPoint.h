#pragma once
// An ambient sound zone: looping background sounds (traffic hum, sea, park) while the hero is near. A sphere zone
// checks his distance twice a second; a box zone starts on contact with its trigger and fades out when he
// leaves. Each sound fades between its minimum and maximum: down near a sphere's edge or while a zone nested in
// this one plays. The sounds play on pooled sound objects under the zone's "AudioSorses" child.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"

#include <memory>
#include <string>
#include <vector>

namespace Game::GlobalComponent {

struct AmbientPoint {
    std::string Name;
    // Filled when the zone is set up.
    Engine::Ref<Engine::AudioSource> AudioSource;
    float CurrentVolume = 0.0f;
    std::shared_ptr<Engine::AudioClip> AmbientSound;
    float MaxVolume = 1.0f;
    float MinVolume = 0.0f;
};

class AmbientSoundPoint : public Engine::Behaviour {
    ENGINE_COMPONENT(AmbientSoundPoint)
public:
    enum class ZoneType { Sphere = 0, Box = 1 };

    static constexpr const char* AmbiantSoundLayerName = "AmbiantSound";
    static constexpr const char* PointsParetName = "AudioSorses";
    static constexpr float MuteLerpSpeed = 0.5f;
    static constexpr float DetectTimeOut = 0.5f;
    static constexpr float MuteLerpSensitivity = 0.9f;
    // A box zone's trigger is on only within SwitchingDistance + this of the hero.
    static constexpr float SwithOfset = 20.0f;

    static inline int ambiantSoundLayer = -1;
    static inline bool AllGizmos = false;

    ZoneType CurrZoneType = ZoneType::Sphere;
    Engine::Ref<Engine::BoxCollider> BoxTrigger;
    // Radius of a sphere zone; the hearing range of its sounds.
    float SwitchingDistance = 10.0f;
    Engine::Vector3 BoxRect;
    // The pooled sound object (with an audio source).
    Engine::Ref<Engine::GameObject> SoundPrefab;
    std::vector<AmbientPoint> AmbientPoints;
    bool IsPlaing = false;
    Engine::Color GizmosColor{0.0f, 1.0f, 1.0f, 1.0f};
    // The hero; looked up when the zone is set up unless set.
    Engine::Ref<Engine::Transform> player;
    Engine::Ref<Engine::Transform> pointsParent;
    bool muting = false;
    std::vector<Engine::Ref<AmbientSoundPoint>> ambientSoundPoints;
    // The effective game-sound volume here.
    float currentVolume = 1.0f;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    // One fade step toward the minimum (mute) or the maximum; true once a sound has reached its target.
    bool Mute(bool mute);

private:
    void OnGameSoundChanged(float value);
    void Init();
    Engine::Routine Detect();
    Engine::Routine SoftStop();
    bool MuteTest(float distance) const;
    void PlayAll();
    void StopAll();
};

}  // namespace Game::GlobalComponent
