/*
 * Keeps a set of on-screen entries in step with the static list of active power-ups. A check runs
 * on enable and then periodically from FixedUpdate: it first drops entries whose power-up has
 * stopped, handing their objects back to the pool, then lets FillContent add the ones not yet
 * shown. The tracked vector and the map keyed by object id describe the same set and must change
 * together; the tracked count then decides whether the frame is visible and how wide it is.
 */
#include "game/economy/PowerUpTimeStatusPanel.h"

#include "game/economy/GameItemPowerUp.h"
#include "game/economy/PowerUpTimeStatusItem.h"
#include "game/economy/StuffManager.h"
#include "game/foundation/PoolManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Game::Items {

// The callback captures this, so a member-wise copy would go on calling the source panel; hence
// the separate copy constructor, which also leaves the tracked list and the map empty.
PowerUpTimeStatusPanel::PowerUpTimeStatusPanel() : slowUpdateProc_([this] { CheckActualPowerUp(); }, CheckActualPowerUpPeriod) {}

// The copy's countdown checks the copy.
PowerUpTimeStatusPanel::PowerUpTimeStatusPanel(const PowerUpTimeStatusPanel& other)
    : Engine::Behaviour(other), ContentContainer(other.ContentContainer), StatusItemPrefab(other.StatusItemPrefab),
      RatioFitter(other.RatioFitter), GridLayoutGroup(other.GridLayoutGroup),
      AdditionalAspectRatio(other.AdditionalAspectRatio), MaxShowedItemsCount(other.MaxShowedItemsCount),
      MinRemainingDurationToShow(other.MinRemainingDurationToShow),
      slowUpdateProc_([this] { CheckActualPowerUp(); }, CheckActualPowerUpPeriod) {}

void PowerUpTimeStatusPanel::Awake() {
    image_ = gameObject()->GetComponent<Engine::UI::Image>();
    if (Engine::UI::AspectRatioFitter* fitter = RatioFitter.Get()) lastAspectRatio_ = fitter->aspectRatio();
}

// Checking at once spares a reopened panel from showing old entries until the next period ends.
void PowerUpTimeStatusPanel::OnEnable() { CheckActualPowerUp(); }

void PowerUpTimeStatusPanel::FixedUpdate() { slowUpdateProc_.ProceedOnFixedUpdate(); }

PowerUpTimeStatusItem* PowerUpTimeStatusPanel::StatusOf(const GameItemPowerUp* powerUp) const {
    if (!powerUp) return nullptr;
    auto it = powerUpToStatus_.find(powerUp->id());
    return it == powerUpToStatus_.end() ? nullptr : it->second.Get();
}

void PowerUpTimeStatusPanel::CheckActualPowerUp() {
    const auto& running = StuffManager::ActivePowerUps;
    // A reference that no longer resolves counts as stopped, even if the running list still holds
    // it.
    auto isRunning = [&](const Engine::Ref<GameItemPowerUp>& p) {
        return p.Get() && std::any_of(running.begin(), running.end(), [&](const auto& r) { return r == p; });
    };
    for (auto it = trackedPowerUps_.begin(); it != trackedPowerUps_.end();) {
        if (isRunning(*it)) {
            ++it;
            continue;
        }
        // The id comes from the reference, not the object, because the power-up may no longer
        // resolve here. The tracked reference is therefore erased last.
        auto status = powerUpToStatus_.find(it->id());
        if (status != powerUpToStatus_.end()) {
            if (PowerUpTimeStatusItem* item = status->second.Get()) {
                auto* pools = GlobalComponent::PoolManager::TryInstance();
                // Without a pool, or when the pool refuses the object, it is destroyed so that no
                // orphaned entry stays on the panel.
                if (!pools || !pools->ReturnToPool(item->gameObject())) Engine::Destroy(item->gameObject());
            }
            powerUpToStatus_.erase(status);
        }
        it = trackedPowerUps_.erase(it);
    }
    // What is still tracked is running, so equal sizes mean there is nothing to add. When a limit
    // holds some back the sizes differ and the fill is tried again at each check.
    if (running.size() != trackedPowerUps_.size()) FillContent();

    const bool empty = trackedPowerUps_.empty();
    if (Engine::UI::Image* image = image_.Get()) image->SetEnabled(!empty);
    if (Engine::UI::GridLayoutGroup* grid = GridLayoutGroup.Get()) grid->SetEnabled(!empty);
    Engine::UI::AspectRatioFitter* fitter = RatioFitter.Get();
    if (fitter) fitter->SetEnabled(!empty);
    if (!empty && fitter) {
        // Three entries with the default 0.5 give a ratio of 3.5.
        const float ratio = AdditionalAspectRatio + static_cast<float>(trackedPowerUps_.size());
        if (std::fabs(fitter->aspectRatio() - ratio) > 1e-6f) fitter->SetAspectRatio(ratio);
        lastAspectRatio_ = ratio;
    }
}

void PowerUpTimeStatusPanel::FillContent() {
    PowerUpTimeStatusItem* prefab = StatusItemPrefab.Get();
    auto* pools = GlobalComponent::PoolManager::TryInstance();
    // A copy: taking a status item must not disturb the walk.
    const std::vector<Engine::Ref<GameItemPowerUp>> running = StuffManager::ActivePowerUps;
    for (const auto& ref : running) {
        GameItemPowerUp* powerUp = ref.Get();
        if (!powerUp) continue;
        if (MaxShowedItemsCount > 0 && static_cast<int>(trackedPowerUps_.size()) >= MaxShowedItemsCount) break;
        if (powerUpToStatus_.count(powerUp->id())) continue;
        // With a limit of 10, a power-up with 25 left is passed over now and looked at again by a
        // later check, once less time remains.
        if (MinRemainingDurationToShow >= 1 && powerUp->RemainingDuration > MinRemainingDurationToShow) continue;
        if (!prefab || !pools) return;
        auto* status = pools->GetFromPool<PowerUpTimeStatusItem>(prefab);
        if (!status) return;
        if (Engine::RectTransform* container = ContentContainer.Get()) status->transform()->SetParent(container->transform(), false);
        // The scale is set explicitly because a pooled object may come back with the one it had
        // before.
        status->transform()->SetLocalScale(Engine::Vector3::one);
        status->Init(powerUp);
        // Recorded only once the entry is set up, so the early returns above leave the vector and
        // the map in agreement.
        trackedPowerUps_.emplace_back(powerUp);
        powerUpToStatus_[powerUp->id()] = status;
    }
}

}  // namespace Game::Items
