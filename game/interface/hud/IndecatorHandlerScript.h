#pragma once
// A screen indicator of the object it sits on: the on-screen image follows it while the camera sees it, the
// off-screen image waits at the screen's edge otherwise; the optional text shows the metres from the target (the
// hero) to it. Missions add one at run time with copies of their images; it goes (images too) as soon as its
// object is disabled, so an enemy back in its pool leaves nothing on screen.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Camera;
namespace UI {
class Image;
class Text;
}  // namespace UI
}  // namespace Engine

namespace Game::UI {

class IndecatorHandlerScript : public Engine::Behaviour {
    ENGINE_COMPONENT(IndecatorHandlerScript)
public:
    // Edge images stay this many pixels inside the screen.
    static constexpr float EdgeMargin = 10.0f;

    Engine::Ref<Engine::UI::Image> OnScreenSprite;
    Engine::Ref<Engine::UI::Image> OffScreenSprite;
    // Shared by every indicator: the last setIndicators or changeCC wins.
    static inline Engine::Ref<Engine::Camera> CCam;
    static inline Engine::Ref<Engine::Camera> CCBackup;
    Engine::Ref<Engine::UI::Text> DistanceText;
    Engine::Ref<Engine::Transform> target;
    Engine::Vector3 objectPoolPos;
    Engine::Vector3 screenCenter;
    int state = 0;
    bool checkIndicatorActivate = true;

    IndecatorHandlerScript();
    IndecatorHandlerScript(const IndecatorHandlerScript&) = default;

    // Binds both images (shown until the next placement), the shared camera, the target and the distance text
    // when one is given. The images are this indicator's own copies: those of an earlier binding are destroyed.
    void setIndicators(Engine::Transform* onScreen, Engine::Transform* offScreen, Engine::UI::Text* distance,
                       Engine::Camera* cam, Engine::Transform* targetTransform);
    void setIndicators(Engine::Transform* onScreen, Engine::Transform* offScreen, Engine::Camera* cam);

    // A car with its own camera: indicators project with it until resetCC.
    static void changeCC(Engine::Camera* cam);
    static void resetCC();

    void ActivateIndicators(bool on);
    void SetNaviagtiojnOff();
    void DestroySelf();

    void PlaceIndicators();
    void PlaceOffscreen(Engine::Vector3 screenPoint);

    static void DeclareMessages(Engine::MessageTable& table);
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void DropImages(const Engine::Transform* keepOn, const Engine::Transform* keepOff);
};

}  // namespace Game::UI
