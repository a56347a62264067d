#pragma once
// A world object's mark on the map: a flat "MapIcon" sprite on layer 21 above the object, under the map's
// world rectangle where the map camera sees it, and, beyond the minimap's visible circle, an "ArrowIcon" on
// the circle's edge toward the object in its place. Marks can blink, grow with the full map's zoom, and be
// shown and hidden by their owners. A mark made before the map binds once a map exists.
#include "game/interface/hud/MiniMap.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <memory>

namespace Engine {
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Game::UI {


class MarkForMiniMap : public Engine::Behaviour {
    ENGINE_COMPONENT(MarkForMiniMap)
public:
    static constexpr int MMLayer = 21;
    static constexpr int MarkVisibleOffset = 13;
    static constexpr int ScaleCounterReduction = 8;

    std::shared_ptr<Engine::Sprite> IconImage;
    // Without it the mark has no arrow and no visibility check.
    std::shared_ptr<Engine::Sprite> ArrowImage;
    bool RotateArrow = true;
    // The arrow at any distance beyond the circle; off: only below NotFullMapVisibleRange.
    bool FullMapArrow = true;
    float NotFullMapVisibleRange = 0.0f;
    Engine::Color Color = Engine::Color::white;
    float IconScale = 20.0f;
    float ArrowScale = 90.0f;
    // Extra height above the world rectangle: higher marks cover lower ones.
    float SortLayer = 0.0f;
    Engine::Ref<Engine::GameObject> drawedIcon;
    Engine::Ref<Engine::GameObject> drawedArrow;
    bool blinkIcon = false;
    float blinkTime = 0.5f;
    bool isBlinkVisible = false;
    float lastBlinkTime = 0.0f;
    Engine::Ref<Engine::SpriteRenderer> drawedIconSprite;
    Engine::Ref<Engine::SpriteRenderer> drawedArrowSprite;
    bool drawing = false;
    float iconY = 0.0f;
    Engine::Ref<Engine::GameObject> target;
    Engine::Ref<Engine::Transform> parent;
    float visibleRange = 0.0f;
    Engine::Ref<MiniMap> miniMap;
    float fullMapScaleMultiplier = 1.0f;
    bool newFullMap = false;
    float fullMapScale = 1.0f;

    // Binds the mark to the map and draws the icon; without a map it stays unbound until one exists.
    void Init();
    bool IsBound() const { return miniMap.Get() != nullptr; }
    // Creates the icon once.
    virtual void DrawIcon();
    void DrawArrow(const Engine::Vector3& position, bool draw);
    // Owners call it every frame while the mark should show; it advances blinking.
    void ShowIcon();
    void HideIcon();
    void RotateIcon(const Engine::Vector3& eulerAngles);
    // A tap on the full map; nothing here.
    virtual void MarckOnClick() {}
    // One pass of the edge arrow's check (the routine runs it at the end of every frame).
    void CheckVisibilityPass();
    // The icon's scale for the map's state.
    float ScaleControll() const;
    float ScaleControll2() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

protected:
    Engine::Vector3 FlatPosition() const;

private:
    Engine::Routine CheckVisibility();
    void Tint(float alpha);
};

}  // namespace Game::UI
