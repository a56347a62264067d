/*
 * Turns presses, drags and releases on a UI element into a wheel angle and draws that angle as the
 * element's rotation. A press records the centre and a starting angle, each drag adds the change
 * since the previous event, and Update unwinds the wheel once it is let go. The centre is taken
 * only on a press, so a drag relies on the press before it.
 */
#include "game/camera/Steering.h"

#include "game/foundation/KessaErrors.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransformUtility.h"

#include <cmath>
#include <limits>

namespace Game::Character {

using Engine::EventSystems::BaseEventData;
using Engine::EventSystems::PointerEventData;

namespace {

// Throws for null as well as for other event types, since dynamic_cast yields null for both.
PointerEventData& AsPointer(BaseEventData* data) {
    auto* pointer = dynamic_cast<PointerEventData*>(data);
    if (!pointer) throw Game::GlobalComponent::InvalidCastError("Steering needs pointer event data");
    return *pointer;
}

}  // namespace

void Steering::Awake() {
    if (Engine::GameObject* element = UI_Element.Get()) rectT = element->GetComponent<Engine::RectTransform>();
}

// The angle is measured from straight up and has no sign, so DragEvent must work out the direction
// of turn. A pointer on the centre has no direction and gives 0.
float Steering::AngleTo(const Engine::Vector2& pointer) const {
    const Engine::Vector2 d = pointer - centerPoint;
    if (d.magnitude() * Engine::Vector2(0, 1).magnitude() < 1e-15f) return 0.0f;
    return Engine::Vector2::Angle(Engine::Vector2(0, 1), d);
}

void Steering::PressEvent(BaseEventData* eventData) {
    PointerEventData& pointer = AsPointer(eventData);
    wheelBeingHeld = true;
    if (Engine::RectTransform* r = rectT.Get())
        centerPoint = Engine::RectTransformUtility::WorldToScreenPoint(pointer.pressEventCamera(), r->position());
    wheelPrevAngle = AngleTo(pointer.position());
}

void Steering::DragEvent(BaseEventData* eventData) {
    PointerEventData& pointer = AsPointer(eventData);
    const Engine::Vector2 p = pointer.position();
    const float a = AngleTo(p);
    // Close to the centre a tiny move swings the angle widely, so the wheel holds still there
    // while wheelPrevAngle keeps following, which avoids a jump on the way out.
    if (Engine::Vector2::Distance(p, centerPoint) > 20.0f) {
        // Right of the centre a growing angle turns the wheel up, left of it down: going from 30
        // to 50 adds 20 on the right and takes off 20 on the left.
        if (p.x > centerPoint.x) wheelAngle += a - wheelPrevAngle;
        else wheelAngle -= a - wheelPrevAngle;
    }
    wheelAngle = Engine::Mathf::Clamp(wheelAngle, -maximumSteeringAngle, maximumSteeringAngle);
    wheelPrevAngle = a;
}

void Steering::ReleaseEvent(BaseEventData* eventData) {
    // The release position counts as one last drag.
    DragEvent(eventData);
    wheelBeingHeld = false;
}

void Steering::Update() {
    // The tolerance shrinks with the angle, so the wheel keeps unwinding until it is practically
    // at zero.
    const float tolerance = std::fmax(1e-6f * std::fabs(wheelAngle), 8.0f * std::numeric_limits<float>::denorm_min());
    if (!wheelBeingHeld && std::fabs(wheelAngle) > tolerance) {
        const float step = wheelReleasedSpeed * Engine::Time::deltaTime();
        // A step longer than the angle left lands on zero instead of swinging past it: 3 degrees
        // left with a step of 4 gives 0.
        if (std::fabs(step) > std::fabs(wheelAngle)) wheelAngle = 0.0f;
        else wheelAngle += wheelAngle > 0.0f ? -step : step;
    }
    if (Engine::RectTransform* r = rectT.Get()) r->SetLocalEulerAngles({0.0f, 0.0f, -wheelAngle});
}

void Steering::InitEventsSystem() {
    Engine::GameObject* element = UI_Element.Get();
    if (!element) return;
    auto* trigger = element->GetComponent<Engine::EventSystems::EventTrigger>();
    if (!trigger) trigger = element->AddComponent<Engine::EventSystems::EventTrigger>();
    using Engine::EventSystems::EventTriggerType;
    trigger->AddEntry(EventTriggerType::PointerDown).AddListener({this, &Steering::PressEvent});
    trigger->AddEntry(EventTriggerType::Drag).AddListener({this, &Steering::DragEvent});
    trigger->AddEntry(EventTriggerType::PointerUp).AddListener({this, &Steering::ReleaseEvent});
}

}  // namespace Game::Character
