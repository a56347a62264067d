#pragma once
// Shop hiders: data assets that keep an item blocked in the shop until something (a roulette prize) reveals it.
#include "engine/core/DataAsset.h"

#include <string>

namespace Game::Items {

class GameItemHider : public Engine::DataAsset {
public:
    virtual bool IsHide() const = 0;
};

class SimpleGameItemHider : public GameItemHider {
public:
    bool m_IsHide = false;
    // Where a change is remembered between runs; empty: never remembered.
    std::string KeySave;
    bool DefaultValue = false;
    bool BeChanged = false;

    bool IsHide() const override { return m_IsHide; }
    void SetHide(bool value);
    // Forgets the remembered value and goes back to the authored one.
    void Clear();

    void OnEnable() override;
};

}  // namespace Game::Items
