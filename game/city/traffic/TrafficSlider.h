#pragma once
// The traffic density slider of the settings: it shows the stored pedestrian count and, moved, sets the
// pedestrian and vehicle counts together (whole numbers).
#include "engine/core/Behaviour.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"

namespace Game::Traffic {

class TrafficSlider : public Engine::Behaviour {
    ENGINE_COMPONENT(TrafficSlider)
public:
    // The slider of the last TrafficSlider created.
    static inline Engine::Ref<Engine::UI::Slider> DensitySlider;

    // The registered slider shows the stored pedestrian count.
    static void UpdteValue();
    // Bound to the slider's value-changed event.
    void ChangeDensity(float density);

    void Awake() override;
    void Start() override { UpdteValue(); }

    static void DeclareMessages(Engine::MessageTable& m) { m.Add("ChangeDensity", &TrafficSlider::ChangeDensity); }
};

}  // namespace Game::Traffic
