/*
 * Caches the scene's track and edits the tail of its node chain. An undo destroys the last object,
 * drops its entry and may move raceNode back.
 */
#include "game/missions/RaceTrackPointClick.h"

#include "game/city/traffic/Node.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Game::Missions {

RaceTrackPointClick* RaceTrackPointClick::Instance() {
    if (!instance.Get()) {
        instance = Engine::Object::FindObjectOfType<RaceTrackPointClick>();
        if (!instance.Get()) Engine::Log::Error("RaceTrackPointClick отсутствует на сцене");
    }
    return instance.Get();
}

void RaceTrackPointClick::CtrlZ() {
    if (raceNodesList.empty()) return;
    // An object that is already gone is skipped, but its list entry is still removed below.
    if (Engine::GameObject* last = raceNodesList.back().Get()) Engine::Object::DestroyImmediate(last);
    raceNodesList.pop_back();
    if (raceNodesList.empty()) return;
    Engine::GameObject* end = raceNodesList.back().Get();
    const Engine::Transform* parent = end ? end->transform()->parent() : nullptr;
    // The new tail becomes the attachment point only if its direct parent bears this name.
    if (parent && parent->name() == "RaceNodes") raceNode = end;
}

void RaceTrackPointClick::ClearLastLinks() {
    if (raceNodesList.empty() || !raceNodesList.back()) return;
    if (auto* node = raceNodesList.back()->GetComponent<Game::Traffic::Node>()) node->NodeLinks.clear();
}

}  // namespace Game::Missions
