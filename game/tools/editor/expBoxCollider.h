#pragma once
// Copies a box collider from one object onto another when its switch is ticked in the inspector: the size in
// the destination's scale, the trigger flag, and the centre at the same place in the world.
#include "engine/core/Behaviour.h"
#include "engine/core/Inspector.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Engine {
class BoxCollider;
}

namespace Game::Tools {

class expBoxCollider : public Engine::Behaviour {
    ENGINE_COMPONENT(expBoxCollider)
public:
    bool copyCol = false;

    // The edited-field hook.
    void OnValidate() override;
    static Engine::BoxCollider* copyColFunc(Engine::Transform* source, Engine::Transform* destination);

    void SetEnds(Engine::Transform* source, Engine::Transform* destination) {
        t1 = source;
        t2 = destination;
    }

    static void DeclareInspector(Engine::InspectorTable& t) { t.Field("copyCol", &expBoxCollider::copyCol); }

private:
    Engine::Ref<Engine::Transform> t1;
    Engine::Ref<Engine::Transform> t2;
};

}  // namespace Game::Tools
