#pragma once
// Placed in a scene, tries the kit's specific-car step on a model once, 5 s after it starts. The kit's data object
// is an editor asset that the game cannot load, so in the game it always stops at "QVK_DataObject not found!".
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <string>

namespace Game::Tools {

class QVK_DataObject;

class QVK_PlayTesting : public Engine::Behaviour {
    ENGINE_COMPONENT(QVK_PlayTesting)
public:
    static std::string QVKD_objectPath;

    bool once = false;
    Engine::Ref<Engine::GameObject> origObject;
    Engine::Ref<QVK_DataObject> QVKD;

    void Start() override;
    Engine::Routine Run();
    void preReqs();
    static QVK_DataObject* getQVKD();
    void processT();
    static void makeSpecificCarFunc(Engine::GameObject* model, QVK_DataObject& data);
};

}  // namespace Game::Tools
