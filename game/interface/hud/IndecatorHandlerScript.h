#pragma once
// A screen indicator of the object it sits on: the on-screen image follows it while the camera sees it, the
// off-screen image waits at the screen's edge on its side otherwise; the optional text shows the metres from
// the target (the hero) to it.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Engine {
class Camera;
namespace UI {
class Text;
}
}  // namespace Engine

namespace Game::UI {

class IndecatorHandlerScript : public Engine::Behaviour {
    ENGINE_COMPONENT(IndecatorHandlerScript)
public:
    Engine::Ref<Engine::Transform> onScreenImage;
    Engine::Ref<Engine::Transform> offScreenImage;
    Engine::Ref<Engine::UI::Text> distanceText;
    Engine::Ref<Engine::Transform> target;
    // Shared by every indicator.
    static inline Engine::Ref<Engine::Camera> camera;

    // Binds both images (both shown until the next placement), the target and the distance text (or none). The
    // images are this indicator's own copies: those of an earlier binding, and these when it goes, are destroyed.
    void setIndicators(Engine::Transform* onScreen, Engine::Transform* offScreen, Engine::UI::Text* distance,
                       Engine::Camera* cam, Engine::Transform* targetTransform);

    void LateUpdate() override;
    // The images belong to this indicator: they go with it.
    void OnDisable() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Place(Engine::Transform* image, float x, float y) const;
    void DropImages(const Engine::Transform* keepOn, const Engine::Transform* keepOff);
};

}  // namespace Game::UI
