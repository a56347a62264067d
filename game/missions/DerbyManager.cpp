/*
 * Runs the derby's clock, captures, pickups and wrecks. A coroutine takes a second off min:sec at
 * a time, while outside calls move the checkpoint and pickups and swap fallen cars for wrecks. The
 * tenth capture and the player's wreck both end the clock through StopCountdown; running out ends
 * it from inside the coroutine. AddTime replaces the running coroutine with a new one, and
 * stopped_ tells a coroutine that it has been called off.
 */
#include "game/missions/DerbyManager.h"

#include "game/missions/DerbyAudioManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Random.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <fmt/format.h>

namespace Game::Missions {

namespace {

// Not an owner: it points to the manager that awoke last and is null when that one is destroyed.
DerbyManager* g_manager = nullptr;

using Points = std::vector<Engine::Ref<Engine::Transform>>;

// Moves the object to a point drawn uniformly from the list (it may stay where it is).
void MoveToOneOf(const Engine::Ref<Engine::Transform>& object, const Points& points) {
    Engine::Transform* moved = object.Get();
    // An empty list leaves the object in place, as does a drawn point that no longer exists.
    if (!moved || points.empty()) return;
    const int drawn = Engine::Random::Range(0, static_cast<int>(points.size()));
    if (Engine::Transform* point = points[static_cast<std::size_t>(drawn)].Get()) moved->SetPosition(point->position());
}

void Show(const Engine::Ref<Engine::GameObject>& object) {
    if (Engine::GameObject* shown = object.Get()) shown->SetActive(true);
}

// The first ready copy in the holder, taken out of it; else a new copy of the template.
Engine::GameObject* TakeOrCopy(const Engine::Ref<Engine::Transform>& holder, const Engine::Ref<Engine::GameObject>& original,
                               const Engine::Vector3& position, const Engine::Quaternion& rotation) {
    Engine::GameObject* copy = nullptr;
    // The holder's children are the stock. Unparenting the first one takes it out, so the next
    // call gets a different copy; the template is copied only once the stock is used up.
    if (Engine::Transform* ready = holder.Get(); ready && ready->childCount() > 0) {
        Engine::Transform* first = ready->GetChild(0);
        first->SetParent(nullptr);
        first->SetPositionAndRotation(position, rotation);
        copy = first->gameObject();
    } else if (const Engine::GameObject* made = original.Get()) {
        copy = Engine::Object::Instantiate(made, position, rotation);
    }
    if (copy) copy->SetActive(true);
    return copy;
}

}  // namespace

DerbyManager* DerbyManager::manager() { return g_manager; }

void DerbyManager::Awake() { g_manager = this; }

void DerbyManager::OnDestroy() {
    // A manager that has since been replaced by a newer one must not clear the newer one's
    // registration.
    if (g_manager == this) g_manager = nullptr;
}

void DerbyManager::Start() {
    stopped_ = false;
    timer_ = StartRoutine(Timer());
}

void DerbyManager::Beep(bool play) {
    if (DerbyAudioManager* audio = dam.Get()) audio->BeepAudio(play);
}

void DerbyManager::ShowTime() {
    if (Engine::UI::Text* text = timeText.Get()) text->SetText(fmt::format("{:02d}:{:02d}", min, sec));
}

// One pass per second. From 1:15 the 16th pass borrows a minute and shows 0:59, the 75th shows
// 0:00, and the 76th is the time-out, so 0:00 stands for a full second first.
Engine::Routine DerbyManager::Timer() {
    for (;;) {
        co_await Engine::WaitSeconds(1.0f);
        // Checked after the wait, so a pass that wakes after the stop leaves the clock untouched.
        if (stopped_) co_return;
        --sec;
        // Must be worked out before the borrow below changes min. At 1:00 the pass gives sec -1
        // with min 1, which is a borrow; at 0:00 it gives sec -1 with min 0, which is the
        // time-out.
        const bool timedOut = sec < 0 && min <= 0;
        bool warn = false;
        if (sec < 0) {
            if (min > 0) {
                --min;
                sec = 59;
            } else {
                warn = true;
            }
        } else if (min == 0 && sec <= 14) {
            // Red text and beeping start when the clock reaches 0:14.
            warn = true;
        }
        if (warn) {
            if (Engine::UI::Text* text = timeText.Get()) text->SetColor(Engine::Color(1, 0, 0, 1));
            Beep(true);
        }
        // The clock runs out at zero: it never reads below it.
        if (timedOut) sec = 0;
        ShowTime();
        if (timedOut) {
            OutOfTime();
            Beep(false);
            co_return;
        }
    }
}

void DerbyManager::StopCountdown() {
    // A second call does nothing, so the win and the wreck may both arrive in either order.
    if (stopped_) return;
    stopped_ = true;
    StopRoutine(timer_);
    Beep(false);
}

void DerbyManager::OutOfTime() {
    Engine::Log::Info("Derby: out of time, the clock reads {:02d}:{:02d}", min, sec);
    Engine::Time::SetTimeScale(0.0f);
    Show(outOfTimeDialog);
}

void DerbyManager::AddTime(int minutes, int seconds) {
    if (Engine::UI::Text* text = timeText.Get()) text->SetColor(Engine::Color(1, 1, 1, 1));
    Beep(false);
    min = minutes;
    sec = seconds;
    // The old coroutine goes first, or two of them would each take a second off the same clock.
    // stopped_ is cleared before the new one starts, as it would otherwise quit at its first pass.
    StopRoutine(timer_);
    stopped_ = false;
    timer_ = StartRoutine(Timer());
}

void DerbyManager::PlayerWrecked() {
    Show(failedDialog);
    StopCountdown();
}

// The checkpoint moves whoever drove through it, but an enemy's pass ends after its sound and
// leaves the count alone.
void DerbyManager::UpdateCheckPoint(bool isEnemy) {
    MoveToOneOf(checkPoint, pointSpawnPoint);
    if (isEnemy) {
        if (DerbyAudioManager* audio = dam.Get()) audio->EnemyCheckPointAudio();
        return;
    }
    ++captureCount;
    if (Engine::UI::Text* text = captureText.Get()) {
        text->SetText(fmt::format("{}/{}", captureCount, CapturesToWin));
        Engine::Transform* shown = text->transform();
        // A capture during the last one's pulse starts from the resting size, not the swollen one.
        Engine::DOTween::Kill(shown, true);
        // Two yoyo loops make one pulse: 0.2 s up to the larger scale and 0.2 s back.
        Engine::DOScale(shown, Engine::Vector3(3, 3, 0), 0.2f).SetLoops(2, Engine::LoopType::Yoyo);
    }
    if (captureCount >= CapturesToWin) {
        Show(missionCompleteDialog);
        StopCountdown();
    }
}

void DerbyManager::UpdateHealthPickUp(bool) { MoveToOneOf(healtPickUp, healthSpawnPoint); }

// Rockets draw from the same points as health, so the two pickups can land on one spot.
void DerbyManager::UpdateRockets(int) { MoveToOneOf(rocketPickUp, healthSpawnPoint); }

// One roll from 0 to 99 decides. A damaged car gets the health pickup on 0 to 14 (15%), a listed
// car on 15 to 39 (25%) and the checkpoint on 40 to 99 (60%). At full health the first share goes
// to the cars, making 40%. With fewer than three cars listed, their share goes to the checkpoint.
// The result is null when the chosen reference is empty.
Engine::Transform* DerbyManager::GetTarget(float health) {
    const int r = Engine::Random::Range(0, 100);
    if (health < 100.0f && r <= 14) return healtPickUp.Get();
    if (vehicles.size() < 3 || r > 39) return checkPoint.Get();
    const int drawn = Engine::Random::Range(0, static_cast<int>(vehicles.size()));
    return vehicles[static_cast<std::size_t>(drawn)].Get();
}

void DerbyManager::InitDestructiveCar(Engine::Transform* car) {
    if (!car) return;
    // Off the list, the car can no longer be drawn by GetTarget. The car object itself is neither
    // hidden nor destroyed here; it only lends the wreck its position and rotation.
    std::erase_if(vehicles, [car](const Engine::Ref<Engine::Transform>& v) { return v.Get() == car; });
    TakeOrCopy(destructiveCarHolder, destrutiveCar, car->position(), car->rotation());
}

void DerbyManager::InitRedRocketHitPrefab(const Engine::Vector3& position, const Engine::Quaternion& rotation) {
    TakeOrCopy(hitPrefabObjectPool, redRocketHitPrefab, position, rotation);
}

}  // namespace Game::Missions
