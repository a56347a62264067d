/*
 * Showing the object starts two routines, one for the chatter and one that hides the object again,
 * plus an endless button pulse. Hiding it runs OnDisable, which ends all three, so the next
 * showing starts afresh.
 */
#include "game/tools/citytemplate/PoliceRadio.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/tween/TransformTweens.h"

namespace Game::Tools {

float PoliceRadio::PlayRandomClip() {
    if (wirelessClip.empty()) return -1.0f;
    rand = Engine::Random::Range(0, static_cast<int>(wirelessClip.size()));
    const auto& clip = wirelessClip[static_cast<std::size_t>(rand)];
    if (Engine::AudioSource* source = audioSource.Get(); source && clip) {
        source->SetClip(clip);
        source->Play();
    }
    // An empty slot counts as 0 s long, so the next try comes after the gap alone.
    return clip ? clip->length() : 0.0f;
}

void PoliceRadio::OnEnable() {
    const float length = PlayRandomClip();
    if (length < 0.0f) {
        Engine::Log::Warning("PoliceRadio: no radio chatter clips");
    } else {
        // A 4 s clip makes this first wait 5 s.
        StartRoutine(Chatter(length + Gap));
    }
    StartRoutine(Closing());
    if (Engine::RectTransform* button = acceptButton.Get())
        Engine::DOScale(button->transform(), Engine::Vector3(1.2f, 1.2f, 0.0f), 0.3f).SetLoops(-1, Engine::LoopType::Yoyo);
}

Engine::Routine PoliceRadio::Chatter(float delay) {
    for (;;) {
        co_await Engine::WaitSeconds(delay);
        delay = PlayRandomClip() + Gap;
    }
}

Engine::Routine PoliceRadio::Closing() {
    co_await Engine::WaitSeconds(ShowSeconds);
    gameObject()->SetActive(false);
}

void PoliceRadio::OnDisable() {
    if (Engine::RectTransform* button = acceptButton.Get()) {
        // The pulse has no end of its own, so it is killed before the scale is reset; otherwise it
        // would go on changing the scale.
        Engine::DOKill(button->transform());
        button->transform()->SetLocalScale({1.0f, 1.0f, 0.0f});
    }
    if (audioSource) audioSource->Stop();
    StopAllRoutines();
}

}  // namespace Game::Tools
