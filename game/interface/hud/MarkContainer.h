#pragma once
// One screen mark: its view, the object it follows, the distance under which it hides, and the offset added
// to the object's position before projection.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace Game::GlobalComponent {

class UIMarkViewBase;
struct MarkDetails;

class MarkContainer {
public:
    Engine::Ref<UIMarkViewBase> mark;
    // The marked object, or none.
    Engine::Ref<Engine::Transform> target;
    float MinDistanceView = 3.0f;
    Engine::Vector3 offset;

    MarkContainer() = default;
    MarkContainer(UIMarkViewBase* view, Engine::Transform* markTarget, const MarkDetails& details);

    // The view takes the kind's icon, colour and scale; the record its hide distance and offset.
    void SetupMark(const MarkDetails& details);
    Engine::Transform* Target() const { return target.Get(); }
    void SetTarget(Engine::Transform* value) { target = value; }
    // Destroys the view's object.
    void FreeResources();
};

}  // namespace Game::GlobalComponent
