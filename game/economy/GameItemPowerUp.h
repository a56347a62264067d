#pragma once
// Timed power-ups: each owned unit buys Duration seconds of running time, counted down in 3-second steps that
// are stored at once (so the time outlives the scene and the program); a stopped power-up cools down before a
// refill. The equipment manager starts and stops them.
#include "game/economy/GameItem.h"

#include "engine/math/Vector3.h"

#include <cstdint>

namespace Game::Items {

class GameItemPowerUp : public GameItem {
    ENGINE_COMPONENT(GameItemPowerUp)
public:
    static constexpr int updateCD = 3;
    static constexpr const char* durationStorePrefix = "duration";
    static constexpr const char* cdStartStorePrefix = "cdStart";

    bool Paused = false;
    int RemainingDuration = 0;
    int RemainingCooldawn = 0;
    bool isActive = false;
    int Duration = 60;
    std::int64_t Cooldawn = 600;
    // When the cooldown began, as a file time.
    std::int64_t cdStartTime = 0;
    float remainingUpdateCD = 3.0f;

    bool CanBeEquiped() const override;
    // Reads the stored time and cooldown start; refills an idle power-up whose cooldown is over.
    void UpdateItem() override;
    void OnBuy() override;
    virtual void Activate();
    virtual void Deactivate();
    // Running time = Duration × the owned count, stored.
    void ResetDuration();
    void Pause() { Paused = true; }
    void Continue() { Paused = false; }

    bool OnCoolDown() const;

    void Awake() override;
    void FixedUpdate() override;

protected:
    std::string DurationKey() const;
    std::string CdStartKey() const;

private:
    bool missingLogged_ = false;  // an owned power-up without stored times is logged once
};

// Turns the hero into another hero model while it runs.
class GameItemPlayerChanger : public GameItemPowerUp {
    ENGINE_COMPONENT(GameItemPlayerChanger)
public:
    Engine::Ref<Engine::GameObject> NewPlayerPrefab;
    // Width, height and depth the new model needs around the hero.
    Engine::Vector3 ModelSizeVector{1.0f, 2.0f, 1.0f};

    bool CanBeEquiped() const override;
    bool SameParametrWithOther(const std::vector<std::any>& parametrs) const override;
    void Activate() override;
    void Deactivate() override;
};

}  // namespace Game::Items
