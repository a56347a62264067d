#pragma once
// Developer buttons that list the item database in the log and empty it.
#include "engine/core/Behaviour.h"
#include "engine/core/Messages.h"

namespace Game::Tools {

class TestItemSystem : public Engine::Behaviour {
    ENGINE_COMPONENT(TestItemSystem)
public:
    void ShowAllItems();
    void ClearAllItems();

    static void DeclareMessages(Engine::MessageTable& table);
};

}  // namespace Game::Tools
