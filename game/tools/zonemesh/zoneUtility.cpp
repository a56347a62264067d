/*
 * Edits the scene hierarchy in place, pairing children of two parent transforms by index: mesh 0
 * belongs to zone 0, mesh 1 to zone 1. The commands look up their parents through Need and then
 * walk the children, while the helpers throw an Engine::Error where a child or component is
 * absent, so a command's body works with non-null pointers. Nothing is rolled back: an error at
 * zone 5 leaves zones 0 to 4 already changed.
 */
#include "game/tools/zonemesh/zoneUtility.h"

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "game/missions/Mission_Zone.h"
#include "game/tools/zonemesh/debugTriggerLoc.h"

#include <fmt/format.h>

#include <vector>

namespace Game::Tools {

namespace {

Engine::Transform* Need(const Engine::Ref<Engine::Transform>& t, const char* field) {
    if (!t.Get()) throw Engine::Error(fmt::format("zoneUtility: {} is not set", field));
    return t.Get();
}

// A zone's child, or an error naming the zone: the layout is the designers', and a hole in it ends the command.
Engine::Transform* ChildOf(Engine::Transform* zone, int index, const char* what) {
    // Indexes start at 0, so a zone with one child passes for index 0 and throws for index 1.
    if (zone->childCount() <= index)
        throw Engine::Error(fmt::format("zone \"{}\" has no {} (child {})", zone->gameObject()->name(), what, index));
    return zone->GetChild(index);
}

// The handler must be the zone's first child; moving another child in front of it breaks the
// commands that come through here.
Game::Missions::Mission_Zone* HandlerOf(Engine::Transform* zone) {
    auto* handler = ChildOf(zone, 0, "mission handler")->GetComponent<Game::Missions::Mission_Zone>();
    if (!handler) throw Engine::Error(fmt::format("the handler of zone \"{}\" has no Mission_Zone", zone->gameObject()->name()));
    return handler;
}

Engine::MeshRenderer* RendererOf(Engine::Transform* mesh) {
    auto* r = mesh->GetComponent<Engine::MeshRenderer>();
    if (!r) throw Engine::Error(fmt::format("the zone mesh \"{}\" has no mesh renderer", mesh->gameObject()->name()));
    return r;
}

// Surplus zones are fine, surplus meshes are not: with 3 zones, mesh 3 throws.
Engine::Transform* ZoneAt(Engine::Transform* zones, int i) {
    if (zones->childCount() <= i) throw Engine::Error(fmt::format("there is no zone {} for mesh {}", i, i));
    return zones->GetChild(i);
}

}  // namespace

void zoneUtility::RUVO() {
    Engine::Log::Info("btn pressed!");
    copyMeshAndSetRef();
}

void zoneUtility::copyMeshAndSetRef() {
    Engine::Transform* meshes = Need(zoneMeshesPar, "zoneMeshesPar");
    Engine::Transform* zones = Need(actualZonesPar, "actualZonesPar");
    std::vector<Engine::Transform*> list;
    // The children are copied out first because SetParent takes a mesh away from this parent.
    // Looping over the live children would shift the indexes and pair meshes with the wrong zones.
    for (int i = 0; i < meshes->childCount(); ++i) list.push_back(meshes->GetChild(i));
    for (std::size_t i = 0; i < list.size(); ++i) {
        Engine::Transform* zone = ZoneAt(zones, static_cast<int>(i));
        // Handler and renderer are both looked up before the mesh moves, so a zone or mesh that
        // fails the check stays as it was.
        Game::Missions::Mission_Zone* handler = HandlerOf(zone);
        Engine::MeshRenderer* renderer = RendererOf(list[i]);
        list[i]->SetParent(zone, true);
        handler->currentLvlSprite = nullptr;
        handler->currentLvlRenderer = renderer;
    }
}

void zoneUtility::changePosToZoneMid() {
    Engine::Transform* meshes = Need(zoneMeshesPar, "zoneMeshesPar");
    Engine::Transform* zones = Need(actualZonesPar, "actualZonesPar");
    for (int i = 0; i < meshes->childCount(); ++i) ZoneAt(zones, i)->SetPosition(mid(meshes->GetChild(i)));
    Engine::Log::Info("success!");
}

void zoneUtility::changeLevelHandNames() {
    Engine::Transform* zones = Need(actualZonesPar, "actualZonesPar");
    for (int i = 0; i < zones->childCount(); ++i) {
        Game::Missions::Mission_Zone* handler = HandlerOf(zones->GetChild(i));
        handler->gameObject()->SetName("LevelHandler " + std::to_string(i + starterNo));
        // The key's number runs one behind the name's: with starterNo 1, the first zone gets
        // "LevelHandler 1" and "LevelLocked0".
        handler->LevelUniqueKey = "LevelLocked" + std::to_string(i + starterNo - 1);
    }
    Engine::Log::Info("success!");
}

void zoneUtility::changeLocsToZero() {
    Engine::Transform* zones = Need(actualZonesPar, "actualZonesPar");
    for (int i = 0; i < zones->childCount(); ++i) makeAllChildZeroLoc(zones->GetChild(i));
    Engine::Log::Info("success!");
}

void zoneUtility::DebugLocs() {
    Engine::Transform* zones = Need(actualZonesPar, "actualZonesPar");
    for (int i = 0; i < zones->childCount(); ++i) makeSureTrigLoc(ChildOf(zones->GetChild(i), 1, "trigger location"));
    Engine::Log::Info("success!");
}

Engine::Vector3 zoneUtility::mid(Engine::Transform* t) {
    const Engine::Bounds b = RendererOf(t)->bounds();
    // Corners (0, 0, 0) and (10, 2, 4) give (5, 1, 2).
    return (b.min() + b.max()) / 2.0f;
}

// Resets two levels below the transform, children and grandchildren. The transform itself and
// anything deeper keep their local placement.
void zoneUtility::makeAllChildZeroLoc(Engine::Transform* t) {
    for (int i = 0; i < t->childCount(); ++i) {
        Engine::Transform* child = t->GetChild(i);
        child->SetLocalPosition(Engine::Vector3::zero);
        child->SetLocalEulerAngles(Engine::Vector3::zero);
        makeAllChildZeroLoc_onceAgain(child);
    }
}

void zoneUtility::makeAllChildZeroLoc_onceAgain(Engine::Transform* t) {
    for (int i = 0; i < t->childCount(); ++i) {
        t->GetChild(i)->SetLocalPosition(Engine::Vector3::zero);
        t->GetChild(i)->SetLocalEulerAngles(Engine::Vector3::zero);
    }
}

// Old markers are removed before one is added, so repeated runs leave a single marker. The removal
// has to be immediate, or the loop would keep finding the same component.
void zoneUtility::makeSureTrigLoc(Engine::Transform* location) {
    while (auto* old = location->GetComponent<debugTriggerLoc>()) Engine::Object::DestroyImmediate(old);
    location->gameObject()->AddComponent<debugTriggerLoc>(gizColor::Yellow, 30.0f);
}

void zoneUtility::DeclareMessages(Engine::MessageTable& m) {
    m.Add("RUVO", &zoneUtility::RUVO);
    m.Add("copyMeshAndSetRef", &zoneUtility::copyMeshAndSetRef);
    m.Add("changePosToZoneMid", &zoneUtility::changePosToZoneMid);
    m.Add("changeLevelHandNames", &zoneUtility::changeLevelHandNames);
    m.Add("changeLocsToZero", &zoneUtility::changeLocsToZero);
    m.Add("DebugLocs", &zoneUtility::DebugLocs);
}

void zoneUtility::DeclareInspector(Engine::InspectorTable& t) { t.Field("starterNo", &zoneUtility::starterNo); }

}  // namespace Game::Tools

using Game::Tools::zoneUtility;
ENGINE_INSPECTOR(zoneUtility)
