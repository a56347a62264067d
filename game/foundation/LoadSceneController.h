#pragma once
// Loads one of the game's scenes after a delay, through an asynchronous loader or at once (the benchmark's way
// to the menu).
#include "game/foundation/Constants.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Game::GlobalComponent {
class AsyncSceneLoader;
}

namespace Game::GlobalComponent {

class LoadSceneController : public Engine::Behaviour {
    ENGINE_COMPONENT(LoadSceneController)
public:
    Constants::Scenes SceneToLoad = Constants::Scenes::MainMenu;
    Constants::MenuState MenuState = Constants::MenuState::None;
    Engine::Ref<Game::GlobalComponent::AsyncSceneLoader> Loader;
    float Delay = 0.0f;

    // DelayLoad after Delay seconds.
    void Load();
    void DelayLoad();

    static void DeclareMessages(Engine::MessageTable& table);
};

}  // namespace Game::GlobalComponent
