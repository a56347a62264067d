#pragma once
// Scene-wide look: fog, ambient light and the sky that cameras clearing to the skybox show. The values live in
// the render system, so a runtime reset restores the defaults (fog off, ambient (0.212, 0.227, 0.259)).
#include "engine/math/Color.h"

#include <memory>

namespace Engine {

class Material;

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

struct RenderSettingsState {
    bool fog = false;
    FogMode fogMode = FogMode::ExponentialSquared;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogDensity = 0.01f;
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;
    Color ambientLight{0.212f, 0.227f, 0.259f, 1.0f};
    float ambientIntensity = 1.0f;
    Color skyColor{0.38f, 0.58f, 0.86f, 1.0f};
    Color equatorColor{0.76f, 0.82f, 0.9f, 1.0f};
    Color groundColor{0.36f, 0.34f, 0.32f, 1.0f};
    // When set, cameras clearing to the skybox draw this material behind everything instead of the gradient
    // above ("Skybox/Gradient", or any shader whose fragment stage reads the view ray `v_Ray`). Its "_Rotation"
    // turns it about the up axis (degrees). Fog never covers it.
    std::shared_ptr<Material> skybox;
};

class RenderSettings {
public:
    static bool fog();
    static void SetFog(bool on);
    static FogMode fogMode();
    static void SetFogMode(FogMode mode);
    static Color fogColor();
    static void SetFogColor(const Color& color);
    static float fogDensity();
    static void SetFogDensity(float density);
    static float fogStartDistance();
    static void SetFogStartDistance(float distance);
    static float fogEndDistance();
    static void SetFogEndDistance(float distance);
    static Color ambientLight();
    static void SetAmbientLight(const Color& color);
    static float ambientIntensity();
    static void SetAmbientIntensity(float intensity);
    // The gradient drawn by cameras that clear to the skybox.
    static Color skyColor();
    static void SetSkyColor(const Color& color);
    static Color equatorColor();
    static void SetEquatorColor(const Color& color);
    static Color groundColor();
    static void SetGroundColor(const Color& color);

    static const std::shared_ptr<Material>& skybox();
    static void SetSkybox(std::shared_ptr<Material> material);

    static const RenderSettingsState& state();
    static void SetState(const RenderSettingsState& state);
};

}  // namespace Engine
