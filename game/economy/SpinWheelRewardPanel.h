#pragma once
// The spin wheel's reward panel: shows the win, adds it to "coins", and offers one more spin for a rewarded
// video; it listens to the ad manager's rewarded-video completion only while it is shown.
#include "engine/core/Behaviour.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Game::Shop {

class SpinWheel;

class SpinWheelRewardPanel : public Engine::Behaviour {
    ENGINE_COMPONENT(SpinWheelRewardPanel)
public:
    Engine::Ref<Engine::UI::Text> rewardText;
    Engine::Ref<SpinWheel> spinWheel;

    void WatchAd();
    void OnRewardAdDone();
    void DisableScreenPopup();

    void OnEnable() override;
    void OnDisable() override;

    static void DeclareMessages(Engine::MessageTable& table);
};

}  // namespace Game::Shop
