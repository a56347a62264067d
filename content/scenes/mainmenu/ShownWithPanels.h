#pragma once
// A menu model that belongs to some panels: shown while one of them is open and nothing covers it (a dialog over
// the menu), hidden otherwise. 3-D models draw over the canvas, so a model left standing shows through every
// other screen. Sits on an object that stays active; the model is switched each frame after the panels moved.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Content {

class ShownWithPanels : public Engine::Behaviour {
    ENGINE_COMPONENT(ShownWithPanels)
public:
    Engine::Ref<Engine::GameObject> model;
    std::vector<Engine::Ref<Engine::GameObject>> panels;
    std::vector<Engine::Ref<Engine::GameObject>> covers;

    void LateUpdate() override;
};

}  // namespace Content
