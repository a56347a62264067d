#pragma once
// Lets touches through the nearly transparent parts of irregular button images.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

#include <vector>

namespace Game::UI {

class ImageBtnAlphaDisable : public Engine::Behaviour {
    ENGINE_COMPONENT(ImageBtnAlphaDisable)
public:
    std::vector<Engine::Ref<Engine::UI::Image>> array;
    float minAlphaToHit = 0.25f;

    void Start() override;
};

}  // namespace Game::UI
