// The map authoring tools: linking and unlinking road nodes, undoing placed nodes, and the capture camera fitted
// to the minimap's world rectangle with its snapshot name.
#include "game/interface/hud/WorldSpaceForMiniMap.h"
#include "game/tools/editor/SnapShotForMiniMap.h"
#include "game/tools/editor/TrafficNodeClick.h"
#include "game/tools/editor/TrafficPointClick.h"
#include "tests/support/TestWorld.h"

#include "engine/core/Application.h"
#include "engine/core/Error.h"
#include "engine/core/Inspector.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <regex>

namespace Game::Tools {
namespace {

using Engine::GameObject;
using Engine::Vector3;
using Game::Traffic::Node;

// Each editor tool is driven here as a user would drive it: a button press under its method name,
// or a direct call, after which the scene, the tool's fields and the captured log are read.
// MakeNode gives bare road nodes to link. The undo tests fill the placer's tmpArray by hand, so no
// node is placed by clicking. The snapshot tests build a camera with Capture and have it fitted to
// a world rectangle, or find out what happens when there is none.
class TrafficNodeClickTest : public Engine::Testing::TestWorld {
protected:
    Node* MakeNode(const std::string& name, GameObject* parent = nullptr) { return CreateObject(name, parent)->AddComponent<Node>(); }
};

TEST_F(TrafficNodeClickTest, LinkingNeedsBothNodesThenClearsTheSelection) {
    auto* linker = CreateWith<TrafficNodeClick>("Linker");
    Node* a = MakeNode("A");
    Node* b = MakeNode("B");
    linker->sourceNode = a;
    // linkedNode is still null, so this press must add nothing and must keep the chosen source;
    // the second press below uses that same source.
    Engine::Inspector::PressButton(*linker, "linkNodes");
    EXPECT_TRUE(a->NodeLinks.empty());
    EXPECT_EQ(linker->sourceNode.Get(), a);

    linker->linkedNode = b;
    // A width other than the default shows both halves of the move: 1.5 ends up on the stored
    // link, and newLink goes back to 0.
    linker->newLink.SpacerLineWidth = 1.5f;
    Engine::Testing::LogCapture log;
    Engine::Inspector::PressButton(*linker, "linkNodes");
    ASSERT_EQ(a->NodeLinks.size(), 1u);
    EXPECT_EQ(a->NodeLinks[0].Link.Get(), b);
    EXPECT_FLOAT_EQ(a->NodeLinks[0].SpacerLineWidth, 1.5f);
    EXPECT_TRUE(log.Contains("New link added in: A to: B"));
    EXPECT_EQ(linker->sourceNode.Get(), nullptr);
    EXPECT_EQ(linker->linkedNode.Get(), nullptr);
    EXPECT_FLOAT_EQ(linker->newLink.SpacerLineWidth, 0.0f);
}

TEST_F(TrafficNodeClickTest, DeletingTakesTheLastLinkOrOnlyLogs) {
    auto* linker = CreateWith<TrafficNodeClick>("Linker");
    Node* a = MakeNode("A");
    // The links are added in the order B, C, D. Taking one from the end leaves B and C, so index 1
    // must be C.
    for (const char* n : {"B", "C", "D"}) a->NodeLinks.emplace_back(MakeNode(n), 0.0f);
    linker->sourceNode = a;
    Engine::Testing::LogCapture log;
    Engine::Inspector::PressButton(*linker, "deleteLink");
    ASSERT_EQ(a->NodeLinks.size(), 2u);
    EXPECT_EQ(a->NodeLinks[1].Link->gameObject()->name(), "C");
    EXPECT_TRUE(log.Contains("Last link in: Awas been deleted."));
    Node* lonely = MakeNode("E");
    linker->sourceNode = lonely;
    linker->DeleteLink();
    EXPECT_TRUE(log.Contains("E don't have links."));
}

TEST_F(TrafficNodeClickTest, UndoingTwiceAfterThreeNodesLeavesTheFirstAsTheLastCarNode) {
    auto* placer = CreateWith<TrafficPointClick>("Placer");
    GameObject* vehicles = CreateObject("VehicleNodes");
    std::vector<GameObject*> placed;
    for (int i = 0; i < 3; ++i) {
        // Each object is both a child of the group and an entry in tmpArray. An undo has to shrink
        // the two together, which is why both counts are checked.
        placed.push_back(CreateObject("n" + std::to_string(i), vehicles));
        placed.back()->AddComponent<Node>();
        placer->tmpArray.emplace_back(placed.back());
    }
    // CarsNode starts at the newest node, n2. The first undo moves it to n1 and the second to n0,
    // so it never stays on a node that has been removed.
    placer->CarsNode = placed[2];
    placer->CtrlZ();
    Engine::Inspector::PressButton(*placer, "DeleteLastPoint");
    ASSERT_EQ(placer->tmpArray.size(), 1u);
    EXPECT_EQ(vehicles->transform()->childCount(), 1);
    EXPECT_EQ(placer->CarsNode.Get(), placed[0]);

    // Links of the last node are cleared; an empty list does nothing.
    placed[0]->GetComponent<Node>()->NodeLinks.emplace_back(nullptr, 0.0f);
    // The link's target is null, which is enough here: the list is emptied whatever its entries
    // point at.
    Engine::Inspector::PressButton(*placer, "ClearLastPoint");
    EXPECT_TRUE(placed[0]->GetComponent<Node>()->NodeLinks.empty());
    // The first call removes the one entry left; the second meets an empty list and must do
    // nothing.
    placer->CtrlZ();
    placer->CtrlZ();
    EXPECT_TRUE(placer->tmpArray.empty());
    EXPECT_EQ(TrafficPointClick::Instance(), placer);
}

TEST_F(TrafficNodeClickTest, AnUndoUnderThePedestrianNetSetsThePedestrianNode) {
    auto* placer = CreateWith<TrafficPointClick>("Placer");
    GameObject* walkers = CreateObject("PedestrianNodes");
    // The parent group decides which reference an undo sets. Under this one PedestrainNode moves
    // back to p0 and CarsNode stays null.
    for (int i = 0; i < 2; ++i) placer->tmpArray.emplace_back(CreateObject("p" + std::to_string(i), walkers));
    placer->CtrlZ();
    EXPECT_EQ(placer->PedestrainNode.Get(), placer->tmpArray[0].Get());
    EXPECT_EQ(placer->CarsNode.Get(), nullptr);
}

using TrafficPointClickInstanceTest = Engine::Testing::TestWorld;

TEST_F(TrafficPointClickInstanceTest, NoneInTheSceneLogsItsError) {
    Engine::Testing::LogCapture log;
    // No placer was created in this test, so a caller of Instance can't count on a non-null
    // result.
    EXPECT_EQ(TrafficPointClick::Instance(), nullptr);
    EXPECT_TRUE(log.Contains("TrafficManagerBCKP/TrafficPointClick", Engine::LogLevel::Error));
}

class SnapShotForMiniMapTest : public Engine::Testing::TestWorld {
protected:
    SnapShotForMiniMap* Capture() {
        GameObject* capture = CreateObject("MiniMapSnapshot");
        // The camera starts 30 to the side and 400 back. The fit drops the 30 and keeps the -400
        // as the local offset from the rectangle.
        capture->transform()->SetPosition({30, 0, -400});
        capture->AddComponent<Engine::Camera>()->SetOrthographic(true);
        return capture->AddComponent<SnapShotForMiniMap>();
    }
};

TEST_F(SnapShotForMiniMapTest, AWorldTwoThousandWideGivesAnOrthographicSizeOfAThousand) {
    Engine::RectTransform* world = Engine::RectTransform::Create("World");
    world->SetSizeDelta({2000.0f, 2000.0f});
    world->transform()->SetPosition({100, 0, 50});
    // This turn lays the rectangle flat, so its local z axis becomes the vertical one: a local
    // offset of -400 turns into 400 units of height.
    world->transform()->SetEulerAngles({90, 0, 0});
    world->gameObject()->AddComponent<MiniMap::WorldSpaceForMiniMap>();
    SnapShotForMiniMap* snap = Capture();
    // The orthographic size is half the rectangle's extent, 2000 / 2 = 1000. Pixel sizes are cut,
    // not rounded: 256.9 gives 256, where rounding would give 257.
    snap->CreateNewMinimapSnapshot({256.9f, 128.0f});
    EXPECT_FLOAT_EQ(snap->GetComponent<Engine::Camera>()->orthographicSize(), 1000.0f);
    EXPECT_EQ(snap->ResWidth, 256);
    EXPECT_EQ(snap->ResHeight, 128);
    EXPECT_EQ(snap->transform()->parent(), world->transform());
    EXPECT_EQ(snap->transform()->localPosition(), Vector3(0, 0, -400));
    // Over the rectangle's middle, looking down at it.
    const Vector3 at = snap->transform()->position();
    EXPECT_NEAR(at.x, 100.0f, 1e-3f);
    EXPECT_NEAR(at.z, 50.0f, 1e-3f);
    EXPECT_NEAR(std::abs(at.y), 400.0f, 1e-3f);
    EXPECT_NEAR(Vector3::Dot(snap->transform()->forward(), (world->transform()->position() - at).normalized()), 1.0f, 1e-4f);
}

TEST_F(SnapShotForMiniMapTest, WithoutAWorldRectangleItRaisesAndChangesNothing) {
    SnapShotForMiniMap* snap = Capture();
    try {
        snap->CreateNewMinimapSnapshot({512, 512});
        // Without this line a call that raised nothing would skip the catch block and go unnoticed
        // there.
        ADD_FAILURE() << "no error";
    } catch (const Engine::Error& e) {
        EXPECT_STREQ(e.what(), "Not find world space!");
    }
    // 1024 is the width the component started with. A 512 here would mean the size was stored
    // before the rectangle was looked up.
    EXPECT_EQ(snap->ResWidth, 1024);
    EXPECT_EQ(snap->transform()->parent(), nullptr);
}

TEST_F(SnapShotForMiniMapTest, TheSnapshotNameCarriesTheSceneSizeAndTime) {
    LoadScene("GamePlay", [] {});
    Engine::Application::SetDataPath("/data/Assets");
    std::string bare;
    const std::string path = SnapShotForMiniMap::SnapshotName(1024, 1024, &bare);
    // The data path is a static setting that outlives this test, so it is set back before the
    // results are checked.
    Engine::Application::SetDataPath("Assets");
    // regex_match needs the whole name to fit, not just a part. The time is written with dashes,
    // as a colon isn't allowed in a Windows file name.
    EXPECT_TRUE(std::regex_match(bare, std::regex(R"(MapSnapshot_GamePlay_1024x1024_\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d)"))) << bare;
    EXPECT_EQ(path, "/data/Assets/Prefabs/Managers/MiniMap/Resources/" + bare + ".png");
}

}  // namespace
}  // namespace Game::Tools
