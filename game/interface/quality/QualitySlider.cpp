/*
 * Ties a slider to the stored view distance in both directions. Refresh brings the profile's value
 * to the slider on enabling and on each updateQuality, and OnValueChanged takes the player's
 * movement back through QualityManager.
 */
#include "game/interface/quality/QualitySlider.h"

#include "game/interface/quality/QualityManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"

#include <cmath>

namespace Game::GlobalComponent::Quality {

void QualitySlider::Awake() {
    slider = GetComponentInChildren<Engine::UI::Slider>(true);
    if (Engine::UI::Slider* s = slider.Get()) {
        s->SetMinValue(static_cast<float>(QualityManager::MinFarClipPlane));
        s->SetMaxValue(static_cast<float>(QualityManager::MaxFarClipPlane));
        // Added after the range is set, so a value shifted by the new limits is not taken for a
        // player's choice.
        s->onValueChanged().AddListener(Engine::Delegate<float>(this, &QualitySlider::OnValueChanged));
    }
    QualityManager::updateQuality.Add(Engine::Delegate<>(this, &QualitySlider::Refresh));
}

void QualitySlider::OnDestroy() {
    QualityManager::updateQuality.Remove(Engine::Delegate<>(this, &QualitySlider::Refresh));
}

void QualitySlider::Refresh() {
    // Setting the value silently keeps a refresh from coming back through OnValueChanged as a new
    // choice.
    if (Engine::UI::Slider* s = slider.Get()) s->SetValueWithoutNotify(static_cast<float>(QualityManager::FarClipPlane()));
}

void QualitySlider::OnValueChanged(float value) {
    if (!std::isfinite(value)) return;
    if (ApplyNow) {
        if (QualityManager* manager = QualityManager::TryInstance()) {
            manager->ChangeCameraCliping(value);
            return;
        }
    }
    // Also reached with ApplyNow on when the scene has no manager: the distance is then only
    // stored.
    QualityManager::SetFarClipPlane(static_cast<int>(value));
}

}  // namespace Game::GlobalComponent::Quality
