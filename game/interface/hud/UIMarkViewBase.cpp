/*
 * Wraps the interface parts of a mark so that the manager can set its icon, alpha and position
 * without knowing how it is built. Parts that are not set are skipped.
 */
#include "game/interface/hud/UIMarkViewBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <string>

namespace Game::GlobalComponent {

void UIMarkViewBase::SetIconSprite(const std::shared_ptr<Engine::Sprite>& sprite) {
    if (Engine::UI::Image* image = m_Image.Get()) image->SetSprite(sprite);
}

Engine::Color UIMarkViewBase::IconColor() const {
    const Engine::UI::Image* image = m_Image.Get();
    return image ? image->color() : Engine::Color::white;
}

void UIMarkViewBase::SetIconColor(const Engine::Color& color) {
    if (Engine::UI::Image* image = m_Image.Get()) image->SetColor(color);
}

Engine::RectTransform* UIMarkViewBase::Rect() {
    if (!m_Rect.Get()) m_Rect = GetComponent<Engine::RectTransform>();
    return m_Rect.Get();
}

void UIMarkViewBase::Hide(bool hide) {
    if (Engine::CanvasGroup* group = m_CanvasGroup.Get()) group->SetAlpha(hide ? 0.0f : 1.0f);
}

bool UIMarkViewBase::IsHidden() const {
    const Engine::CanvasGroup* group = m_CanvasGroup.Get();
    // Without a canvas group Hide has no effect, and the view accordingly reports itself as shown.
    return group && group->alpha() == 0.0f;
}

void UIMarkView::UpdateDistanceLabel(float distance) {
    // Converting an infinite or NaN value to int is undefined, so the old text stays.
    if (!std::isfinite(distance)) return;
    // The fraction is cut off: 12.9 reads "12 M". As lastDistance starts at -1, a first distance
    // of 0 is still written.
    const int metres = static_cast<int>(distance);
    if (metres == lastDistance) return;
    lastDistance = metres;
    if (Engine::UI::Text* label = m_DistanceLabel.Get()) label->SetText(std::to_string(metres) + " M");
}

void UIMarkView::Update() {
    const float t = Engine::Mathf::Clamp01(m_Curve.Evaluate(Engine::Time::unscaledTime()));
    // Rewrites the icon's colour at each update, so a colour set from elsewhere on this kind lasts
    // only until the next one.
    SetIconColor(Engine::Color::Lerp(m_ColorA, m_ColorB, t));
}

}  // namespace Game::GlobalComponent
