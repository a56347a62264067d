#pragma once
// Fades a loading group in with its progress bar.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"

namespace Game::UI {

class LoadingUpdate : public Engine::Behaviour {
    ENGINE_COMPONENT(LoadingUpdate)
public:
    Engine::Ref<Engine::UI::Slider> progress;
    Engine::Ref<Engine::CanvasGroup> cg;

    void Update() override;
};

}  // namespace Game::UI
