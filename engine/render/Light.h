#pragma once
// Lights: directional (the two brightest light every camera's view) and point lights (the nearest ones to
// the camera, as many as the quality level allows, light the view). Lighting is per vertex.
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace Engine {

enum class LightType { Spot = 0, Directional = 1, Point = 2, Area = 3 };
enum class LightShadows { None = 0, Hard = 1, Soft = 2 };

class Light : public Behaviour {
    ENGINE_COMPONENT(Light)
public:
    Light() = default;

    LightType type() const { return type_; }
    void SetType(LightType type) { type_ = type; }
    Color color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    float intensity() const { return intensity_; }
    void SetIntensity(float intensity) { intensity_ = intensity < 0 ? 0 : intensity; }
    float range() const { return range_; }
    void SetRange(float range) { range_ = range < 0 ? 0 : range; }
    float spotAngle() const { return spotAngle_; }
    void SetSpotAngle(float degrees) { spotAngle_ = degrees; }
    LightShadows shadows() const { return shadows_; }
    void SetShadows(LightShadows shadows) { shadows_ = shadows; }
    int cullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }

protected:
    void OnEngineEnable() override;
    void OnEngineDisable() override;

private:
    LightType type_ = LightType::Point;
    Color color_ = Color::white;
    float intensity_ = 1.0f;
    float range_ = 10.0f;
    float spotAngle_ = 30.0f;
    LightShadows shadows_ = LightShadows::None;
    int cullingMask_ = -1;
};

}  // namespace Engine
