#pragma once
// The spin wheel of the in-play ad break ("V7EruriDoza", loaded over the game with time stopped): a spin starts at a
// random speed, slows down on real time, and the segment under the pointer pays its amount (its object's name).
// The segments are thin colliders on a layer of their own that turn with the wheel; the pointer is a ray from the
// wheel's object straight up along the wheel's plane. A stop between segments nudges the wheel on.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <optional>
#include <string_view>

namespace Engine {
class AudioSource;
}

namespace Game::Shop {

class SpinWheel : public Engine::Behaviour {
    ENGINE_COMPONENT(SpinWheel)
public:
    static constexpr const char* CoinsKey = "coins";

    float maxSpeed = 600.0f;
    float minSpeed = 200.0f;
    float slowdownSpeed = 50.0f;
    float currentSpeed = 0.0f;
    bool spinning = false;
    Engine::Ref<Engine::Transform> wheel;
    Engine::Ref<Engine::AudioSource> audioSource;
    float pitchMultiplier = 1.5f;
    int rewardXAmount = 0;
    bool isMoved = false;
    Engine::Ref<Engine::GameObject> spinWheelTapText;
    Engine::Ref<Engine::GameObject> rewardPanel;
    bool watchedRewardedAd = false;
    bool isRewarded = false;
    Engine::Ref<Engine::GameObject> spinPanel;
    Engine::Ref<Engine::GameObject> bigBannerObj_;
    // The segments' layer mask (the wheel's own layer, from the project settings).
    int segmentMask = 0;

    void MoveWheel();
    void OnSpinComplete();
    void ResetSpinWheel();
    void CloseButton();

    // A segment's amount from its object's name: none for a name that is no decimal number.
    static std::optional<int> AmountOf(std::string_view name);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter(Engine::Collider& other) override;

    static void DeclareMessages(Engine::MessageTable& table);

private:
    void Nudge();
    bool hadAutoSync_ = false;
};

}  // namespace Game::Shop
