#pragma once
// A hit entity that hard impacts knock down into a pooled ragdoll and that death replaces by one. Only what the
// wake-up component reads of it exists so far (how long a dead one's ragdoll stays); the impacts, the swap and
// the death come with the city subsystem.
#include "game/hero/HitEntity.h"

namespace Vorbek::Entity {

class RagdollableHitEntity : public ::HitEntity {
    ENGINE_COMPONENT(RagdollableHitEntity)
public:
    bool Ragdollable = true;
    // Seconds a dead ragdoll stays before it goes back to its pool; 0 or less keeps it.
    float m_RagdollDestroyTime = 0.0f;

    float RagdollDestroyTime() const { return m_RagdollDestroyTime; }
};

}  // namespace Vorbek::Entity
