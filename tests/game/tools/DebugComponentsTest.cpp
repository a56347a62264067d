// The lifecycle loggers, the delayed recolouring, the bounds measure behind "RUVO" and the rectangle placer.
#include "game/tools/debug/DebugMeshBounds.h"
#include "game/tools/debug/SkinTest.h"
#include "game/tools/debug/debugEnableSource.h"
#include "game/tools/debug/exampleCheck.h"
#include "game/tools/debug/faltu_checkMatBlock.h"
#include "game/tools/debug/test2Dto3DPos.h"

#include "tests/support/TestWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Gizmos.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

using Engine::GameObject;
using Engine::Vector3;

namespace {

using debugEnableSourceTest = Engine::Testing::TestWorld;

// Adding the component to an active object already counts as enabling. Destroying an active object
// disables it first, which is why a second "disabled" line comes before "destroyed".
TEST_F(debugEnableSourceTest, LogsEnablingDisablingAndDestructionWithTheObjectsName) {
    Engine::Testing::LogCapture log;
    GameObject* object = CreateObject("Watched");
    object->AddComponent<Game::Tools::debugEnableSource>();
    object->SetActive(false);
    object->SetActive(true);
    // The immediate form is needed because the log is read straight afterwards, with no frame in
    // between for a deferred destruction.
    Engine::Object::DestroyImmediate(object);
    std::vector<std::string> lines;
    // Keeps the lines that carry this object's name and cuts away whatever the log puts before the
    // six equals signs, so the comparison does not depend on a prefix.
    for (const std::string& line : log.lines())
        if (line.find("=====Watched") != std::string::npos) lines.push_back(line.substr(line.find("======")));
    EXPECT_EQ(lines, (std::vector<std::string>{"======enabled=====Watched", "======disabled=====Watched",
                                               "======enabled=====Watched", "======disabled=====Watched",
                                               "======destroyed=====Watched"}));
}

using exampleCheckTest = Engine::Testing::TestWorld;

TEST_F(exampleCheckTest, LogsCreationEnablingAndStartInTheirOrder) {
    Engine::Testing::LogCapture log;
    // The capture has to exist before this call, since the Awake and OnEnable lines are written
    // while the object is being created. Start waits for the first frame, hence the Step.
    CreateWith<Game::Tools::exampleCheck>("Checked");
    Step();
    std::vector<std::string> lines;
    for (const std::string& line : log.lines())
        if (line.find("=====Checked") != std::string::npos) lines.push_back(line.substr(line.find("check ")));
    EXPECT_EQ(lines, (std::vector<std::string>{"check Awake=====Checked", "check OnEnable=====Checked",
                                               "check Start=====Checked"}));
}

using faltu_checkMatBlockTest = Engine::Testing::TestWorld;

// The two runs bracket the delay: at 4.9 s the colours are untouched, at 5.1 s they have changed.
// All the cubes start black so that a change can be told from the starting colour.
TEST_F(faltu_checkMatBlockTest, NoColourChangesInTheFirstFiveSecondsThenEachRendererGetsAnOpaqueOne) {
    std::vector<Engine::Renderer*> renderers;
    auto* recolour = CreateWith<Game::Tools::faltu_checkMatBlock>("Recolour");
    for (int i = 0; i < 3; ++i) {
        GameObject* cube = Engine::CreatePrimitive(Engine::PrimitiveType::Cube);
        auto* renderer = cube->GetComponent<Engine::MeshRenderer>();
        renderer->material()->SetColor(Engine::Color::black);
        renderers.push_back(renderer);
        recolour->rends.push_back(renderer);
    }
    recolour->rends.push_back(nullptr);  // a renderer gone since the editor set it
    RunFor(4.9);
    for (Engine::Renderer* renderer : renderers) EXPECT_EQ(renderer->material()->color(), Engine::Color::black);
    RunFor(0.2);
    for (Engine::Renderer* renderer : renderers) {
        EXPECT_NE(renderer->material()->color(), Engine::Color::black);
        EXPECT_EQ(renderer->material()->color().a, 1.0f);
    }
    // The null entry comes after the last real renderer in the list, and clr still holds that
    // renderer's colour, so an empty entry is passed over without a colour of its own.
    EXPECT_EQ(recolour->clr, renderers.back()->material()->color()) << "the last colour applied";
}

using DebugMeshBoundsTest = Engine::Testing::TestWorld;

// The cube has unit sides, so its measured size equals its scale. The span agrees: x runs from 2
// to 4, y from -1 to 3 and z from -2.25 to -1.75, which gives (2, 4, 0.5). The position drops out
// of both values.
TEST_F(DebugMeshBoundsTest, TheBuildCommandMeasuresSizeAndSpanAlike) {
    GameObject* cube = Engine::CreatePrimitive(Engine::PrimitiveType::Cube);
    cube->transform()->SetPosition({3, 1, -2});
    cube->transform()->SetLocalScale({2, 4, 0.5f});
    auto* bounds = cube->AddComponent<Game::Tools::DebugMeshBounds>();
    // The command is sent by name to the whole object, and the component finds the mesh renderer
    // on that object itself: the test has not set the mesh field.
    cube->SendMessage("RUVO", {}, true);
    EXPECT_EQ(bounds->mesh.Get(), cube->GetComponent<Engine::MeshRenderer>());
    EXPECT_EQ(bounds->size, Vector3(2, 4, 0.5f));
    EXPECT_EQ(bounds->diff, bounds->size);
}

// With no renderer to measure, the command leaves the size at zero and reports it once instead of
// failing.
TEST_F(DebugMeshBoundsTest, WithoutAMeshTheBuildCommandLogsOneLine) {
    auto* bounds = CreateWith<Game::Tools::DebugMeshBounds>("Empty");
    Engine::Testing::LogCapture log;
    bounds->gameObject()->SendMessage("RUVO", {}, true);
    EXPECT_EQ(log.Count("DebugMeshBounds"), 1);
    EXPECT_EQ(bounds->size, Vector3::zero);
}

TEST_F(DebugMeshBoundsTest, ItsGizmosMarkTheMinCornerBlueAndTheMaxXCornerRed) {
    GameObject* cube = Engine::CreatePrimitive(Engine::PrimitiveType::Cube);
    cube->transform()->SetPosition({3, 1, -2});
    cube->transform()->SetLocalScale({2, 4, 0.5f});
    auto* bounds = cube->AddComponent<Game::Tools::DebugMeshBounds>();
    bounds->pointSize = 0.25f;
    EXPECT_TRUE(Engine::Gizmos::RunPass(*cube).empty());  // no mesh measured yet: nothing drawn
    // Set by hand, without the build command, so the gizmos must take their corners from the
    // mesh's bounds and not from a size measured earlier.
    bounds->mesh = cube->GetComponent<Engine::MeshRenderer>();
    const auto shapes = Engine::Gizmos::RunPass(*cube);
    ASSERT_EQ(shapes.size(), 2u);
    // Half the size is (1, 2, 0.25), so the minimum corner is (3 - 1, 1 - 2, -2 - 0.25) = (2, -1,
    // -2.25). The red point changes x alone, to 3 + 1 = 4. Blue is expected first because the
    // shapes are compared in drawing order.
    const struct {
        Vector3 at;
        Engine::Color color;
    } expected[] = {{{2, -1, -2.25f}, Engine::Color::blue}, {{4, -1, -2.25f}, Engine::Color::red}};
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(shapes[i].kind, Engine::GizmoKind::Sphere);
        EXPECT_EQ(shapes[i].from, expected[i].at);
        EXPECT_FLOAT_EQ(shapes[i].radius, 0.25f);
        EXPECT_EQ(shapes[i].color, expected[i].color);
    }
    // The field is filled in by the drawing pass, so it holds the red point's position after
    // RunPass.
    EXPECT_EQ(bounds->maxX, Vector3(4, -1, -2.25f));
}

