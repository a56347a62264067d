#pragma once
// The camera root ("GameCamera") and the helper objects made under it on demand (the input hub
// "CameraInput", the transparency manager, the hero's tweener).
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <string>
#include <string_view>

namespace Game::Character {

class CameraInstance {
public:
    static constexpr std::string_view RootName = "GameCamera";

    // The scene object named "GameCamera", or a new empty one when there is none; kept until destroyed.
    static Engine::GameObject* GetCameraRoot();

    // The first T on the camera root or its active children; else a new object `name` under the root with a
    // new T.
    template <typename T>
    static T* CreateInstance(const std::string& name) {
        Engine::GameObject* root = GetCameraRoot();
        if (T* found = root->GetComponentInChildren<T>()) return found;
        if (T* own = root->GetComponent<T>()) return own;  // a root made inactive still answers for itself
        return Engine::GameObject::Create(name, root->transform())->AddComponent<T>();
    }
};

}  // namespace Game::Character
