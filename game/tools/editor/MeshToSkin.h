#pragma once
// Turns a static mesh object into a skinned one with a single bone under it: the renderer gets the object's
// own copy of the mesh, whose one bind pose is the object's world-to-local matrix, and the static renderer and
// mesh filter go.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"

namespace Game::Tools {

class MeshToSkin : public Engine::Behaviour {
    ENGINE_COMPONENT(MeshToSkin)
public:
    Engine::Ref<Engine::GameObject> meshObjectMain;

    // The edited-field hook: without an object it works on its own.
    void OnValidate() override;
    void funcc();
    // A child "BONE" of the mesh object at its origin.
    Engine::Transform* createGo();

    static void DeclareMessages(Engine::MessageTable& m) { m.Add("funcc", &MeshToSkin::funcc); }
    static void DeclareInspector(Engine::InspectorTable& t) { t.ContextMenu("make skin mesh", "funcc"); }
};

}  // namespace Game::Tools
