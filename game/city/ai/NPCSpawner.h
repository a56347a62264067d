#pragma once
// Places one NPC of its template from the pool where it stands, when it is created; nothing more.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Engine {
class Renderer;
}

namespace Vorbek::AI::NPC {

class NPCBehaviour;

class NPCSpawner : public Engine::Behaviour {
    ENGINE_COMPONENT(NPCSpawner)
public:
    Engine::Ref<NPCBehaviour> m_NPCPrefab;
    // The template's renderers, for an editor's preview only.
    std::vector<Engine::Ref<Engine::Renderer>> renderers;

    // Raises the pool's own error when the scene has no pool manager.
    void Awake() override;
};

}  // namespace Vorbek::AI::NPC
