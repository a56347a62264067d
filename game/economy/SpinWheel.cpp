/*
 * Runs a prize wheel from opening to payout while game time stands still. OnEnable stops time,
 * mutes the listener and starts a spin through MoveWheel; Update turns and slows the wheel until
 * its speed reaches zero. OnSpinComplete then casts a ray to find the segment and pays it, or
 * Nudge sets the wheel going again. isMoved lets one spin through until ResetSpinWheel clears it,
 * and isRewarded keeps one stop from paying twice.
 */
#include "game/economy/SpinWheel.h"

#include "game/ads/advertising/GP_AD.h"
#include "game/ads/advertising/InterstialAdZ.h"
#include "game/foundation/AppPreferences.h"
#include "game/foundation/PlayerInfoManager.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

#include <algorithm>
#include <charconv>

namespace Game::Shop {

using Game::Ads::GP_AD;

void SpinWheel::DeclareMessages(Engine::MessageTable& table) {
    table.Add("MoveWheel", &SpinWheel::MoveWheel);
    table.Add("OnSpinComplete", &SpinWheel::OnSpinComplete);
    table.Add("ResetSpinWheel", &SpinWheel::ResetSpinWheel);
    table.Add("CloseButton", &SpinWheel::CloseButton);
}

std::optional<int> SpinWheel::AmountOf(std::string_view name) {
    int value = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
    // The whole name must be consumed: "250" gives 250, while "250x" stops early and "+250" does
    // not parse, so both give none, as does a number too large for int.
    if (name.empty() || error != std::errc() || end != name.data() + name.size()) return std::nullopt;
    return value;
}

void SpinWheel::OnEnable() {
    // The segments turn by their transforms: rays must see where they are now (the game's own setting is back
    // when the wheel closes).
    hadAutoSync_ = Engine::Physics::autoSyncTransforms();
    Engine::Physics::SetAutoSyncTransforms(true);
    Engine::Time::SetTimeScale(0.0f);
    isRewarded = false;
    spinning = false;
    MoveWheel();
    Engine::AudioListener::SetVolume(0.0f);
}

void SpinWheel::OnDisable() {
    // Time goes back to a fixed scale of 1, the physics setting to the value OnEnable saved.
    Engine::Time::SetTimeScale(1.0f);
    Engine::Physics::SetAutoSyncTransforms(hadAutoSync_);
}

void SpinWheel::MoveWheel() {
    if (isMoved) return;
    if (Engine::GameObject* prompt = spinWheelTapText.Get()) prompt->SetActive(false);
    isMoved = true;
    if (spinning) return;
    isRewarded = false;
    if (Engine::AudioSource* sound = audioSource.Get()) sound->Play();
    Engine::Log::Info("MoveWheel");
    currentSpeed = Engine::Random::Range(minSpeed, maxSpeed);
    spinning = true;
}

void SpinWheel::Update() {
    if (!spinning) return;
    // Scaled time is 0 while the wheel is open and would leave it still. With the default
    // slowdown, a start at 400 stops after about 8 seconds.
    const float dt = Engine::Time::unscaledDeltaTime();
    if (Engine::Transform* turning = wheel.Get()) turning->Rotate({0.0f, 0.0f, currentSpeed * dt});
    currentSpeed -= slowdownSpeed * dt;
    if (currentSpeed <= 0.0f) {
        // Speed and flag are cleared before the call because Nudge may set both again inside it;
        // clearing them afterwards would cancel the nudge.
        currentSpeed = 0.0f;
        spinning = false;
        OnSpinComplete();
    }
    // With the defaults, 600 plays at pitch 1.5 and 200 at 0.5; below 120 the floor of 0.3 holds.
    if (Engine::AudioSource* sound = audioSource.Get())
        sound->SetPitch(std::clamp(currentSpeed / maxSpeed * pitchMultiplier, 0.3f, 5.0f));
}

void SpinWheel::Nudge() {
    // OnSpinComplete has already set this flag, so the next stop would return without paying if it
    // stayed true. At the default slowdown, a speed of 50 turns the wheel about 25 degrees
    // further.
    isRewarded = false;
    spinning = true;
    currentSpeed = static_cast<float>(Engine::Random::Range(20, 50));
}

void SpinWheel::OnSpinComplete() {
    if (Engine::AudioSource* sound = audioSource.Get()) sound->Stop();
    if (isRewarded) return;
    isRewarded = true;
    // The pointer: straight up from the wheel's object, along the wheel's plane.
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(transform()->position(), transform()->up() * 10.0f, hit, Engine::Physics::Infinity, segmentMask) ||
        !hit.collider()) {
        Nudge();
        return;
    }
    const std::string& name = hit.collider()->gameObject()->name();
    Engine::Log::Info("{}", name);
    const std::optional<int> amount = AmountOf(name);
    if (!amount) {
        Engine::Log::Error("SpinWheel: segment \"{}\" names no amount; the wheel moves on", name);
        Nudge();
        return;
    }
    // Stored before the panel is activated, because SpinWheelRewardPanel::OnEnable reads it for
    // its text and its own count.
    rewardXAmount = *amount;
    if (Engine::GameObject* panel = rewardPanel.Get()) panel->SetActive(true);
    if (Engine::GameObject* panel = spinPanel.Get()) panel->SetActive(false);
    if (auto* info = Game::Character::PlayerInfoManager::Instance()) {
        info->SetInfoValue(Game::Character::PlayerInfoType::Money, info->GetInfoValue(Game::Character::PlayerInfoType::Money) + rewardXAmount);
    } else {
        Engine::Log::Warning("SpinWheel: no player counters; {} money not paid", rewardXAmount);
    }
}

// Makes the wheel ready without starting it: the next MoveWheel message does that and picks a new
// speed.
void SpinWheel::ResetSpinWheel() {
    isRewarded = false;
    isMoved = false;
    spinning = false;
    if (Engine::GameObject* prompt = spinWheelTapText.Get()) prompt->SetActive(true);
    if (Engine::GameObject* panel = spinPanel.Get()) panel->SetActive(true);
    if (Engine::GameObject* panel = rewardPanel.Get()) panel->SetActive(false);
}

void SpinWheel::OnTriggerEnter(Engine::Collider& other) { Engine::Log::Info("{}", other.gameObject()->name()); }

void SpinWheel::CloseButton() {
    if (Engine::GameObject* banner = bigBannerObj_.Get()) banner->SetActive(false);
    if (GP_AD* timer = GP_AD::Instance()) {
        timer->adCall();
    } else {
        Game::Ads::InterstialAdZ::ShowInterstitial();
    }
    // Undoes the mute from OnEnable; OnDisable restores time and physics but not the volume.
    Engine::AudioListener::SetVolume(1.0f);
    Engine::SceneManager::UnloadSceneAsync(GP_AD::SpinSceneName);
    // A timer gone with its scene restarts nothing.
    GP_AD::adRoutine.Invoke();
}

}  // namespace Game::Shop
