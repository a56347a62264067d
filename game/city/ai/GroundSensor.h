#pragma once
// Tells a graph NPC's mover whether the body stands on ground and at what height, from one probe each physics
// step: a ray, a sphere or a box cast down onto the ground layers.
#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/RaycastHit.h"

namespace Vorbek::AI {

enum class SensorDetecting { Ray = 0, Sphere = 1, Box = 2, NavMesh = 3 };

// A ray from the object plus the offset; a negative distance turns the direction round.
struct RayDetectingData {
    Engine::Vector3 m_Offset;
    Engine::Vector3 m_Direction{0, -1, 0};
    float m_Distance = 1.0f;
    Engine::Vector3 m_Ray;
    bool IsCalculated = false;

    const Engine::Vector3& Ray() {
        if (!IsCalculated) Recalculate();
        return m_Ray;
    }
    float Distance() {
        if (!IsCalculated) Recalculate();
        return m_Distance;
    }
    const Engine::Vector3& Direction() {
        if (!IsCalculated) Recalculate();
        return m_Direction;
    }
    const Engine::Vector3& Offset() const { return m_Offset; }
    void Recalculate();
};

struct SphereDetectingData {
    float m_Radius = 0.3f;
    bool IsCalculated = false;

    float Radius() {
        if (!IsCalculated) Recalculate();
        return m_Radius;
    }
    void Recalculate();
};

// A box centred m_Offset above the object, cast down as far.
struct BoxDetectionData {
    Engine::Vector3 m_Size{0.5f, 0.1f, 0.5f};
    float m_Offset = 0.5f;
    bool IsCalculated = false;
    Engine::Vector3 m_halfExtents;
    Engine::Vector3 m_Extents;

    const Engine::Vector3& HalfExtents() {
        if (!IsCalculated) Recalculate();
        return m_halfExtents;
    }
    const Engine::Vector3& Extents() {
        if (!IsCalculated) Recalculate();
        return m_Extents;
    }
    float Offset() const { return m_Offset; }
    void Recalculate();
};

class GroundSensor : public Engine::Behaviour {
    ENGINE_COMPONENT(GroundSensor)
public:
    SensorDetecting m_DetectingType = SensorDetecting::Ray;
    RayDetectingData m_RayData;
    BoxDetectionData m_BoxData;
    SphereDetectingData m_SphereData;
    Engine::LayerMask m_GroundLayer = 0;
    Engine::QueryTriggerInteraction m_QueryTriggerInteraction = Engine::QueryTriggerInteraction::UseGlobal;

    // While the sensor is disabled it reports ground at the object's own height.
    bool IsGrounded() const;
    float Height() const;
    Engine::LayerMask GroundLayer() const { return m_GroundLayer; }
    float LastGroundTime() const;
    void DetectGround();

    void OnEnable() override { DetectGround(); }
    void FixedUpdate() override { DetectGround(); }

private:
    bool m_isGrounded = false;
    float m_lastGroundTime = 0.0f;
    float m_height = 0.0f;
    Engine::RaycastHit hitInfo;
};

}  // namespace Vorbek::AI
