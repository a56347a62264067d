/*
 * Runs one ambient zone in two rhythms. Detect wakes every DetectTimeOut seconds, switches a
 * sphere's sounds or a box's trigger by the hero's distance, and stores the fade direction in
 * muting; Update then moves the volumes one step per frame while IsPlaing is set. Init, run once
 * from Detect, fetches the sound objects from the pool and collects the nested zones. A volume has
 * two factors, the point's own fade level and the game-sound setting, which are multiplied only
 * when handed to the source.
 */
#include "game/interface/audio/AmbientSoundPoint.h"

#include "game/foundation/PoolManager.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/interface/audio/SoundManager.h"

#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

#include <fmt/format.h>

namespace Game::GlobalComponent {

void AmbientSoundPoint::Start() {
    ambiantSoundLayer = Engine::LayerMask::TryNameToLayer(AmbiantSoundLayerName);
    auto& settings = Game::Managers::SoundManager::instance();
    currentVolume = settings.GetSoundValue();
    settings.GameSoundChanged += Engine::Delegate<float>(this, &AmbientSoundPoint::OnGameSoundChanged);
    StartRoutine(Detect());
}

// The broadcast value is already the effective volume: multiplying it by the setting again would leave a
// setting s at s² after every pause. The sources take it at the next fade step.
void AmbientSoundPoint::OnGameSoundChanged(float value) { currentVolume = value; }

void AmbientSoundPoint::Init() {
    if (!player.Get()) {
        auto* hub = Game::Character::CharacterController::PlayerInteractionsManager::Instance();
        auto* hero = hub ? hub->Player() : nullptr;
        player = hero ? hero->transform() : nullptr;
    }
    // Looked up from the top of the hierarchy, not below this zone; if it is not found, the sounds
    // are placed under the zone itself.
    pointsParent = transform()->root()->Find(PointsParetName);
    ambientSoundPoints.clear();
    // Inactive zones are collected too, as they may be switched on later. The zone itself can be
    // in the list, which is why MuteTest skips it.
    for (AmbientSoundPoint* zone : gameObject()->GetComponentsInChildren<AmbientSoundPoint>(true))
        ambientSoundPoints.emplace_back(zone);
    if (ambiantSoundLayer >= 0) gameObject()->SetLayer(ambiantSoundLayer);
    PoolManager* pools = PoolManager::TryInstance();
    for (std::size_t i = 0; i < AmbientPoints.size(); ++i) {
        AmbientPoint& point = AmbientPoints[i];
        Engine::GameObject* sound = pools && SoundPrefab.Get() ? pools->GetFromPool(SoundPrefab.Get(), transform()->position()) : nullptr;
        auto* source = sound ? sound->GetComponent<Engine::AudioSource>() : nullptr;
        if (!source) {
            Engine::Log::Error("{}: no sound object for its sound {}", gameObject()->name(), i);
            // The point stays in the list without a source, and the play, stop and fade loops pass
            // over it.
            continue;
        }
        sound->transform()->SetParent(pointsParent.Get() ? pointsParent.Get() : transform(), true);
        sound->transform()->SetPosition(transform()->position());
        sound->SetName(fmt::format("{}_{}", gameObject()->name(), i));
        point.AudioSource = source;
        source->SetClip(point.AmbientSound);
        source->SetLoop(true);
        // Starting at the minimum lets the first fade rise from there.
        point.CurrentVolume = point.MinVolume;
        source->SetVolume(point.CurrentVolume * currentVolume);
        source->SetMaxDistance(SwitchingDistance);
    }
}

Engine::Routine AmbientSoundPoint::Detect() {
    // Init is held back by one interval, so other objects have had time to start before the hero
    // and the pool are looked up.
    co_await Engine::WaitSeconds(DetectTimeOut);
    Init();
    while (true) {
        co_await Engine::WaitSeconds(DetectTimeOut);
        const Engine::Transform* hero = player.Get();
        if (!hero) {
            muting = false;
            continue;
        }
        const float distance = Engine::Vector3::Distance(transform()->position(), hero->position());
        if (CurrZoneType == ZoneType::Sphere) {
            // IsPlaing makes Play and Stop happen on a crossing, not on every check. At exactly
            // SwitchingDistance neither branch applies and the state stays.
            if (distance < SwitchingDistance && !IsPlaing) {
                PlayAll();
                IsPlaing = true;
            } else if (distance > SwitchingDistance && IsPlaing) {
                StopAll();
                IsPlaing = false;
            }
        } else if (Engine::BoxCollider* box = BoxTrigger.Get()) {
            // With the default values the trigger is on below 10 + 20 = 30 units. Starting and
            // stopping a box zone is left to the trigger callbacks.
            box->SetEnabled(distance < SwitchingDistance + SwithOfset);
        }
        muting = MuteTest(distance);
    }
}

bool AmbientSoundPoint::MuteTest(float distance) const {
    if (!player.Get()) return false;
    // With the defaults the fade down begins beyond 10 * 0.9 = 9 units, before a sphere stops at
    // 10. Box zones follow the same rule, measured from the zone's position.
    if (distance > SwitchingDistance * MuteLerpSensitivity) return true;
    for (const auto& zone : ambientSoundPoints) {
        const AmbientSoundPoint* other = zone.Get();
        if (other && other != this && other->IsPlaing) return true;
    }
    return false;
}

void AmbientSoundPoint::Update() {
    if (IsPlaing) Mute(muting);
}

bool AmbientSoundPoint::Mute(bool mute) {
    // At 60 frames a second the step is about 0.008 of the remaining gap, so a fade is quick at
    // first and slows near its target. The clamp keeps a very long frame from overshooting.
    const float step = Engine::Mathf::Clamp01(Engine::Time::deltaTime() * MuteLerpSpeed);
    for (AmbientPoint& point : AmbientPoints) {
        Engine::AudioSource* source = point.AudioSource.Get();
        if (!source) continue;
        point.CurrentVolume = Engine::Mathf::Lerp(point.CurrentVolume, mute ? point.MinVolume : point.MaxVolume, step);
        source->SetVolume(point.CurrentVolume * currentVolume);
        const float heard = source->volume();
        if (mute ? heard <= point.MinVolume + 0.001f : heard >= point.MaxVolume - 0.001f) return true;
    }
    return false;
}

void AmbientSoundPoint::OnTriggerEnter(Engine::Collider&) {
    if (IsPlaing) return;
    PlayAll();
    IsPlaing = true;
}

void AmbientSoundPoint::OnTriggerExit(Engine::Collider&) {
    if (!IsPlaing) return;
    // Cleared before the fade starts, so Update no longer calls Mute and does not pull against
    // SoftStop.
    IsPlaing = false;
    StartRoutine(SoftStop());
}

// Does the fade steps itself, one about every frame, and stops the sources only when Mute reports
// a sound at its target.
Engine::Routine AmbientSoundPoint::SoftStop() {
    while (!Mute(true)) co_await Engine::WaitSeconds(Engine::Time::deltaTime());
    StopAll();
}

void AmbientSoundPoint::PlayAll() {
    for (AmbientPoint& point : AmbientPoints)
        if (Engine::AudioSource* source = point.AudioSource.Get()) source->Play();
}

void AmbientSoundPoint::StopAll() {
    for (AmbientPoint& point : AmbientPoints)
        if (Engine::AudioSource* source = point.AudioSource.Get()) source->Stop();
}

}  // namespace Game::GlobalComponent
