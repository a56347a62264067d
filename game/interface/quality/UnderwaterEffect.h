#pragma once
// The underwater look of the main camera: while the camera is at least 0.1 m below the water surface the hero's
// sensor reports, the fog closes in (10 to 20 m) in FogColor and the camera clears to it; on leaving the water the
// scene's fog colour and the quality manager's fog come back, then the fog is pushed out to 200..500 m.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"

namespace Game::GlobalComponent {

class UnderwaterEffect : public Engine::Behaviour {
    ENGINE_COMPONENT(UnderwaterEffect)
public:
    static constexpr float NoWater = -1000.0f;
    // How far below the surface the camera must be for the look.
    static constexpr float SurfaceMargin = 0.1f;

    Engine::CameraClearFlags afterWaterCamFlags = Engine::CameraClearFlags::Skybox;
    Engine::Color FogColor{0.10f, 0.30f, 0.40f, 1.0f};
    // Kept for the scene data; not read.
    float FogDensity = 0.0f;
    float FogStartDistance = 0.0f;
    // The scene's fog colour when the effect was created.
    Engine::Color noramalColor;
    Engine::Ref<Engine::Camera> gameCamera;
    // The water surface height; NoWater until the sensor writes it again.
    float depth = NoWater;
    bool effectEnabled = false;

    // The registered effect, else the first found in the scene (then registered); null when none.
    static UnderwaterEffect* Instance();

    void SetDepth(float d) { depth = d; }
    void camfar() {}
    void EnableEffect();
    void DisableEffect();
    void UnderwaterCameraEffect();

    void Awake() override;
    void Start() override;
    void Update() override { UnderwaterCameraEffect(); }
    void OnDestroy() override;
};

}  // namespace Game::GlobalComponent
