/*
 * Links a settings slider and the stored traffic counts in both directions, with the slider kept
 * in a static reference so that the refresh needs no instance.
 */
#include "game/city/traffic/TrafficSlider.h"

#include "game/interface/quality/QualityManager.h"

#include <cmath>

namespace Game::Traffic {

using Game::GlobalComponent::Quality::QualityManager;

void TrafficSlider::Awake() { DensitySlider = GetComponent<Engine::UI::Slider>(); }

void TrafficSlider::UpdteValue() {
    // Setting without notification keeps a refresh from calling ChangeDensity, which would
    // overwrite the vehicle count.
    if (Engine::UI::Slider* slider = DensitySlider.Get())
        slider->SetValueWithoutNotify(static_cast<float>(QualityManager::CountPedestrians()));
}

void TrafficSlider::ChangeDensity(float density) {
    // NaN and infinity have no int value; the cast below truncates, so 12.9 stores 12.
    if (!std::isfinite(density)) return;
    const int n = static_cast<int>(density);
    QualityManager::SetCountPedestrians(n);
    QualityManager::SetCountVehicles(n);
}

}  // namespace Game::Traffic
