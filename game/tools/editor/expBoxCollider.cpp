#include "game/tools/editor/expBoxCollider.h"

#include "game/tools/vehiclekit/QVK_Extensions.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"

namespace Game::Tools {

void expBoxCollider::OnValidate() {
    if (!copyCol) return;
    copyCol = false;
    copyColFunc(t1.Get(), t2.Get());
}

Engine::BoxCollider* expBoxCollider::copyColFunc(Engine::Transform* source, Engine::Transform* destination) {
    if (!source || !destination) return nullptr;
    auto* s = source->GetComponent<Engine::BoxCollider>();
    if (!s) return nullptr;
    auto* d = QVK_Extensions::getSetComponent<Engine::BoxCollider>(destination);
    d->SetIsTrigger(s->isTrigger());
    d->SetSize(QVK_Extensions::multiplyVector3(s->size(), QVK_Extensions::divideVector3(source->lossyScale(), destination->lossyScale())));
    // The centre is a point of the source's space: through the world into the destination's, so the copy stays
    // where the original is wherever the destination stands.
    d->SetCenter(destination->InverseTransformPoint(source->TransformPoint(s->center())));
    return d;
}

}  // namespace Game::Tools

using Game::Tools::expBoxCollider;
ENGINE_INSPECTOR(expBoxCollider)
