/*
 * Finds or creates the camera's root object and keeps a reference to it, so the search by name
 * runs only while that reference is empty.
 */
#include "game/camera/CameraInstance.h"

namespace Game::Character {

namespace {
Engine::Ref<Engine::GameObject> g_cameraRoot;
}

Engine::GameObject* CameraInstance::GetCameraRoot() {
    if (Engine::GameObject* root = g_cameraRoot.Get()) return root;
    Engine::GameObject* root = Engine::GameObject::Find(RootName);
    if (!root) root = Engine::GameObject::Create(std::string(RootName));
    g_cameraRoot = root;
    return root;
}

}  // namespace Game::Character
