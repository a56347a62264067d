#pragma once
// A big-banner panel with a close button that appears after a countdown of whole seconds (real time). The count is
// not restored: a second opening shows the close button after 1 s.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

namespace Game::Ads {

class DerbyBigBanner : public Engine::Behaviour {
    ENGINE_COMPONENT(DerbyBigBanner)
public:
    static constexpr float BannerDelay = 1.5f;

    Engine::Ref<Engine::GameObject> closeButton;
    Engine::Ref<Engine::GameObject> bigBannerObj;
    int count = 9;
    Engine::Ref<Engine::UI::Text> countText;

    void OnEnable() override;

private:
    Engine::Routine CloseCountdown();
    Engine::Routine BannerRoutine();
};

}  // namespace Game::Ads
