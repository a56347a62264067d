#pragma once
// Exercises the message log (a "geeeeems" line a second while `work` is on) and spins two interface rectangles
// a fixed angle every frame.
#include "engine/core/Behaviour.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Game::Tools {

class TestUI : public Engine::Behaviour {
    ENGINE_COMPONENT(TestUI)
public:
    Engine::Ref<Engine::RectTransform> UIObject;
    Engine::Ref<Engine::RectTransform> UIObjectOnCanvas;
    bool work = false;
    bool rotate = false;
    bool rotateCanvas = false;
    float timer = 0.0f;

    void Work() { work = !work; }
    void Rotate() { rotate = !rotate; }
    void RotateCanvas() { rotateCanvas = !rotateCanvas; }

    static void DeclareMessages(Engine::MessageTable& table);
    void Update() override;
};

}  // namespace Game::Tools
