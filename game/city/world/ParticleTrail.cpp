#include "game/city/world/ParticleTrail.h"

void ParticleTrail::LateUpdate() {
    if (Engine::Transform* target = Target.Get()) transform()->SetPosition(target->position());
}
