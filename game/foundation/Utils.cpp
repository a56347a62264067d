/*
 * Copies the local pose of one hierarchy onto another, walking both trees depth first; a null on
 * either side ends that branch.
 */
#include "game/foundation/Utils.h"

#include "engine/core/GameObject.h"

namespace Game::GlobalComponent {

void Utils::CopyTransforms(const Engine::Transform* ethalon, Engine::Transform* subject) {
    if (!ethalon || !subject) return;
    subject->SetLocalPosition(ethalon->localPosition());
    subject->SetLocalRotation(ethalon->localRotation());
    subject->SetLocalScale(ethalon->localScale());
    for (int i = 0; i < ethalon->childCount(); ++i) {
        const Engine::Transform* child = ethalon->GetChild(i);
        const std::string& name = child->gameObject()->name();
        Engine::Transform* counterpart = nullptr;
        // The same index is tried first, which keeps siblings that share a name paired by
        // position; the search by name alone would match each of them to the first one.
        if (i < subject->childCount() && subject->GetChild(i)->gameObject()->name() == name) {
            counterpart = subject->GetChild(i);
        } else {
            for (Engine::Transform* candidate : subject->children()) {
                if (candidate->gameObject()->name() == name) {
                    counterpart = candidate;
                    break;
                }
            }
        }
        if (counterpart) CopyTransforms(child, counterpart);
    }
}

}  // namespace Game::GlobalComponent