using test2Dto3DPosTest = Engine::Testing::TestWorld;

TEST_F(test2Dto3DPosTest, PutsEachObjectAtItsRectanglesCentreUpToTheShorterList) {
    Engine::RectTransform* rect = Engine::RectTransform::Create("Slot");
    rect->SetSizeDelta({100, 50});
    rect->SetPivot({0, 0});  // its local origin is its lower-left corner
    rect->transform()->SetPosition({10, 20, 0});
    auto* placer = CreateWith<Game::Tools::test2Dto3DPos>("Placer");
    // Two rectangles meet one model, so the pairing has to stop after the first pair. With the
    // pivot in the corner, the centre is (10 + 100 / 2, 20 + 50 / 2) = (60, 45).
    placer->objs2d = {rect, rect};
    GameObject* model = CreateObject("Model");
    placer->objs3d = {model->transform()};
    Step();
    EXPECT_EQ(model->transform()->position(), Vector3(60, 45, 0));
}

using SkinTestTest = Engine::Testing::TestWorld;

// The setup is done during creation, with no frame run before the checks. The naming covers
// indices 0 to 18 and joins "Hello" with the index; entry 19 exists but keeps empty strings.
TEST_F(SkinTestTest, WhenCreatedItSetsItsWindowsAndNamesAllButTheLastNode) {
    auto* skins = CreateWith<Game::Tools::SkinTest>("Skins");
    EXPECT_EQ(skins->rctWindow1, Engine::Rect(20, 20, 320, 400));
    EXPECT_EQ(skins->rctWindow4, Engine::Rect(360, 20, 320, 400));
    EXPECT_EQ(skins->testArray[0].itemName, "Hello0");
    EXPECT_EQ(skins->testArray[18].itemType, "node");
    EXPECT_EQ(skins->testArray[18].itemName, "Hello18");
    EXPECT_TRUE(skins->testArray[19].itemType.empty());
    EXPECT_TRUE(skins->testArray[19].itemName.empty());
    skins->DoMyWindow(0);  // outside a panel the controls do nothing
    EXPECT_FALSE(skins->blnToggleState);
}

}  // namespace
