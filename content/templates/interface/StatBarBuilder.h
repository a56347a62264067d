#pragma once
// The HUD's stat bars: a slider without a handle, coloured fill, and a blink overlay whose animator flashes it
// on the "Blink" trigger.
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

#include <memory>
#include <string>

namespace Engine {
class AnimatorController;
class Transform;
}  // namespace Engine

namespace Game::Character::Stats {
class StatBar;
}

namespace Content {

class StatBarBuilder {
public:
    static constexpr float Width = 300.0f;
    static constexpr float Height = 22.0f;
    static constexpr float BlinkSeconds = 0.3f;

    // A bar named name under parent, its top left at position (from the parent's top left).
    static Game::Character::Stats::StatBar* Build(Engine::Transform* parent, const std::string& name,
                                                  const Engine::Color& color, const Engine::Vector2& position);
    // The overlay's controller: Idle, and Blink (the overlay's alpha up and down) on the trigger.
    static const std::shared_ptr<Engine::AnimatorController>& BlinkController();
};

}  // namespace Content
