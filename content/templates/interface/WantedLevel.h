#pragma once
// The wanted level on the HUD, under the minimap: the police standing's magnitude (out of 10) as a thin blue
// bar and the wanted stars (out of 5) as a gold bar above it. The faction manager sets both.
namespace Engine {
class Transform;
namespace UI {
class Slider;
}
}  // namespace Engine

namespace Content {

class WantedLevel {
public:
    static constexpr float Width = 220.0f;
    static constexpr float StarsHeight = 18.0f;
    static constexpr float StandingHeight = 8.0f;

    struct Sliders {
        Engine::UI::Slider* stars = nullptr;
        Engine::UI::Slider* standing = nullptr;
    };

    // Both bars under parent (the minimap's anchor), right-aligned below it.
    static Sliders Build(Engine::Transform* parent);
};

}  // namespace Content
