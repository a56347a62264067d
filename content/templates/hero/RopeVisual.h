#pragma once
// The hero's rope as the editor makes it: an object "Rope" with a thin line drawn in its own space, the rope
// material and the Rope component, hooked to the hand it starts from. The material's shader, "Hero/Rope", shows
// the line only up to "_Progress" of its length (the texture's u runs from the hand, 0, to the hook, 1), which
// is how the rope flies out and retracts.
#include <memory>

namespace Engine {
class Shader;
class Transform;
}  // namespace Engine

namespace RopeNamespace {
class Rope;
}

namespace Content::Hero {

class RopeVisual {
public:
    static constexpr const char* ShaderName = "Hero/Rope";
    static constexpr float Width = 0.03f;

    // Registered with the engine's shader registry at the first call.
    static std::shared_ptr<Engine::Shader> RopeShader();
    // "Rope" under parent, following hand.
    static RopeNamespace::Rope* Build(Engine::Transform* parent, Engine::Transform* hand);
};

}  // namespace Content::Hero
