#pragma once
// Small operations on engine types.
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"

namespace Game::GlobalComponent {

class ExtensionMethods {
public:
    // Destroys every child: during play each is detached and destroyed at the end of the frame.
    static void DestroyChildrens(Engine::Transform* transform);
    // Whether bit (layer mod 32) of the mask is set.
    static bool LayerInMask(Engine::LayerMask mask, int layer) {
        int bit = ((layer % 32) + 32) % 32;
        return (static_cast<unsigned>(mask.value) >> bit & 1u) != 0;
    }
    // The object's T, or none when the object or the component is missing.
    template <typename T>
    static T* MyGetComponent(const Engine::GameObject* go) {
        return go ? go->GetComponent<T>() : nullptr;
    }
};

}  // namespace Game::GlobalComponent
