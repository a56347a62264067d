#pragma once
// A full-screen pen-drawing filter on its camera (shader "PostEffect/Drawing_Crosshatch"): the picture is drawn
// again as crossed strokes of Width pixels. The static ChangeWidth steers every instance; without the shader the
// picture passes unchanged, and a device without image effects switches the filter off.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector4.h"
#include "engine/render/Graphics.h"

#include <memory>

namespace Engine {
class Material;
class Shader;
}

namespace Game::PostEffect {

class PostEffectDrawingCrosshatch : public Engine::Behaviour, public Engine::IImageEffect {
    ENGINE_COMPONENT(PostEffectDrawingCrosshatch)
public:
    static constexpr const char* ShaderName = "PostEffect/Drawing_Crosshatch";
    static constexpr float TimeWrap = 100.0f;

    static inline float ChangeWidth = 2.0f;
    std::shared_ptr<Engine::Shader> ScShader;
    float timeX = 1.0f;
    Engine::Vector4 screenResolution;
    float Width = 2.0f;

    // Made from ScShader on first use (never saved with the scene).
    Engine::Material* Material();

    void Start() override;
    void Update() override { Width = ChangeWidth; }
    void OnDisable() override { scMaterial.reset(); }
    void OnRenderImage(Engine::RenderTexture& source, Engine::RenderTexture& destination) override;

private:
    std::shared_ptr<Engine::Material> scMaterial;
};

}  // namespace Game::PostEffect
