#pragma once
// Makes taps on the nearly transparent pixels of its images miss their button.
#include "engine/core/Behaviour.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

#include <vector>

namespace Game::Tools {

class TestButtonScript : public Engine::Behaviour {
    ENGINE_COMPONENT(TestButtonScript)
public:
    std::vector<Engine::Ref<Engine::UI::Image>> transparentImages;
    float alphaValue = 0.5f;

    void btnFunc();

    static void DeclareMessages(Engine::MessageTable& table);
    void Start() override;
};

}  // namespace Game::Tools
