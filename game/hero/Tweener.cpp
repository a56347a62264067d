/*
 * Moves and turns transforms over time and calls back when each motion ends. MoveTo and RotateTo
 * queue a tween that remembers the start and target, FixedUpdate steps the queue, and finished
 * tweens are removed after the pass. The runner is reached through Instance, which creates one
 * when none is registered.
 */
#include "game/hero/Tweener.h"

#include "game/camera/CameraInstance.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace Game::Character::CharacterController {

namespace {

Engine::Ref<Tweener> g_instance;

}  // namespace

bool Tween::Step(float dt) {
    // Time is added before the value is applied, and progress is capped at 1, so the last step
    // lands exactly on the target. With a duration of 0.5 and steps of 0.2, progress runs 0.4,
    // 0.8, 1. A duration of 0 finishes on the first step.
    Timeout += dt;
    // A tween whose transform is gone just finishes.
    if (Engine::Transform* target = Transform.Get()) Apply(*target, Progress());
    if (Time > Timeout) return false;
    if (callback) callback();
    return true;
}

Tweener* Tweener::Instance() {
    if (Tweener* live = g_instance.Get()) return live;
    g_instance = Game::Character::CameraInstance::CreateInstance<Tweener>("Tweener");
    return g_instance.Get();
}

void Tweener::Awake() {
    // The runner that woke last is the registered one.
    g_instance = this;
    tweens.clear();
    finishedTweens.clear();
}

void Tweener::OnDestroy() {
    // A runner that has been replaced must not clear its successor's registration.
    if (g_instance == this) g_instance = nullptr;
}

void Tweener::MoveTo(Engine::Transform* trans, const Engine::Vector3& targetPos, float time, Tween::OnFinish onFinish) {
    if (!trans) return;
    auto tween = std::make_shared<TweenPos>();
    tween->Transform = trans;
    tween->Time = time;
    tween->callback = std::move(onFinish);
    // The start is taken at the time of the call. A move queued from another tween's callback
    // therefore starts where that tween ended, as its final value is applied before the callback.
    tween->StartPos = trans->position();
    tween->TargetPos = targetPos;
    tweens.push_back(std::move(tween));
}

void Tweener::RotateTo(Engine::Transform* trans, const Engine::Quaternion& rot, float time, Tween::OnFinish onFinish) {
    if (!trans) return;
    auto tween = std::make_shared<TweenRot>();
    tween->Transform = trans;
    tween->Time = time;
    tween->callback = std::move(onFinish);
    tween->StartRot = trans->rotation();
    tween->TargetRot = rot;
    tweens.push_back(std::move(tween));
}

void Tweener::FixedUpdate() {
    const float dt = Engine::Time::deltaTime();
    // By index: a callback may add tweens, which start with the next step.
    const std::size_t count = tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Holds its own shared pointer, because a callback that queues a tween can reallocate the
        // vector during Step.
        std::shared_ptr<Tween> tween = tweens[i];
        if (tween->Step(dt)) finishedTweens.push_back(tween);
    }
    if (finishedTweens.empty()) return;
    // Removal waits until the loop is over, so the indexes stay valid while it runs.
    std::erase_if(tweens, [this](const std::shared_ptr<Tween>& t) {
        return std::find(finishedTweens.begin(), finishedTweens.end(), t) != finishedTweens.end();
    });
    finishedTweens.clear();
}

}  // namespace Game::Character::CharacterController
