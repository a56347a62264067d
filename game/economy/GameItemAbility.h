#pragma once
// Super-power ability items: each switches one capability of the current hero on while it sits in an ability
// slot, and off when it leaves.
#include "game/economy/GameItem.h"

#include <vector>

class GameItemSkin;

namespace Game::Items {

class GameItemAbility : public GameItem {
    ENGINE_COMPONENT(GameItemAbility)
public:
    // Put on while the ability is placed, unless another placed ability still needs them.
    std::vector<Engine::Ref<GameItemSkin>> RelatedSkins;
    // Belongs in the active slots; otherwise in the passive ones.
    bool IsActive = false;

    // Only the default hero wears abilities.
    bool CanBeEquiped() const override;
    bool SameParametrWithOther(const std::vector<std::any>&) const override { return true; }

    virtual void Enable() {}
    virtual void Disable() {}
};

class GameItemFly : public GameItemAbility {
    ENGINE_COMPONENT(GameItemFly)
public:
    Engine::Ref<Engine::GameObject> FlyButton;
    bool ExplosionInvulnerInFly = false;
    bool CollisionInvulnerInFly = false;

    void Enable() override;
    void Disable() override;
};

class GameItemRope : public GameItemAbility {
    ENGINE_COMPONENT(GameItemRope)
public:
    Engine::Ref<Engine::GameObject> ShotRopeButton;
    bool UseInFly = false;

    void Enable() override;
    void Disable() override;
};

class GameItemSuperKick : public GameItemAbility {
    ENGINE_COMPONENT(GameItemSuperKick)
public:
    Engine::Ref<Engine::GameObject> KickButton;

    void Enable() override;
    void Disable() override;
};

class GameItemSuperLanding : public GameItemAbility {
    ENGINE_COMPONENT(GameItemSuperLanding)
public:
    bool SuperLandingExplosion = false;

    void Enable() override;
    void Disable() override;
};

class GameItemWallClimb : public GameItemAbility {
    ENGINE_COMPONENT(GameItemWallClimb)
public:
    void Enable() override;
    void Disable() override;
};

}  // namespace Game::Items
