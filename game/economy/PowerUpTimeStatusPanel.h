#pragma once
// The HUD panel of the running power-ups: one pooled status item per running power-up, compared with the running
// list every 2 seconds; the panel's frame hides while nothing runs and widens with each item.
#include "game/foundation/SlowUpdateProc.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <unordered_map>
#include <vector>

namespace Engine {
class RectTransform;
}
namespace Engine::UI {
class AspectRatioFitter;
class GridLayoutGroup;
class Image;
}  // namespace Engine::UI

namespace Game::Items {

class GameItemPowerUp;
class PowerUpTimeStatusItem;

class PowerUpTimeStatusPanel : public Engine::Behaviour {
    ENGINE_COMPONENT(PowerUpTimeStatusPanel)
public:
    static constexpr float CheckActualPowerUpPeriod = 2.0f;

    Engine::Ref<Engine::RectTransform> ContentContainer;
    Engine::Ref<PowerUpTimeStatusItem> StatusItemPrefab;
    Engine::Ref<Engine::UI::AspectRatioFitter> RatioFitter;
    Engine::Ref<Engine::UI::GridLayoutGroup> GridLayoutGroup;
    float AdditionalAspectRatio = 0.5f;
    // 0 or less: no limit.
    int MaxShowedItemsCount = 0;
    // Below 1: no limit; otherwise only power-ups with at most this many seconds left are shown.
    int MinRemainingDurationToShow = 0;

    PowerUpTimeStatusPanel();
    PowerUpTimeStatusPanel(const PowerUpTimeStatusPanel& other);

    void CheckActualPowerUp();
    void FillContent();
    const std::vector<Engine::Ref<GameItemPowerUp>>& TrackedPowerUps() const { return trackedPowerUps_; }
    PowerUpTimeStatusItem* StatusOf(const GameItemPowerUp* powerUp) const;

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;

private:
    std::vector<Engine::Ref<GameItemPowerUp>> trackedPowerUps_;
    std::unordered_map<Engine::ObjectId, Engine::Ref<PowerUpTimeStatusItem>> powerUpToStatus_;
    GlobalComponent::SlowUpdateProc slowUpdateProc_;
    Engine::Ref<Engine::UI::Image> image_;
    float lastAspectRatio_ = 0.0f;
};

}  // namespace Game::Items
