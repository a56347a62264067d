#pragma once
// Puts a world object where an interface point shows on a camera's screen, once, when started (a 3-D model
// standing in a menu's frame).
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace Game::UI {

class FromUI_to_3d : public Engine::Behaviour {
    ENGINE_COMPONENT(FromUI_to_3d)
public:
    Engine::Ref<Engine::GameObject> Obj3D;
    Engine::Ref<Engine::RectTransform> uiPoint;
    Engine::Ref<Engine::Camera> camera_;

    void Start() override;
};

}  // namespace Game::UI
