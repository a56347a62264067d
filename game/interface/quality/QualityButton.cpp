/*
 * Connects a button to the shared quality state: a click only calls QualityManager, whose
 * updateQuality event then makes the listening buttons redraw themselves.
 */
#include "game/interface/quality/QualityButton.h"

#include "engine/core/GameObject.h"

namespace Game::GlobalComponent::Quality {

void QualityButton::Awake() { QualityManager::updateQuality.Add(Engine::Delegate<>(this, &QualityButton::Refresh)); }

void QualityButton::OnDestroy() {
    // The static event outlives the button, so the delegate added in Awake must be removed.
    QualityManager::updateQuality.Remove(Engine::Delegate<>(this, &QualityButton::Refresh));
}

void QualityButton::Refresh() {
    // Compares with the engine's level, not the stored one: engine level 8 reads as 2 and lights
    // High.
    const bool on = static_cast<int>(QualityLvl) == QualityManager::QualityLvl();
    if (Engine::GameObject* object = OnStateObject.Get()) object->SetActive(on);
    if (Engine::GameObject* object = OffStateObject.Get()) object->SetActive(!on);
}

void QualityButton::OnClick() { QualityManager::ChangeQuality(QualityLvl, ApplyNow); }

}  // namespace Game::GlobalComponent::Quality
