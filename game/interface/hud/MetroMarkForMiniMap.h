#pragma once
// A metro station's mark on the map: its icon (a button on the map) with the station tints, and the tap that
// picks or rides to the station.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"

#include <memory>

namespace Engine {
class Sprite;
}

namespace Game::World {
class Metro;
}  // namespace Game::World

namespace Game::UI {
class MetroMarkForMiniMap : public Engine::Behaviour {
    ENGINE_COMPONENT(MetroMarkForMiniMap)
public:
    static constexpr Engine::Color CurrentTint = Engine::Color(2.0f, 0.92156863f, 0.015686275f, 2.0f);
    static constexpr Engine::Color SelectedTint = Engine::Color(0.0f, 1.0f, 0.0f, 1.0f);
    static constexpr Engine::Color PlainTint = Engine::Color(1.0f, 1.0f, 1.0f, 1.0f);

    // The icon on the map.
    Engine::Ref<Engine::UI::Image> Icon;
    // The icon's scale; the metro panel's pulse changes it.
    float IconScale = 1.0f;
    // The station this mark stands for; when not set, the one on the mark's object or its parents.
    Engine::Ref<Game::World::Metro> Station;

    void SetMetroSprite(const std::shared_ptr<Engine::Sprite>& sprite);
    // The mark's own icon and its scale from IconScale, then the plain tint.
    void SetNormalSprite();
    void SetCurrent();
    void Select();
    void DisableSelected();
    // The icon's tint and scale.
    Engine::Color IconColor() const;
    void SetIconColor(const Engine::Color& color);
    void ApplyIconScale();
    // The tap on the icon: rides when the station is the chosen one already, else chooses it; then the metro
    // panel refreshes its selection. Nothing unless the hero is in the metro.
    void MarckOnClick();

    static void DeclareMessages(Engine::MessageTable& table);
    void Awake() override;

private:
    std::shared_ptr<Engine::Sprite> ownSprite_;
};

}  // namespace Game::UI
