#pragma once
// Shader effects on interface images: the effect gives its graphic a material of its own shader, carrying over
// the graphic's colour and texture placement, and writes the effect's values to it every frame. The shine runs
// a bright band across the image; its animation moves the band along a curve in real time.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"

#include <memory>
#include <string>

namespace Engine {
class Shader;
namespace UI {
class MaskableGraphic;
}
}  // namespace Engine

namespace Game::UI {

class UISpriteColorBase : public Engine::Behaviour {
    ENGINE_COMPONENT(UISpriteColorBase)
public:
    Engine::Ref<Engine::UI::MaskableGraphic> uispriteRenderer;
    std::shared_ptr<Engine::Shader> m_Shader;

    virtual void Initialize() {}
    virtual void UpdateShader() {}

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

protected:
    // The type name without "UISpriteColorBase.".
    std::string EffectName() const;
};

class UIColorShine : public UISpriteColorBase {
    ENGINE_COMPONENT(UIColorShine)
public:
    std::string m_LocationPropertyName = "_ShineLocation";
    std::string m_ShineWidthPropertyName = "_ShineWidth";
    std::string m_EmissionPropertyName = "_EmissionGain";
    int shineLocationParameterID = 0;
    int shineWidthParameterID = 0;
    int shineEmissionParameterID = 0;
    float shinePositon = 0.0f;
    float shineWidth = 0.01f;
    float shineEmission = 0.3f;

    void Initialize() override;
    void UpdateShader() override;
};

class ShineAnimation : public Engine::Behaviour {
    ENGINE_COMPONENT(ShineAnimation)
public:
    Engine::AnimationCurve animCurve;
    float speed = 1.0f;
    float t = 0.0f;
    Engine::Ref<UIColorShine> m_UIColorShine;

    void OnEnable() override;
    void Update() override;
};

}  // namespace Game::UI
