#pragma once
// A dial turned by a scroller: its position 0 … 1 sets the object's rotation about z from minRotation to
// maxRotation degrees.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Scrollbar.h"

namespace Game::UI {

class ScrollbarRotation : public Engine::Behaviour {
    ENGINE_COMPONENT(ScrollbarRotation)
public:
    Engine::Ref<Engine::GameObject> objectToRotate;
    float minRotation = 0.0f;
    float maxRotation = 360.0f;
    Engine::Ref<Engine::UI::Scrollbar> scrollbar;
    float rotationRange = 0.0f;

    void Start() override;
    void RotateObject(float value);
};

}  // namespace Game::UI
