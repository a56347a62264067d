/*
 * Casts one configured shape against the ground layers and stores the hit flag, height and time
 * that the getters report. The probe settings normalise themselves on first use and are then
 * reused.
 */
#include "game/city/ai/GroundSensor.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

#include <cmath>

namespace Vorbek::AI {

using Engine::Vector3;

void RayDetectingData::Recalculate() {
    m_Direction = Vector3::Normalize(m_Direction);
    // The sign must be read before fabs drops it: down with -2 becomes up with 2. Values changed
    // later are not normalised until IsCalculated is cleared or this runs again.
    if (m_Distance < 0.0f) m_Direction = -m_Direction;
    m_Distance = std::fabs(m_Distance);
    m_Ray = m_Direction * m_Distance;
    IsCalculated = true;
}

void SphereDetectingData::Recalculate() {
    m_Radius = std::fabs(m_Radius);
    IsCalculated = true;
}

void BoxDetectionData::Recalculate() {
    m_Extents = Vector3(std::fabs(m_Size.x), std::fabs(m_Size.y), std::fabs(m_Size.z));
    m_halfExtents = m_Extents * 0.5f;
    IsCalculated = true;
}

bool GroundSensor::IsGrounded() const { return enabled() ? m_isGrounded : true; }

float GroundSensor::Height() const { return enabled() ? m_height : transform()->position().y; }

// While grounded or disabled this is the current physics time, not the stored one.
float GroundSensor::LastGroundTime() const { return IsGrounded() ? Engine::Time::fixedTime() : m_lastGroundTime; }

void GroundSensor::DetectGround() {
    const Vector3 position = transform()->position();
    bool hit = false;
    switch (m_DetectingType) {
        case SensorDetecting::Ray:
        case SensorDetecting::NavMesh:
            hit = Engine::Physics::Raycast(position + m_RayData.Offset(), m_RayData.Direction(), hitInfo,
                                           m_RayData.Distance(), m_GroundLayer, m_QueryTriggerInteraction);
            break;
        case SensorDetecting::Sphere:
            hit = Engine::Physics::SphereCast(position, m_SphereData.Radius(), Vector3::down, hitInfo, 1.0f, m_GroundLayer,
                                              m_QueryTriggerInteraction);
            break;
        case SensorDetecting::Box:
            // Raised by the offset and cast down as far, the box ends centred on the object; with
            // the default size and no tilt its lower face reaches 0.05 below.
            hit = Engine::Physics::BoxCast(position + Vector3::up * m_BoxData.Offset(), m_BoxData.HalfExtents(), Vector3::down,
                                           hitInfo, transform()->rotation(), m_BoxData.Offset(), m_GroundLayer,
                                           m_QueryTriggerInteraction);
            break;
    }
    m_isGrounded = hit;
    // A miss gives 0, which can also be a real ground height, so only IsGrounded tells the two
    // apart.
    m_height = hit ? hitInfo.point().y : 0.0f;
    if (hit) m_lastGroundTime = Engine::Time::fixedTime();
}

}  // namespace Vorbek::AI
