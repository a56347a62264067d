#pragma once
// "UI/Shine": an interface image with a bright diagonal band at "_ShineLocation" (0 at the lower left corner,
// 1 at the upper right), "_ShineWidth" wide, brightened by "_EmissionGain".
#include <memory>

namespace Engine {
class Shader;
}

namespace Content {

class ShineShader {
public:
    static constexpr const char* Name = "UI/Shine";
    static std::shared_ptr<Engine::Shader> Get();
};

}  // namespace Content
