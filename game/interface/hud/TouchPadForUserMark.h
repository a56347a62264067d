#pragma once
// The map's touch rectangle: a press held still places the user mark where it went down; a release clicks
// the mark under the release point.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/EventInterfaces.h"

namespace Engine {
class RectTransform;
}

namespace Game::UI {

class MiniMap;

class TouchPadForUserMark : public Engine::Behaviour,
                            public Engine::EventSystems::IPointerDownHandler,
                            public Engine::EventSystems::IPointerUpHandler {
    ENGINE_COMPONENT(TouchPadForUserMark)
public:
    // Screen pixels a press may drift and still count as held still.
    static constexpr float DraggingTolerance = 10.0f;
    // Counted in steps of 0.01 a frame: 1 is about 100 frames.
    float TouchTime = 1.0f;
    Engine::Ref<Engine::RectTransform> MainRect;
    Engine::Ref<MiniMap> miniMap;
    bool touching = false;
    float touchTimer = 0.0f;
    Engine::Vector3 lastMarkPosition;
    Engine::Vector2 lastPointerPosition;
    // The screen size the rectangle's size is given for.
    Engine::Vector2 resolutionIdeal{1920.0f, 1080.0f};

    // World offset from the map camera of a screen position.
    Engine::Vector3 PointerOffset(const Engine::Vector2& screen) const;

    void OnPointerDown(Engine::EventSystems::PointerEventData& eventData) override;
    void OnPointerUp(Engine::EventSystems::PointerEventData& eventData) override;
    void Update() override;
};

}  // namespace Game::UI
