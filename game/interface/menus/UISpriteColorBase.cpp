/*
 * Puts an image under a shader effect for as long as the component is enabled. Enabling builds a
 * material from m_Shader, hands it to the graphic and then lets the subclass prepare through
 * Initialize; from then on Update calls UpdateShader while the graphic has a material, and
 * disabling takes the material away again. ShineAnimation never touches the material: it only
 * writes shinePositon, which UIColorShine passes on in its own update, so the value arrives a
 * frame later if the animation runs second.
 */
#include "game/interface/menus/UISpriteColorBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/ui/Graphic.h"

namespace Game::UI {

// Only the first occurrence of the prefix is cut, and a type name without it comes back unchanged.
std::string UISpriteColorBase::EffectName() const {
    std::string name(typeName());
    const std::string prefix = "UISpriteColorBase.";
    if (const auto at = name.find(prefix); at != std::string::npos) name.erase(at, prefix.size());
    return name;
}

// Each failed check switches the component off and returns before a material is built, so
// Initialize runs only once the graphic carries the new material.
void UISpriteColorBase::OnEnable() {
    uispriteRenderer = gameObject()->GetComponent<Engine::UI::MaskableGraphic>();
    Engine::UI::MaskableGraphic* graphic = uispriteRenderer.Get();
    const std::string effect = EffectName();
    if (!graphic) {
        Engine::Log::Warning("'{}' without UISpriteRenderer, disabled.", typeName());
        SetEnabled(false);
        return;
    }
    if (!m_Shader) {
        Engine::Log::Warning("Failed to load '{}', {} disabled.", "Shader", effect);
        SetEnabled(false);
        return;
    }
    if (!m_Shader->isSupported()) {
        Engine::Log::Warning("Shader '{}' not supported, {} disabled.", "Shader", effect);
        SetEnabled(false);
        return;
    }
    // The pointer does not keep the old material alive, so everything needed from it is copied out
    // before SetMaterial replaces it. A graphic without a material yields white, no offset and a
    // scale of 1.
    const Engine::Material* old = graphic->material().get();
    const bool pixelSnap = old && old->IsKeywordEnabled("PIXELSNAP_ON");
    const Engine::Color color = old ? old->color() : Engine::Color(1, 1, 1, 1);
    const Engine::Vector2 offset = old ? old->mainTextureOffset() : Engine::Vector2(0, 0);
    const Engine::Vector2 scale = old ? old->mainTextureScale() : Engine::Vector2(1, 1);
    const bool bump = old && old->IsKeywordEnabled("_BumpMap");
    const Engine::Vector2 bumpOffset = bump ? old->GetTextureOffset("_BumpMap") : Engine::Vector2(0, 0);
    const Engine::Vector2 bumpScale = bump ? old->GetTextureScale("_BumpMap") : Engine::Vector2(1, 1);

    // A new material on each enabling keeps the effect's later writes off the material the graphic
    // had before.
    auto material = Engine::Material::Create(m_Shader);
    material->SetName("UISprite/" + effect);
    if (pixelSnap) {
        material->SetFloat("PixelSnap", 1.0f);
        material->EnableKeyword("PIXELSNAP_ON");
    }
    material->SetColor(color);
    material->SetMainTextureOffset(offset);
    material->SetMainTextureScale(scale);
    if (bump) {
        material->SetTextureOffset("_BumpMap", bumpOffset);
        material->SetTextureScale("_BumpMap", bumpScale);
    }
    graphic->SetMaterial(material);
    // Must come before the first UpdateShader, which writes through the property IDs found here.
    Initialize();
}

void UISpriteColorBase::Update() {
    if (!uispriteRenderer.Get()) uispriteRenderer = gameObject()->GetComponent<Engine::UI::MaskableGraphic>();
    Engine::UI::MaskableGraphic* graphic = uispriteRenderer.Get();
    // UIColorShine::UpdateShader dereferences the graphic and its material unchecked and relies on
    // this test.
    if (graphic && graphic->material()) UpdateShader();
}

void UISpriteColorBase::OnDisable() {
    Engine::UI::MaskableGraphic* graphic = uispriteRenderer.Get();
    if (graphic && graphic->material() && graphic->material()->name() != "UI/Default") graphic->SetMaterial(nullptr);
}

// The names are resolved once per enabling, so a property name changed later takes effect only at
// the next one.
void UIColorShine::Initialize() {
    shineLocationParameterID = Engine::Shader::PropertyToID(m_LocationPropertyName);
    shineWidthParameterID = Engine::Shader::PropertyToID(m_ShineWidthPropertyName);
    shineEmissionParameterID = Engine::Shader::PropertyToID(m_EmissionPropertyName);
}

void UIColorShine::UpdateShader() {
    Engine::Material* material = uispriteRenderer->material().get();
    material->SetFloat(shineLocationParameterID, shinePositon);
    material->SetFloat(shineWidthParameterID, shineWidth);
    material->SetFloat(shineEmissionParameterID, shineEmission);
}

void ShineAnimation::OnEnable() {
    t = 0.0f;
    m_UIColorShine = gameObject()->GetComponent<UIColorShine>();
}

void ShineAnimation::Update() {
    // Unscaled time keeps the band moving while the game's time scale is 0. With a speed of 0.5, t
    // reaches 1 after two real seconds; it is not wrapped here, so what follows the last key is up
    // to the curve.
    t += speed * Engine::Time::unscaledDeltaTime();
    if (UIColorShine* shine = m_UIColorShine.Get()) shine->shinePositon = animCurve.Evaluate(t);
}

}  // namespace Game::UI
