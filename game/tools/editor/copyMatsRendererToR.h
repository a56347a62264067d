#pragma once
// Gives each target renderer the shared material of the source renderer at the same place in the list.
#include "engine/core/Behaviour.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace Game::Tools {

class copyMatsRendererToR : public Engine::Behaviour {
    ENGINE_COMPONENT(copyMatsRendererToR)
public:
    std::vector<Engine::Ref<Engine::Renderer>> source;
    std::vector<Engine::Ref<Engine::Renderer>> target;

    void RUVO();

    static void DeclareMessages(Engine::MessageTable& m) { m.Add("RUVO", &copyMatsRendererToR::RUVO); }
};

}  // namespace Game::Tools
