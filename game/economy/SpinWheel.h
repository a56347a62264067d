#pragma once
// The spin wheel of the in-play ad break ("V7EruriDoza", loaded over the game with time stopped). Until the wheel
// itself is built this holds only its close: the interstitial through the ad timer, the sound back, the scene
// unloaded and the next countdown started.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Game::Shop {

class SpinWheel : public Engine::Behaviour {
    ENGINE_COMPONENT(SpinWheel)
public:
    // The wheel's big banner.
    Engine::Ref<Engine::GameObject> bigBannerObj;

    void CloseButton();

    static void DeclareMessages(Engine::MessageTable& table);
};

}  // namespace Game::Shop
