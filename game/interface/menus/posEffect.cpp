/*
 * Both components work alike: Start records the resting value and the far one, then starts a
 * routine that launches a tween, waits out its length and launches the opposite one. The two ends
 * are fixed at Start, so a later move or resize by other code is not taken up.
 */
#include "game/interface/menus/posEffect.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

#include <algorithm>

namespace Game::UI {

namespace {
// A pulse of no length would never wait: a frame at least.
float Half(float pingPValue) { return std::max(pingPValue, 0.0f); }
}  // namespace

void posEffect::Start() {
    origValue = transform()->localPosition();
    newValue = origValue + newLocalPosOffset;
    StartRoutine(Pulse());
}

Engine::Routine posEffect::Pulse() {
    co_await Engine::WaitSeconds(delay);
    // Read once after the delay; changing pingPValue later does not alter a running pulse.
    const float half = Half(pingPValue);
    for (;;) {
        Engine::DOLocalMove(transform(), newValue, half);
        co_await Engine::WaitSeconds(half);
        if (half == 0.0f) co_await Engine::NextFrame();
        Engine::DOLocalMove(transform(), origValue, half);
        co_await Engine::WaitSeconds(half);
        if (half == 0.0f) co_await Engine::NextFrame();
    }
}

void scaleBtnEffect3::Start() {
    origScale = transform()->localScale();
    // The step is added to each axis, not multiplied: with incr 0.1 a scale of (2, 1, 1) grows to
    // (2.1, 1.1, 1.1).
    newScale = origScale + Engine::Vector3::one * incr;
    StartRoutine(Pulse());
}

Engine::Routine scaleBtnEffect3::Pulse() {
    co_await Engine::WaitSeconds(delay);
    const float half = Half(pingPValue);
    for (;;) {
        Engine::DOScale(transform(), newScale, half);
        co_await Engine::WaitSeconds(half);
        if (half == 0.0f) co_await Engine::NextFrame();
        Engine::DOScale(transform(), origScale, half);
        co_await Engine::WaitSeconds(half);
        if (half == 0.0f) co_await Engine::NextFrame();
    }
}

}  // namespace Game::UI
