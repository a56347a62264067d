/*
 * Turns a two-finger pinch, or the wheel when no pinch is under way, into one signed value per
 * frame and writes it to a virtual axis. OnEnable creates and registers that axis and OnDisable
 * removes it, while the pointer handlers set the flag that lets Update read the touches.
 */
#include "game/interface/hud/ZoomPinch.h"

#include "engine/input/Input.h"
#include "engine/input/Touch.h"

#include <cmath>

namespace Game::MiniMap {

using Engine::CrossPlatformInputManager;

// zoomAxis is left out and starts null: with a shared pointer, disabling one copy would remove the
// other's axis.
ZoomPinch::ZoomPinch(const ZoomPinch& other)
    : Engine::Behaviour(other),
      AxisName(other.AxisName),
      touching(false),
      deltaMagnitudeDiff(0.0f),
      WheelZoom(other.WheelZoom) {}

void ZoomPinch::OnEnable() {
    zoomAxis = std::make_shared<CrossPlatformInputManager::VirtualAxis>(AxisName);
    CrossPlatformInputManager::RegisterVirtualAxis(zoomAxis);
}

void ZoomPinch::OnDisable() {
    if (zoomAxis) zoomAxis->Remove();
    zoomAxis.reset();
}

void ZoomPinch::Update() {
    float value = 0.0f;
    if (touching && Engine::Input::touchCount() == 2) {
        const Engine::Touch a = Engine::Input::GetTouch(0);
        const Engine::Touch b = Engine::Input::GetTouch(1);
        const float before = ((a.position() - a.deltaPosition()) - (b.position() - b.deltaPosition())).magnitude();
        const float now = (a.position() - b.position()).magnitude();
        // Fingers 200 apart last frame and 180 now give 200 - 180 = 20, a positive value.
        value = before - now;
    } else if (WheelZoom != 0.0f) {
        const float notches = Engine::Input::mouseScrollDelta().y;
        if (std::isfinite(notches)) value = -notches * WheelZoom;
    }
    deltaMagnitudeDiff = value;
    if (zoomAxis) zoomAxis->Update(value);
}

}  // namespace Game::MiniMap
