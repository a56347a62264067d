#pragma once
// A screen mark's view: its rect, icon and canvas group (alpha 0 hides it without deactivating it); the
// static mark's kind adds the distance label and an icon pulse that runs in real time.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"

#include <memory>

namespace Engine {
class CanvasGroup;
class RectTransform;
class Sprite;
namespace UI {
class Image;
class Text;
}  // namespace UI
}  // namespace Engine

namespace Game::GlobalComponent {

class UIMarkViewBase : public Engine::Behaviour {
    ENGINE_COMPONENT(UIMarkViewBase)
public:
    Engine::Ref<Engine::RectTransform> m_Rect;
    Engine::Ref<Engine::UI::Image> m_Image;
    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;

    void SetIconSprite(const std::shared_ptr<Engine::Sprite>& sprite);
    Engine::Color IconColor() const;
    void SetIconColor(const Engine::Color& color);
    // Its rect, found on first use.
    Engine::RectTransform* Rect();
    void Hide(bool hide);
    bool IsHidden() const;
};

class UIMarkView : public UIMarkViewBase {
    ENGINE_COMPONENT(UIMarkView)
public:
    Engine::Ref<Engine::UI::Text> m_DistanceLabel;
    Engine::Color m_ColorA = Engine::Color::white;
    Engine::Color m_ColorB = Engine::Color::white;
    // Over real time: the icon's blend from A toward B.
    Engine::AnimationCurve m_Curve;
    int lastDistance = -1;

    // Whole metres followed by " M", written only when the whole metres change.
    void UpdateDistanceLabel(float distance);
    void Update() override;
};

}  // namespace Game::GlobalComponent
