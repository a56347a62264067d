#include "game/city/traffic/TrafficSlider.h"

#include "game/interface/QualityManager.h"

#include <cmath>

namespace Game::Traffic {

void TrafficSlider::Awake() { DensitySlider = GetComponent<Engine::UI::Slider>(); }

void TrafficSlider::UpdteValue() {
    if (Engine::UI::Slider* slider = DensitySlider.Get())
        slider->SetValueWithoutNotify(static_cast<float>(Game::UI::QualityManager::CountPedestrians()));
}

void TrafficSlider::ChangeDensity(float density) {
    if (!std::isfinite(density)) return;
    const int n = static_cast<int>(density);
    Game::UI::QualityManager::SetCountPedestrians(n);
    Game::UI::QualityManager::SetCountVehicles(n);
}

}  // namespace Game::Traffic
