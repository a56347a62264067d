/*
 * Walks the authored tree depth first and flattens it into one list of quests, while the parent
 * and child links are kept on the quests themselves. Rebuild checks the surroundings and handles
 * the root quests; QwestNodeBypass calls itself for the levels below. Both append a quest before
 * going into its children, which puts a parent ahead of its descendants.
 */
#include "game/quests/QwestMaker.h"

#include "game/quests/GameEventManager.h"
#include "game/quests/Qwest.h"
#include "game/quests/QwestNode.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Game::GlobalComponent::Qwest {

namespace {

std::shared_ptr<Qwest> Build(QwestNode& node) {
    std::shared_ptr<Qwest> qwest = node.ToPo();
    qwest->Name = node.gameObject()->name();
    return qwest;
}

}  // namespace

QwestMaker::Qwests QwestMaker::Rebuild() {
    Qwests out;
    if (!GetComponentInParent<GameEventManager>(true)) {
        Engine::Log::Error("GameEventManager not found");
        return out;
    }
    if (transform()->childCount() == 0) {
        Engine::Log::Error("QwestContainer not found");
        return out;
    }
    Engine::Transform* container = transform()->GetChild(0);
    for (int i = 0; i < container->childCount(); ++i) {
        Engine::GameObject* child = container->GetChild(i)->gameObject();
        auto* node = child->GetComponent<QwestNode>();
        if (!child->activeSelf() || !node) continue;
        std::shared_ptr<Qwest> qwest = Build(*node);
        // Taken before the move empties the pointer. It stays good while the list grows, because
        // the quest lives on the heap and only its shared_ptr moves.
        Qwest& parent = *qwest;
        out.push_back(std::move(qwest));
        QwestNodeBypass(*node, parent, out);
    }
    return out;
}

void QwestMaker::QwestNodeBypass(QwestNode& node, Qwest& parent, Qwests& out) {
    for (int i = 0; i < node.transform()->childCount(); ++i) {
        Engine::GameObject* child = node.transform()->GetChild(i)->gameObject();
        auto* childNode = child->GetComponent<QwestNode>();
        // A skipped child cuts off its whole subtree: active quest nodes below an inactive one are
        // not reached.
        if (!child->activeSelf() || !childNode) continue;
        std::shared_ptr<Qwest> qwest = Build(*childNode);
        parent.AddChild(*qwest);
        Qwest& self = *qwest;
        out.push_back(std::move(qwest));
        QwestNodeBypass(*childNode, self, out);
    }
}

}  // namespace Game::GlobalComponent::Qwest
