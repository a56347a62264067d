#pragma once
// Loads a scene by build index asynchronously and fills an image with the progress.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

namespace Game::GlobalComponent {

class AsyncLoad : public Engine::Behaviour {
    ENGINE_COMPONENT(AsyncLoad)
public:
    Engine::Ref<Engine::UI::Image> fillImage;
    // The fill the image shows: progress ÷ 0.9, clamped to 0 … 1.
    float fillAmount = 0.0f;

    void StartLoading(int SceneIndex);

    static void DeclareMessages(Engine::MessageTable& table);

private:
    Engine::Routine LoadRoutine(int sceneIndex);
};

}  // namespace Game::GlobalComponent
