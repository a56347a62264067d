#pragma once
// BaseRaycaster: a component that finds what lies under a pointer for the event system (the interface's
// GraphicRaycaster is the one in use). Live raycasters register with the interface system.
#include "engine/core/Behaviour.h"
#include "engine/ui/EventData.h"

#include <vector>

namespace Engine {
class Camera;
}

namespace Engine::EventSystems {

class BaseRaycaster : public Behaviour {
    ENGINE_COMPONENT(BaseRaycaster)
public:
    // Appends what lies under eventData.position(), top-most first.
    virtual void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) {
        (void)eventData;
        (void)resultAppendList;
    }
    virtual Camera* eventCamera() const { return nullptr; }

protected:
    void OnEngineEnable() override;
    void OnEngineDisable() override;
};

}  // namespace Engine::EventSystems
