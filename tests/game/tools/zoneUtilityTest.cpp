// Wiring a row of zones to their meshes, in the commands' order; the trigger markers and their colours.
#include "engine/core/Gizmos.h"
#include "engine/core/Inspector.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "game/missions/Mission_Zone.h"
#include "game/tools/zonemesh/debugTriggerLoc.h"
#include "game/tools/zonemesh/zoneUtility.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace Game::Tools {
namespace {

using Engine::Vector3;
using Engine::Testing::LogCapture;
using Game::Missions::Mission_Zone;

class zoneUtilityTest : public Engine::Testing::TestWorld {
protected:
    // Builds a row of zones and a row of meshes that match by index: mesh i belongs to zone i. In
    // each zone child 0 is the level handler and child 1 the trigger, and the tests reach them by
    // these indexes, so the order of creation matters.
    zoneUtility* Row(int count) {
        auto* u = CreateWith<zoneUtility>("ZoneUtility");
        Engine::GameObject* meshes = CreateObject("ZoneMeshes");
        Engine::GameObject* zones = CreateObject("Zones");
        // One triangle shared by all meshes. Its bounds run from -1 to 1 in x and z, so their
        // centre is the object's own origin and the middle of mesh i is simply its position, (100
        // i, 0, 50).
        auto cube = Engine::Mesh::Create();
        cube->SetVertices({{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}});
        cube->SetTriangles({0, 1, 2});
        cube->RecalculateBounds();
        for (int i = 0; i < count; ++i) {
            Engine::GameObject* mesh = CreateObject("mesh" + std::to_string(i), meshes);
            mesh->transform()->SetPosition({100.0f * static_cast<float>(i), 0, 50});
            mesh->AddComponent<Engine::MeshFilter>()->SetSharedMesh(cube);
            mesh->AddComponent<Engine::MeshRenderer>();
            Engine::GameObject* zone = CreateObject("zone" + std::to_string(i), zones);
            Engine::GameObject* handler = CreateObject("handler", zone);
            handler->AddComponent<Mission_Zone>();
            // Handler and deep object start away from their parents' origin, so that the later
            // reset to zero can be seen.
            handler->transform()->SetLocalPosition({3, 0, 3});
            Engine::GameObject* trigger = CreateObject("trigger", zone);
            CreateObject("deep", trigger)->transform()->SetLocalPosition({1, 1, 1});
        }
        u->zoneMeshesPar = meshes->transform();
        u->actualZonesPar = zones->transform();
        return u;
    }
    static Mission_Zone* Handler(zoneUtility* u, int i) {
        return u->actualZonesPar->GetChild(i)->GetChild(0)->GetComponent<Mission_Zone>();
    }
};

TEST_F(zoneUtilityTest, TheCommandsInTheirOrderWireEachZoneToItsMesh) {
    zoneUtility* u = Row(3);
    LogCapture log;
    // The zones are moved to the middle of their meshes first, because RUVO then takes the meshes
    // out of the common parent and puts each under its zone. In the other order there would be no
    // mesh left to read a position from.
    u->changePosToZoneMid();
    u->RUVO();
    EXPECT_TRUE(log.Contains("btn pressed!"));
    EXPECT_EQ(u->zoneMeshesPar->childCount(), 0);
    u->changePosToZoneMid();  // nothing left to read: the zones stay
    // Sets the first level number as text, the way it would be typed in the inspector. Zone i is
    // then named with 5 + i, while its key carries 4 + i, one less.
    Engine::Inspector::SetField(*u, "starterNo", "5");
    u->changeLevelHandNames();
    u->changeLocsToZero();
    u->DebugLocs();
    // Six commands have run by now for five of these lines, so do not read the number as one line
    // a command.
    EXPECT_EQ(log.Count("success!"), 5);
    for (int i = 0; i < 3; ++i) {
        Engine::Transform* zone = u->actualZonesPar->GetChild(i);
        EXPECT_EQ(zone->position(), Vector3(100.0f * static_cast<float>(i), 0, 50));
        Mission_Zone* h = Handler(u, i);
        EXPECT_EQ(h->gameObject()->name(), "LevelHandler " + std::to_string(5 + i));
        EXPECT_EQ(h->LevelUniqueKey, "LevelLocked" + std::to_string(4 + i));
        ASSERT_NE(h->currentLvlRenderer.Get(), nullptr);
        EXPECT_EQ(h->currentLvlRenderer->gameObject()->name(), "mesh" + std::to_string(i));
        // The mesh now hangs under its zone and stands at the same world position as before, so
        // the rewiring does not shift the level on screen.
        EXPECT_EQ(h->currentLvlRenderer->transform()->parent(), zone);
        EXPECT_EQ(h->currentLvlRenderer->transform()->position(), Vector3(100.0f * static_cast<float>(i), 0, 50));
        // Local placements reset two levels down.
        EXPECT_EQ(h->transform()->localPosition(), Vector3::zero);
        // This is the object two levels below the zone, placed at (1, 1, 1) when the row was
        // built.
        EXPECT_EQ(zone->GetChild(1)->GetChild(0)->localPosition(), Vector3::zero);
        auto* marker = zone->GetChild(1)->GetComponent<debugTriggerLoc>();
        ASSERT_NE(marker, nullptr);
        EXPECT_FLOAT_EQ(marker->range, 30);
    }
}

TEST_F(zoneUtilityTest, AZoneOutOfLayoutEndsTheCommandThereAndKeepsTheOnesBefore) {
    zoneUtility* u = Row(3);
    // Removes the component from the middle zone but leaves its object in place. It is destroyed
    // at once, so that the command already finds the gap.
    Engine::Object::DestroyImmediate(u->actualZonesPar->GetChild(1)->GetChild(0)->GetComponent<Mission_Zone>());
    EXPECT_THROW(u->changeLevelHandNames(), Engine::Error);
    // Zone 0 was finished before the error. It shows the default numbering, name from 1 and key
    // from 0, and zone 2 still has its key without a number, since the command did not get that
    // far.
    EXPECT_EQ(Handler(u, 0)->gameObject()->name(), "LevelHandler 1");
    EXPECT_EQ(Handler(u, 0)->LevelUniqueKey, "LevelLocked0");
    EXPECT_EQ(Handler(u, 2)->LevelUniqueKey, "LevelLocked");
}

TEST_F(zoneUtilityTest, AFreshTriggerMarkerReplacesAllOld) {
    Engine::GameObject* loc = CreateObject("loc");
    // The two old markers differ in colour and range, so keeping either would not be enough: what
    // remains must be one marker with the default yellow and 30.
    loc->AddComponent<debugTriggerLoc>(gizColor::Red, 5.0f);
    loc->AddComponent<debugTriggerLoc>();
    zoneUtility::makeSureTrigLoc(loc->transform());
    const auto markers = loc->GetComponents<debugTriggerLoc>();
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(markers[0]->color1, gizColor::Yellow);
    EXPECT_FLOAT_EQ(markers[0]->range, 30);
}

TEST_F(zoneUtilityTest, TheMarkerDrawsItsRangeInItsColourAndAnUnknownOneWhite) {
    auto* marker = CreateWith<debugTriggerLoc>("m");
    marker->transform()->SetPosition({1, 2, 3});
    // 9 is none of the named colours. It goes in through the inspector, where a stored number need
    // not match an enumerator, and the marker must still draw, in white.
    Engine::Inspector::SetField(*marker, "color1", "9");
    // Collects the shapes drawn in one pass. The scene holds a single marker, so there must be a
    // single shape.
    auto shapes = Engine::Gizmos::RunPass();
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0].kind, Engine::GizmoKind::WireSphere);
    EXPECT_FLOAT_EQ(shapes[0].radius, 30);
    EXPECT_EQ(shapes[0].color, Engine::Color(1, 1, 1, 1));
    marker->color1 = gizColor::Orange;
    EXPECT_EQ(Engine::Gizmos::RunPass()[0].color, Engine::Color(1, 0.46078432f, 0.00784314f, 1));
    // Leaves the orange set above for the default colour. getColor is static and can be checked
    // without another drawing pass.
    marker->defaultSetting();
    EXPECT_EQ(debugTriggerLoc::getColor(marker->color1), Engine::Color(1, 0.92156863f, 0.01568628f, 1));
}

}  // namespace
}  // namespace Game::Tools
