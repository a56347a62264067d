#pragma once
// The virtual-axis layer: named axes and buttons that on-screen widgets (and the desktop key map) write and
// game code reads. Widgets own what they register: an enabled stick registers its axes and removes them when
// disabled; buttons pressed by name are created on first press.
//
// Rules:
// - Registering a name that another registered axis (button) holds is refused: the error "There is already a
//   virtual axis named X registered." is logged and false returned.
// - Reading never creates anything: an axis nobody registered reads 0, such a button reads false. (So a
//   reader that starts before the widget cannot take its name away.)
// - Writing by name (SetAxis, SetButtonDown...) to a name nobody registered keeps the value under that name
//   until someone registers it; the registration then takes the name over, value or pressed state included.
// - Frames: a press is seen by GetButtonDown for one whole frame: the frame being read when it came with the
//   frame's input (pointer events, the key map, or between frames), else the next frame, whoever reads first.
//   The same holds for releases and GetButtonUp. A press while held changes nothing.
// - Remove() on an axis (button) takes it out only if it is the one registered under its name.
//   UnRegisterVirtualAxis(name) takes out whatever holds the name.
// Everything is cleared when the runtime resets.
#include "engine/math/Vector3.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class CrossPlatformInputManager {
public:
    class VirtualAxis {
    public:
        explicit VirtualAxis(std::string name, bool matchToInputSettings = true)
            : name_(std::move(name)), matchWithInputManager_(matchToInputSettings) {}
        const std::string& name() const { return name_; }
        bool matchWithInputManager() const { return matchWithInputManager_; }
        // Unregisters this axis (only when it is the one registered under its name).
        void Remove();
        void Update(float value) { value_ = value; }
        float GetValue() const { return value_; }
        float GetValueRaw() const { return value_; }

    private:
        std::string name_;
        bool matchWithInputManager_;
        float value_ = 0.0f;
    };

    class VirtualButton {
    public:
        explicit VirtualButton(std::string name, bool matchToInputSettings = true)
            : name_(std::move(name)), matchWithInputManager_(matchToInputSettings) {}
        const std::string& name() const { return name_; }
        bool matchWithInputManager() const { return matchWithInputManager_; }
        void Pressed();
        void Released();
        void Remove();
        bool GetButton() const { return pressed_; }
        bool GetButtonDown() const;
        bool GetButtonUp() const;

    private:
        std::string name_;
        bool matchWithInputManager_;
        bool pressed_ = false;
        int pressedFrame_ = -5;
        int releasedFrame_ = -5;
    };

    // False (and the error above) when another registered axis holds the name; a null axis is ignored.
    static bool RegisterVirtualAxis(std::shared_ptr<VirtualAxis> axis);
    static bool RegisterVirtualButton(std::shared_ptr<VirtualButton> button);
    static void UnRegisterVirtualAxis(std::string_view name);
    static void UnRegisterVirtualButton(std::string_view name);
    // A registered axis (or one kept from a write by name); null when there is none.
    static VirtualAxis* VirtualAxisReference(std::string_view name);
    static VirtualButton* VirtualButtonReference(std::string_view name);
    // Registered by someone (values kept from writes by name do not count).
    static bool AxisExists(std::string_view name);
    static bool ButtonExists(std::string_view name);

    static float GetAxis(std::string_view name, bool raw = false);
    static float GetAxisRaw(std::string_view name) { return GetAxis(name, true); }
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);

    static void SetButtonDown(std::string_view name);
    static void SetButtonUp(std::string_view name);
    static void SetAxisPositive(std::string_view name) { SetAxis(name, 1.0f); }
    static void SetAxisNegative(std::string_view name) { SetAxis(name, -1.0f); }
    static void SetAxisZero(std::string_view name) { SetAxis(name, 0.0f); }
    static void SetAxis(std::string_view name, float value);

    // The pointer position for code that reads a virtual mouse (the real one unless set).
    static Vector3 mousePosition();
    static void SetVirtualMousePositionX(float x);
    static void SetVirtualMousePositionY(float y);
    static void SetVirtualMousePositionZ(float z);

    // Names currently registered, sorted (debug panels).
    static std::vector<std::string> axisNames();
    static std::vector<std::string> buttonNames();
};

}  // namespace Engine
