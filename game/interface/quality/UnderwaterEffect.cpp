/*
 * Switches fog and camera clearing between an underwater and a normal look. Every Update compares
 * depth with the camera's height and calls EnableEffect or DisableEffect, and effectEnabled lets
 * each of them act only on a change. The water height has to be supplied through depth from
 * outside.
 */
#include "game/interface/quality/UnderwaterEffect.h"

#include "game/interface/SceneSingleton.h"
#include "game/interface/quality/QualityManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSettings.h"

namespace Game::GlobalComponent {

namespace {
Game::UI::SceneSingleton<UnderwaterEffect> g_instance;

constexpr float kUnderwaterFogStart = 10.0f;
constexpr float kUnderwaterFogEnd = 20.0f;
constexpr float kAfterWaterFogStart = 200.0f;
constexpr float kAfterWaterFogEnd = 500.0f;
}  // namespace

UnderwaterEffect* UnderwaterEffect::Instance() { return g_instance.Get(); }

void UnderwaterEffect::Awake() {
    g_instance.Register(this);
    // DisableEffect restores this colour, so it has to be read before EnableEffect overwrites the
    // fog colour.
    noramalColor = Engine::RenderSettings::fogColor();
}

void UnderwaterEffect::Start() { gameCamera = Quality::QualityManager::MainCamera(); }

void UnderwaterEffect::OnDestroy() { g_instance.Unregister(this); }

void UnderwaterEffect::UnderwaterCameraEffect() {
    if (!gameCamera.Get()) gameCamera = Quality::QualityManager::MainCamera();
    const Engine::Camera* camera = gameCamera.Get();
    if (!camera) return;
    // With the surface at 5, a camera at 4.5 gets the look (5 >= 4.6), while one at 4.95 does not
    // (5 < 5.05).
    if (depth >= camera->transform()->position().y + SurfaceMargin) {
        EnableEffect();
        return;
    }
    DisableEffect();
    // The height is forgotten on each frame out of the water, so a new report is needed before the
    // look can start.
    depth = NoWater;
}

void UnderwaterEffect::EnableEffect() {
    if (effectEnabled) return;
    effectEnabled = true;
    if (!gameCamera.Get()) gameCamera = Quality::QualityManager::MainCamera();
    Engine::RenderSettings::SetFogEndDistance(kUnderwaterFogEnd);
    Engine::RenderSettings::SetFogStartDistance(kUnderwaterFogStart);
    Engine::RenderSettings::SetFogColor(FogColor);
    if (Engine::Camera* camera = gameCamera.Get()) {
        camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(FogColor);
    }
}

void UnderwaterEffect::DisableEffect() {
    if (!effectEnabled) return;
    effectEnabled = false;
    Engine::RenderSettings::SetFogColor(noramalColor);
    Quality::QualityManager::ChangeFog(false);
    if (Engine::Camera* camera = gameCamera.Get()) {
        camera->SetClearFlags(afterWaterCamFlags);
        // The distances are written after ChangeFog, so they replace any that it sets.
        Engine::RenderSettings::SetFogStartDistance(kAfterWaterFogStart);
        Engine::RenderSettings::SetFogEndDistance(kAfterWaterFogEnd);
    }
}

}  // namespace Game::GlobalComponent
