#pragma once
// The designers' batch wiring of a row of mission zones to their ground meshes: meshes under their zones and
// their renderers handed to the handlers, zones moved to their meshes' middle, handlers numbered with their
// keys, local placements reset and trigger locations marked. Commands in order: changePosToZoneMid (while the
// meshes are still under zoneMeshesPar), RUVO, changeLevelHandNames, then changeLocsToZero and DebugLocs.
#include "engine/core/Behaviour.h"
#include "engine/core/Inspector.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace Game::Tools {

class zoneUtility : public Engine::Behaviour {
    ENGINE_COMPONENT(zoneUtility)
public:
    Engine::Ref<Engine::Transform> zoneMeshesPar;
    Engine::Ref<Engine::Transform> actualZonesPar;
    int starterNo = 1;

    void RUVO();
    void copyMeshAndSetRef();
    void changePosToZoneMid();
    void changeLevelHandNames();
    void changeLocsToZero();
    void DebugLocs();

    // The world centre of a transform's mesh renderer bounds.
    static Engine::Vector3 mid(Engine::Transform* t);
    static void makeAllChildZeroLoc(Engine::Transform* t);
    static void makeAllChildZeroLoc_onceAgain(Engine::Transform* t);
    static void makeSureTrigLoc(Engine::Transform* location);

    static void DeclareMessages(Engine::MessageTable& m);
    static void DeclareInspector(Engine::InspectorTable& t);
};

}  // namespace Game::Tools
