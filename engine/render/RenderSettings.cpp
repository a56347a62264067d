/*
 * Passes each getter and setter through to the single RenderSettingsState held by the render
 * system. Nothing is cached here, so after SetState the getters return the new values. Numbers are
 * stored as given, without range checks; only SetSkybox looks at its argument, and it warns
 * without refusing.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/detail/RenderSystem.h"

namespace Engine {
namespace {
// Looked up on each call instead of being kept in a static reference, so the caller gets the
// current render system's settings.
RenderSettingsState& S() { return Detail::RenderSystem::Get().settings; }
}  // namespace

bool RenderSettings::fog() { return S().fog; }
void RenderSettings::SetFog(bool on) { S().fog = on; }
FogMode RenderSettings::fogMode() { return S().fogMode; }
void RenderSettings::SetFogMode(FogMode mode) { S().fogMode = mode; }
Color RenderSettings::fogColor() { return S().fogColor; }
void RenderSettings::SetFogColor(const Color& color) { S().fogColor = color; }
float RenderSettings::fogDensity() { return S().fogDensity; }
void RenderSettings::SetFogDensity(float density) { S().fogDensity = density; }
float RenderSettings::fogStartDistance() { return S().fogStartDistance; }
void RenderSettings::SetFogStartDistance(float distance) { S().fogStartDistance = distance; }
float RenderSettings::fogEndDistance() { return S().fogEndDistance; }
void RenderSettings::SetFogEndDistance(float distance) { S().fogEndDistance = distance; }
Color RenderSettings::ambientLight() { return S().ambientLight; }
void RenderSettings::SetAmbientLight(const Color& color) { S().ambientLight = color; }
float RenderSettings::ambientIntensity() { return S().ambientIntensity; }
void RenderSettings::SetAmbientIntensity(float intensity) { S().ambientIntensity = intensity; }
Color RenderSettings::skyColor() { return S().skyColor; }
void RenderSettings::SetSkyColor(const Color& color) { S().skyColor = color; }
Color RenderSettings::equatorColor() { return S().equatorColor; }
void RenderSettings::SetEquatorColor(const Color& color) { S().equatorColor = color; }
Color RenderSettings::groundColor() { return S().groundColor; }
void RenderSettings::SetGroundColor(const Color& color) { S().groundColor = color; }
// Refers to the stored pointer, which the next SetSkybox or SetState replaces; copy it to keep the
// material.
const std::shared_ptr<Material>& RenderSettings::skybox() { return S().skybox; }
// Null is accepted and removes the skybox material.
void RenderSettings::SetSkybox(std::shared_ptr<Material> material) {
    // The check has to come before the move below, which leaves `material` empty.
    if (material && !material->shader()->desc().sky)
        Log::Warning("Skybox material \"{}\" has the shader \"{}\", which is no sky shader: the gradient sky is drawn "
                     "with whatever of its values the material has",
                     material->name(), material->shader()->name());
    S().skybox = std::move(material);
}
// This is the live state, not a snapshot. To change settings for a while, copy it first and pass
// the copy to SetState afterwards.
const RenderSettingsState& RenderSettings::state() { return S(); }
// Replaces everything at once, skybox included, so a field left at its default in `state` resets
// that setting.
void RenderSettings::SetState(const RenderSettingsState& state) { S() = state; }

}  // namespace Engine
