// Stacked meshes: the later ones of a stack listed, the first kept; the distance rule at its edge.
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "game/tools/zonemesh/RemoveDuplicateMeshes.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace Game::Tools {
namespace {

using Engine::Vector3;
using Engine::Testing::LogCapture;

// Checks a tool that collects the mesh filters under a parent, lists the ones that repeat a nearby
// earlier filter, and removes them. The steps build on each other: populate fills the array,
// RemoveDuplicates works out the list from it, and removeList deletes what is listed. Two filters
// count as duplicates when they share one mesh and lie less than one unit apart.
class RemoveDuplicateMeshesTest : public Engine::Testing::TestWorld {
protected:
    Engine::GameObject* Filter(Engine::GameObject* parent, const std::string& name, Vector3 at, std::shared_ptr<Engine::Mesh> mesh) {
        Engine::GameObject* go = CreateObject(name, parent);
        go->transform()->SetPosition(at);
        go->AddComponent<Engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
        return go;
    }
};

TEST_F(RemoveDuplicateMeshesTest, ThreeStackedCopiesListTheSecondAndThird) {
    auto mesh = Engine::Mesh::Create();
    auto other = Engine::Mesh::Create();
    Engine::GameObject* root = CreateObject("root");
    Filter(root, "a", {0, 0, 0}, mesh);
    Filter(root, "b", {0.5f, 0, 0}, mesh);
    // Lies 0.5 from "a" and about 0.71 from "b", so it is near both, yet it must be listed only
    // once.
    Filter(root, "c", {0, 0.5f, 0}, mesh);
    // Same place as "a" but another mesh, so closeness alone does not make a duplicate.
    Filter(root, "other", {0, 0, 0}, other);
    // Inactive and still collected: the array below counts five. At 5 units it is too far away to
    // be listed.
    Filter(root, "far", {5, 0, 0}, mesh)->SetActive(false);
    auto* tool = CreateWith<RemoveDuplicateMeshes>("tool");
    tool->parentTransform = root->transform();
    tool->populate();
    EXPECT_EQ(tool->meshesArr.size(), 5u);
    tool->RemoveDuplicates();
    ASSERT_EQ(tool->duplicatesList.size(), 2u);
    EXPECT_EQ(tool->duplicatesList[0]->gameObject()->name(), "b");
    EXPECT_EQ(tool->duplicatesList[1]->gameObject()->name(), "c");
    LogCapture log;
    tool->removeList();
    EXPECT_TRUE(log.Contains("0 items remaining"));
    // Five children less the two listed leaves "a", "other" and "far", with no frame stepped.
    EXPECT_EQ(root->transform()->childCount(), 3);
}

TEST_F(RemoveDuplicateMeshesTest, OneUnitApartIsNotADuplicateAndJustUnderIs) {
    auto* tool = CreateWith<RemoveDuplicateMeshes>("tool");
    struct Case {
        float apart;
        bool duplicate;
    };
    // The limit itself is already too far: 1.0 is kept and 0.99 is a duplicate.
    for (const Case& c : {Case{1.0f, false}, Case{0.99f, true}}) {
        LogCapture log;
        EXPECT_EQ(!tool->isTooFar({0, 0, 0}, {c.apart, 0, 0}), c.duplicate) << c.apart;
        // The call also stores the distance it measured in the component.
        EXPECT_FLOAT_EQ(tool->distance, c.apart);
        EXPECT_EQ(log.Contains("0.99"), c.duplicate);
    }
}

}  // namespace
}  // namespace Game::Tools
