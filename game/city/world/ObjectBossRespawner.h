#pragma once
// A respawner for a story boss: it spawns him only while the named quest stands at the named task, so he comes
// back exactly when the story needs him.
#include "game/foundation/ObjectRespawner.h"

#include <string>

namespace Engine {
class MessageTable;
}

namespace Code::Game::Object_Respawner {

class ObjectBossRespawner : public ::Game::GlobalComponent::ObjectRespawner {
    ENGINE_COMPONENT(ObjectBossRespawner)
public:
    std::string QuestName;  // the quest's Name
    std::string TaskName;   // the TaskText of the task he belongs to

    static void DeclareMessages(Engine::MessageTable& table);

    // Waits, checking at once and then every second, until the quest reaches the task.
    void OnEnable() override;
    void OnDisable() override;
    // Releases the base respawner once an active quest of that name stands at that task.
    void CheckTheTask();

private:
    bool waiting_ = false;  // between an enabling and the release
};

}  // namespace Code::Game::Object_Respawner
