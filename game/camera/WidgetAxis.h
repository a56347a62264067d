#pragma once
// A virtual axis a touch widget owns while it is enabled. Registering a name someone else holds is refused
// with the input layer's error; the widget then writes to an axis nobody reads. Copies (templates) start
// unregistered.
#include "game/camera/AxisOption.h"

#include "engine/input/CrossPlatformInputManager.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <string_view>

namespace Game::Character {

class WidgetAxis {
public:
    WidgetAxis() = default;
    WidgetAxis(const WidgetAxis&) {}
    WidgetAxis& operator=(const WidgetAxis&) { return *this; }

    // False when the name was refused.
    bool Register(std::string_view name);
    void Update(float value);
    // Writes 0, then unregisters.
    void Remove();
    bool registered() const { return axis_ != nullptr; }
    float value() const { return axis_ ? axis_->GetValue() : 0.0f; }

    // A widget's two axes: registered for the used directions, written only for those.
    static void RegisterPair(WidgetAxis& h, WidgetAxis& v, std::string_view hName, std::string_view vName, bool useX,
                             bool useY);
    static void WritePair(WidgetAxis& h, WidgetAxis& v, bool useX, bool useY, const Engine::Vector3& value);
    // The vector normalised; zero when it is not longer than 1e-5.
    static Engine::Vector3 NormalizedOrZero(const Engine::Vector3& v);
    // A pad's output for the finger at input: Swipe and Look measure from last frame's point (Look as a share
    // of maxScreenSide, not normalised), Absolute and Relative from the press point; previousTouchPos = input.
    static Engine::Vector3 PadDelta(ControlStyle style, const Engine::Vector3& input, Engine::Vector3& onDownPosition,
                                    Engine::Vector3& previousTouchPos, float maxScreenSide);
    // The position (z 0) of the touch with that finger id this frame; false when it is not down.
    static bool FingerPosition(int fingerId, Engine::Vector3& out);
    // The larger of the screen's width and height in pixels.
    static float MaxScreenSide();

private:
    std::shared_ptr<Engine::CrossPlatformInputManager::VirtualAxis> axis_;
};

}  // namespace Game::Character
