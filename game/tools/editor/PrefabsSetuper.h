#pragma once
// Places one instance of a template at each holder point, as the holder's child: the holder's own respawner
// template when it has one, else the default; its second button takes the last run's instances away.
#include "engine/core/Behaviour.h"
#include "engine/core/Inspector.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <vector>

namespace Game::Tools {

class PrefabsSetuper : public Engine::Behaviour {
    ENGINE_COMPONENT(PrefabsSetuper)
public:
    Engine::Ref<Engine::GameObject> Prefab;
    std::vector<Engine::Ref<Engine::Transform>> Holders;
    bool SetUp = false;
    bool Clear = false;
    std::vector<Engine::Ref<Engine::GameObject>> lastCreated;

    void SetMeUp();
    void DeleteLastCreated();

    static void DeclareMessages(Engine::MessageTable& m);
    static void DeclareInspector(Engine::InspectorTable& t);
};

}  // namespace Game::Tools
