/*
 * Draws the camera's picture through a material that is built on demand and dropped when the
 * filter is disabled. The stroke width travels from the static ChangeWidth to Width in Update, and
 * from there to the shader on each rendered image.
 */
#include "game/interface/quality/PostEffectDrawingCrosshatch.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/services/SystemInfo.h"

namespace Game::PostEffect {

Engine::Material* PostEffectDrawingCrosshatch::Material() {
    if (!scMaterial && ScShader) scMaterial = Engine::Material::Create(ScShader);
    return scMaterial.get();
}

void PostEffectDrawingCrosshatch::Start() {
    // Seeds the shared value from this instance; otherwise Update would overwrite the scene's
    // Width with the static one. The last instance to start sets it for all.
    ChangeWidth = Width;
    ScShader = Engine::Shader::Find(ShaderName);
    if (!Engine::SystemInfo::supportsImageEffects()) SetEnabled(false);
}

void PostEffectDrawingCrosshatch::OnRenderImage(Engine::RenderTexture& source, Engine::RenderTexture& destination) {
    if (!ScShader) {
        Engine::Graphics::Blit(source, destination);
        return;
    }
    timeX += Engine::Time::deltaTime();
    // Keeps the time passed to the shader at 100 or below.
    if (timeX > TimeWrap) timeX = 0.0f;
    Engine::Material* material = Material();
    material->SetFloat("_TimeX", timeX);
    material->SetFloat("_Distortion", Width);
    material->SetVector("_ScreenResolution", Engine::Vector4(static_cast<float>(source.width()),
                                                             static_cast<float>(source.height()), 0.0f, 0.0f));
    Engine::Graphics::Blit(source, destination, material);
}

}  // namespace Game::PostEffect
