#pragma once
// The view-distance slider of the settings (100 to 250 m): it shows the stored view distance; moved, it sets the
// camera's view distance and the fog (ApplyNow) or only stores the distance for the next scene.
#include "engine/core/Behaviour.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"

namespace Engine::UI {
class Slider;
}

namespace Game::GlobalComponent::Quality {

class QualitySlider : public Engine::Behaviour {
    ENGINE_COMPONENT(QualitySlider)
public:
    bool ApplyNow = false;
    // Found among its children when created.
    Engine::Ref<Engine::UI::Slider> slider;

    void Refresh();
    void OnValueChanged(float value);

    void Awake() override;
    void OnEnable() override { Refresh(); }
    void OnDestroy() override;

    static void DeclareMessages(Engine::MessageTable& m) { m.Add("OnValueChanged", &QualitySlider::OnValueChanged); }
};

}  // namespace Game::GlobalComponent::Quality
