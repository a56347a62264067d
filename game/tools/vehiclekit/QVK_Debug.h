#pragma once
// On a car model in the editor: measures wheelbase, wheel radius, width and length against typical cars whenever
// the model's scale changes during a gizmo pass, and repairs the wheels and the body's layer on command.
// Wheels are the kit's order FL, FR, RL, RR, so the right-hand ones are the odd indices.
#include "engine/core/Behaviour.h"
#include "engine/core/GizmoDrawer.h"
#include "engine/core/Inspector.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Renderer;
class WheelCollider;
}  // namespace Engine

namespace Game::Tools {

class QVK_Debug : public Engine::Behaviour, public Engine::GizmoDrawer {
    ENGINE_COMPONENT(QVK_Debug)
public:
    Engine::Vector3 locScale;
    float wheelBaseDist = 0.0f;
    float wheelRadius = 0.0f;
    float carLength = 0.0f;
    float carWidth = 0.0f;
    bool copiedWheelColliders = false;
    Engine::Ref<Engine::WheelCollider> WC;
    Engine::Vector2 avgCarLength_{3.048f, 6.4864f};
    Engine::Vector2 avgCarWidth{0.76f, 3.76f};
    Engine::Vector2 avgWheelRadius1{0.3f, 0.5f};
    float avgF_wbDist = 2.75f;
    float avgF_length = 4.48f;
    float avgF_width = 1.77f;
    float avgF_radius = 0.32777f;
    Engine::Ref<Engine::Transform> wheels;
    Engine::Ref<Engine::Transform> frontTire;
    Engine::Ref<Engine::Transform> rearTire;
    Engine::Ref<Engine::Renderer> dimRend;

    Engine::Vector2 avgWheelRadius() const { return avgWheelRadius1; }

    void OnDrawGizmos() override;
    void findWheels();
    void DebugWheelBase();
    void DebugCarDimensions();
    void copyWheelsCol();
    void OnValidate123();
    void changeBodyLayer(int layer);
    void changeBodyLayerCM();
    void replaceWheelsWithFirstOne();
    void rotateRightWheels();

    static void DeclareMessages(Engine::MessageTable& m);
    static void DeclareInspector(Engine::InspectorTable& t);
};

}  // namespace Game::Tools
