/*
 * Runs the rope as a small state machine driven by Update. Each shot places the object, records
 * its target and passes to Launch, which builds the curve and starts the clock. Update then moves
 * through extension and straightening to either hanging or retraction, with the timed stages all
 * measured from the shared startTime.
 */
#include "game/hero/Rope.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"

namespace RopeNamespace {

namespace {

// How far a timed stage is, 0 … 1; a stage without time is over at once.
float Progress(float elapsed, float duration) {
    if (!(duration > 0.0f)) return 1.0f;
    return Engine::Mathf::Clamp(elapsed / duration, 0.0f, 1.0f);
}

}  // namespace

void Rope::SetUp() {
    // The builder doubles as the done flag. Shots call this too, so a Start that comes after a
    // shot returns here instead of resetting the state and hiding the line.
    if (maker) return;
    state = State::disabled;
    lr = GetComponent<Engine::LineRenderer>();
    if (Engine::LineRenderer* line = lr.Get()) {
        mat = line->sharedMaterial();
        line->SetEnabled(false);
    }
    maker.emplace(PhiSpeed, MaxR, MaxL, Dz);
}

void Rope::Start() { SetUp(); }

bool Rope::RopeEnabled() const {
    const Engine::LineRenderer* line = lr.Get();
    return line && line->enabled();
}

Engine::Vector3 Rope::target() const {
    if (const Engine::Transform* moving = movingTarget.Get()) return moving->position() + offset;
    return staticTarget;
}

void Rope::SetRopeExpandProgress(float n) {
    if (mat) mat->SetFloat("_Progress", n);
}

void Rope::setVertCount(int len) {
    if (Engine::LineRenderer* line = lr.Get()) line->SetPositionCount(len);
}

void Rope::PlaceAt(const Engine::Vector3& lookAt) {
    if (const Engine::Transform* hand = HookPlaceholder.Get()) transform()->SetPosition(hand->position());
    transform()->LookAt(lookAt);
}

void Rope::Launch(float incTime, float strTime) {
    increasingTime = incTime;
    straighteningTime = strTime;
    // The length runs from the object's position to target(), so callers must move the object and
    // set the target fields first.
    const std::vector<Engine::Vector3>& curve = maker->CreateCurve(Engine::Vector3::Distance(transform()->position(), target()));
    startTime = Engine::Time::time();
    state = State::increasing;
    if (Engine::LineRenderer* line = lr.Get()) {
        line->SetPositions(curve);
        line->SetEnabled(true);
    }
}

void Rope::ShootTarget(const Engine::Vector3& point, float incTime, float strTime, bool) {
    SetUp();
    PlaceAt(point);
    movingTarget = nullptr;
    const Engine::Transform* hand = HookPlaceholder.Get();
    const Engine::Vector3 from = hand ? hand->position() : transform()->position();
    if (Engine::Vector3::Distance(from, point) <= 1.0f) return;
    staticTarget = point;
    failShoot = false;
    Launch(incTime, strTime);
}

void Rope::ShootMovingTarget(Engine::Transform* moving, const Engine::Vector3& localOffset, float incTime, float strTime, bool) {
    if (!moving) return;
    SetUp();
    PlaceAt(moving->position() + localOffset);
    movingTarget = moving;
    offset = localOffset;
    failShoot = false;
    Launch(incTime, strTime);
}

void Rope::ShootFail(const Engine::Vector3& direction, float maxDistance, float incTime, float strTime, bool) {
    SetUp();
    if (const Engine::Transform* hand = HookPlaceholder.Get()) transform()->SetPosition(hand->position());
    transform()->SetRotation(Engine::Quaternion::LookRotation(direction));
    failShoot = true;
    // The object serves as its own moving target, so target() is its position plus the offset: a
    // unit direction and 15 metres keep the end 15 metres away wherever the hand goes.
    movingTarget = transform();
    offset = direction * maxDistance;
    Launch(incTime, strTime);
}

void Rope::Decrease() {
    // Restarting the clock makes the retraction count from the release rather than from the shot.
    startTime = Engine::Time::time();
    state = State::dragDecreasing;
}

void Rope::Disable() {
    state = State::disabled;
    if (Engine::LineRenderer* line = lr.Get()) line->SetEnabled(false);
}

void Rope::Update() {
    if (state == State::disabled || state == State::fail) return;
    PlaceAt(target());
    const float now = Engine::Time::time();
    Engine::LineRenderer* line = lr.Get();
    switch (state) {
        case State::increasing:
            t = Progress(now - startTime, increasingTime);
            SetRopeExpandProgress(t);
            if (t >= 1.0f) state = State::straightening;
            break;
        case State::straightening:
            // With both stages at 0.5 s, 0.75 s after the shot gives (0.75 - 0.5) / 0.5, a
            // progress of 0.5.
            t = Progress(now - startTime - increasingTime, straighteningTime);
            if (line && maker) line->SetPositions(maker->straighteningPoints(t));
            if (t >= 1.0f) {
                // A miss keeps the old startTime, so after two 0.5 s stages the next update
                // already sees a finished retraction and hides the rope. A hit hangs until
                // Decrease or Disable.
                state = failShoot ? State::dragDecreasing : State::decreasing;
                setVertCount(2);
                if (line) line->SetPosition(0, Engine::Vector3::zero);
            }
            break;
        case State::decreasing:
            // Hand and target can both move, so the end is converted to local space each frame,
            // after PlaceAt has set the pose.
            if (line) line->SetPosition(1, transform()->InverseTransformPoint(target()));
            break;
        case State::dragDecreasing:
            t = Progress(now - startTime, dragDecreasingTime);
            SetRopeExpandProgress(1.0f - t);
            if (t >= 1.0f) Disable();
            break;
        case State::disabled:
        case State::fail: break;
    }
}

}  // namespace RopeNamespace
