#pragma once
// A metro station's mark: a map mark whose icon carries a collider and a mark button, so the full map's tap
// ray picks the station, and a second tap on the chosen one rides there. The metro tints it as current,
// selected or plain; the station's icon on the metro panel, when it has one, follows the same tints.
#include "game/interface/hud/MarkForMiniMap.h"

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
class MetroMarkForMiniMap : public MarkForMiniMap {
    ENGINE_COMPONENT(MetroMarkForMiniMap)
public:
    static constexpr float ColliderScaleRate = 2.0f;
    static constexpr Engine::Color CurrentTint = Engine::Color(2.0f, 0.92156863f, 0.015686275f, 2.0f);
    static constexpr Engine::Color SelectedTint = Engine::Color(0.0f, 1.0f, 0.0f, 1.0f);
    static constexpr Engine::Color PlainTint = Engine::Color(1.0f, 1.0f, 1.0f, 1.0f);

    // The station this mark stands for; when not set, the one on the mark's object or its parents.
    Engine::Ref<Game::World::Metro> MainMetro;
    // The station's icon on the metro panel, if any.
    Engine::Ref<Engine::UI::Image> Icon;

    // The base icon, then a collider twice the sprite's size and a mark button on it.
    void DrawIcon() override;
    void SetMetroSprite(const std::shared_ptr<Engine::Sprite>& sprite);
    // The mark's own sprite back (whatever is passed), its scale from IconScale, then the plain tint.
    void SetNormalSprite();
    void SetCurrent();
    void Select();
    void DisableSelected();
    Engine::Color IconColor() const;
    void SetIconColor(const Engine::Color& color);
    // The panel icon's scale from IconScale (the map icon takes it every frame).
    void ApplyIconScale();
    // Nothing unless the hero is in the metro; then the chosen station rides, another becomes the choice, and
    // the metro panel refreshes its tints.
    void MarckOnClick() override;

    static void DeclareMessages(Engine::MessageTable& table);
    void Awake() override;

private:
    std::shared_ptr<Engine::Sprite> ownSprite_;
};

}  // namespace Game::UI
