#pragma once
// Ready-made interface elements with the standard structure (what an editor's "create" menu makes), drawn
// with generated sprites: a rounded, nine-sliced panel sprite, a round knob and a check mark. Content uses
// these to build its panels; each returns the root object, under parent when one is given.
#include "engine/math/Color.h"

#include <memory>
#include <string>

namespace Engine {
class GameObject;
class Sprite;
class Transform;
}  // namespace Engine

namespace Engine::UI {

class DefaultControls {
public:
    struct Resources {
        std::shared_ptr<Sprite> standard;    // rounded rect, nine-sliced
        std::shared_ptr<Sprite> background;  // rounded rect, nine-sliced
        std::shared_ptr<Sprite> knob;        // circle
        std::shared_ptr<Sprite> checkmark;
        std::shared_ptr<Sprite> mask;        // rounded rect
    };
    // The generated sprites (made once per process).
    static const Resources& StandardResources();

    static constexpr Color kTextColor{0.196f, 0.196f, 0.196f, 1.0f};
    static constexpr Color kPanelColor{1.0f, 1.0f, 1.0f, 0.392f};

    static GameObject* CreatePanel(const Resources& r, Transform* parent = nullptr);
    static GameObject* CreateButton(const Resources& r, Transform* parent = nullptr, const std::string& label = "Button");
    static GameObject* CreateText(const Resources& r, Transform* parent = nullptr, const std::string& text = "New Text");
    static GameObject* CreateImage(const Resources& r, Transform* parent = nullptr);
    static GameObject* CreateRawImage(const Resources& r, Transform* parent = nullptr);
    static GameObject* CreateSlider(const Resources& r, Transform* parent = nullptr);
    static GameObject* CreateScrollbar(const Resources& r, Transform* parent = nullptr);
    static GameObject* CreateToggle(const Resources& r, Transform* parent = nullptr, const std::string& label = "Toggle");
    // A vertical scroll view: viewport with a mask, content anchored at the top, a vertical scrollbar.
    static GameObject* CreateScrollView(const Resources& r, Transform* parent = nullptr);

    // A screen-overlay canvas with a scaler (reference 1920 x 1080, matching half width, half height) and a
    // raycaster; and an event system (with its input module).
    static GameObject* CreateCanvas(const std::string& name = "Canvas", Transform* parent = nullptr);
    static GameObject* CreateEventSystem();
};

// The generated sprites, sized as asked.
namespace UISprites {
// White, rounded corners of `radius` px with smooth edges; nine-slice border = radius.
std::shared_ptr<Sprite> RoundedRect(int size, int radius);
std::shared_ptr<Sprite> Circle(int size);
std::shared_ptr<Sprite> Checkmark(int size);
}  // namespace UISprites

}  // namespace Engine::UI
