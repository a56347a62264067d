#pragma once
// A hit entity on a body part; the damage belongs to the entity that owns the part (as a rule the NPC's
// status). Only the owner link exists so far; the part's own damage rules come with the city subsystem.
#include "game/hero/HitEntity.h"

#include "engine/core/Ref.h"

class BodyPartDamageReciever : public HitEntity {
    ENGINE_COMPONENT(BodyPartDamageReciever)
public:
    Engine::Ref<HitEntity> RerouteEntity;
};
