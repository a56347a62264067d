#pragma once
// The first car body, a four-door sedan of about 4.5 m, laid out as the vehicle kit lays out its templates:
// under the root (which carries the body on "BigDynamic"):
//   "Body"     the drawn model (shell, cabin, roof, bumpers, lights, the "Taillights" group, the front doors
//              on hinge pivots "DoorLeft" and "DoorRight");
//   "Source"   the source box (a trigger the size of the whole car), at the model's bottom;
//   "Collider" the damage collider (a box round the shell, the cabin's hull on its child "Cabin"), at the
//              model's bottom;
//   "Points"   at local height -0.3, its markers at local height PointsOffset (on the ground): the entry and
//              exit points (EnterFromPositions 0 to 4), "TrafficDriver", "JumpOut", and "COM" at the bottom
//              plus ComOffset;
//   "Wheels"   the tires "Tire_FL", "Tire_FR", "Tire_RL", "Tire_RR" on "Tire", each with a wheel collider,
//              raised TireOffset above its wheel, holding the pivot "wPivot_1".."wPivot_4" that holds the
//              wheel; the front two steer.
// The root's origin is on the ground between the wheels, +Z forward.
//
// Other cars are the same layout with other measures and colours: a CarShape (the sedan's is the default).
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <array>
#include <vector>

namespace Engine {
class GameObject;
class WheelCollider;
}  // namespace Engine

namespace Content::Vehicles {

struct SedanParts {
    Engine::GameObject* root = nullptr;
    Engine::GameObject* body = nullptr;
    Engine::GameObject* source = nullptr;
    Engine::GameObject* collider = nullptr;
    Engine::GameObject* points = nullptr;
    Engine::GameObject* wheels = nullptr;
    std::array<Engine::GameObject*, 4> tires{};   // FL, FR, RL, RR
    std::array<Engine::GameObject*, 4> pivots{};  // wPivot_1..4
    std::vector<Engine::WheelCollider*> steeringWheels;  // the front two
    Engine::GameObject* doorLeft = nullptr;
    Engine::GameObject* doorRight = nullptr;
    Engine::GameObject* taillights = nullptr;
    Engine::GameObject* centerOfMass = nullptr;     // "COM"
    Engine::GameObject* trafficDriver = nullptr;
    std::array<Engine::GameObject*, 5> enterFrom{};  // left, right, forced exit, carjack, dead driver
    Engine::GameObject* jumpOut = nullptr;
    Engine::GameObject* lightBarBlue = nullptr;  // with CarShape::lightBar
    Engine::GameObject* lightBarRed = nullptr;
};

// The measures (metres) and colours of one car body on the sedan's layout.
struct CarShape {
    float shellBottom = 0.30f;
    Engine::Vector3 shellSize{1.80f, 0.56f, 4.40f};
    Engine::Vector3 cabinSize{1.56f, 0.46f, 2.40f};  // on the shell
    float cabinZ = -0.20f, cabinFront = 0.70f, cabinBack = 0.45f;
    float wheelX = 0.78f, wheelZ = 1.35f;
    float wheelRadius = 0.33f, wheelWidth = 0.22f;
    float tireOffset = 0.1065f;
    float mass = 1200.0f;
    Engine::Vector3 comOffset{0.0f, 0.45f, 0.1f};
    Engine::Color paint{0.72f, 0.12f, 0.10f, 1};
    Engine::Color glass{0.16f, 0.22f, 0.30f, 1};
    // A roof bar with a blue and a red light group ("LightBar/Blue", "LightBar/Red").
    bool lightBar = false;
};

class SedanModel {
public:
    static constexpr float TireOffset = 0.1065f;
    static constexpr float PointsHeight = -0.3f;
    static constexpr float PointsOffset = 0.3f;
    static constexpr Engine::Vector3 ComOffset{0.0f, 0.45f, 0.1f};
    static constexpr float WheelRadius = 0.33f;
    static constexpr float WheelWidth = 0.22f;
    static constexpr float Mass = 1200.0f;

    // Builds the sedan under (and on) root, which is named by the caller ("Sedan" for the template).
    static SedanParts Build(Engine::GameObject& root);
    // The same layout with other measures and colours.
    static SedanParts Build(Engine::GameObject& root, const CarShape& shape);
    // Only the drawn body ("Body" with its doors and lights) under parent: what a detailed model shows.
    static void BuildBody(SedanParts& car, const CarShape& shape, Engine::GameObject* parent);
    // Registers the template "Sedan".
    static void RegisterTemplate();
};

}  // namespace Content::Vehicles
