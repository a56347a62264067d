#pragma once
// Steering: a steering-wheel graphic that turns with the finger around its centre (up to
// ±maximumSteeringAngle) and turns back at wheelReleasedSpeed when let go. It writes no axis.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"

namespace Game::Character {

class Steering : public Engine::Behaviour {
    ENGINE_COMPONENT(Steering)
public:
    Engine::Ref<Engine::GameObject> UI_Element;
    float maximumSteeringAngle = 200.0f;
    float wheelReleasedSpeed = 200.0f;

    void Awake() override;
    void Update() override;

    // The element's event handlers (any event data other than a pointer's is a cast error).
    void PressEvent(Engine::EventSystems::BaseEventData* eventData);
    void DragEvent(Engine::EventSystems::BaseEventData* eventData);
    void ReleaseEvent(Engine::EventSystems::BaseEventData* eventData);
    // Adds (or reuses) the element's event trigger with pointer down, drag and up entries for the above.
    void InitEventsSystem();

    float GetAngle() const { return wheelAngle; }
    float GetClampedValue() const { return wheelAngle / maximumSteeringAngle; }
    bool held() const { return wheelBeingHeld; }

private:
    float AngleTo(const Engine::Vector2& pointer) const;

    Engine::Ref<Engine::RectTransform> rectT;
    Engine::Vector2 centerPoint;
    float wheelAngle = 0.0f;
    float wheelPrevAngle = 0.0f;
    bool wheelBeingHeld = false;
};

}  // namespace Game::Character
