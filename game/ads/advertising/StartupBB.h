#pragma once
// The big banner of a start screen: shown 5 s of game time after the screen is enabled (unless all ads are off),
// hidden when it is disabled.
#include "engine/core/Behaviour.h"

namespace Game::Ads {

class StartupBB : public Engine::Behaviour {
    ENGINE_COMPONENT(StartupBB)
public:
    static constexpr float ShowDelay = 5.0f;

    void ShowBanner();

    static void DeclareMessages(Engine::MessageTable& table);
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Game::Ads
