#pragma once
// The on-screen controls of "GamePlay": "Game" holding "Controls" (the panel switcher and its manager) with one
// panel per control kind, laid out on a 1280 x 720 reference screen:
// - "Character", a sub-panel controller: 0 "OnFoot" (move stick at the bottom left, the look area over the right
//   half with the aim pad and its look switcher, the foot buttons at the bottom right, among them the hidden
//   "SuperKickButton" the hero's super kick shows) and 1 "OnFly";
// - "Car", "Moto", "Bike", "Tank", "Copter" and "Mech", each with its sticks and buttons and the children
//   "Transformation" and "GetOutButton" (both hidden until the hero's set-up and the vehicle show them).
// Every panel has an "Open" animator that fades it in. Every button presses its name while a finger holds it.
#include <memory>
#include <string>

namespace Engine {
class GameObject;
class RectTransform;
class RuntimeAnimatorController;
}  // namespace Engine

namespace Content {

struct ControlPanelsObjects {
    Engine::GameObject* game = nullptr;      // "Game"
    Engine::GameObject* controls = nullptr;  // "Controls"
};

class ControlPanels {
public:
    // Under parent (a rect filling the screen's safe area).
    static ControlPanelsObjects Build(Engine::RectTransform* parent);
    // The panels' "Open" animator controller: "Open" false fades the panel's canvas group out (0.2 s), true
    // fades it back in. Other full-screen panels of the HUD open the same way.
    static std::shared_ptr<Engine::RuntimeAnimatorController> PanelController();
};

}  // namespace Content
