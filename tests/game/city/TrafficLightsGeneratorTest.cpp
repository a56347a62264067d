// The traffic lights' editor tool: packs on the crossings by their number of roads, lights on markers with
// alternating directions placed by their anchor child, the container emptied on each run, and the lights' links
// to deleted objects dropped.
#include "game/city/traffic/TrafficLightsGenerator.h"

#include "game/city/traffic/Node.h"
#include "game/city/traffic/TrafficLight.h"

#include "tests/support/TestWorld.h"

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Engine::GameObject;
using Engine::Quaternion;
using Engine::Vector3;
using Game::Traffic::Node;
using Game::Traffic::TrafficLight;
using Game::Traffic::TrafficLightsGenerator;

namespace {

// The generator gets one template for crossings of three roads and one for larger ones. Their
// names turn up again in the names of the placed copies, so the tests can read from a name which
// was used.
class TrafficLightsGeneratorTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        generator = CreateObject("Generator")->AddComponent<TrafficLightsGenerator>();
        generator->TripleTrafficLights = Template("Triple");
        generator->FourthTrafficLights = Template("Fourth");
    }
    // An inactive template with a light on its root.
    GameObject* Template(const char* name) {
        GameObject* t = CreateObject(name);
        t->AddComponent<TrafficLight>();
        // An inactive template is no light of the scene itself, yet copies can still be made from
        // it.
        t->SetActive(false);
        return t;
    }
    Node* AddNode(GameObject* container, const char* name, int links, const Vector3& at) {
        GameObject* go = CreateObject(name, container);
        go->transform()->SetPosition(at);
        auto* node = go->AddComponent<Node>();
        // The links stay empty, because choosing a pack depends on how many there are and not on
        // where they lead.
        node->NodeLinks.resize(static_cast<std::size_t>(links));
        return node;
    }
    static std::vector<std::string> ChildNames(const GameObject* container) {
        std::vector<std::string> names;
        // Keeps the order of the children, so comparing the names also checks the order of
        // placing.
        for (const Engine::Transform* child : container->transform()->children()) names.push_back(child->name());
        return names;
    }
    TrafficLightsGenerator* generator = nullptr;
};

}  // namespace

TEST_F(TrafficLightsGeneratorTest, CrossingsOfThreeRoadsGetTheTriplePackAndOfFourOrMoreTheFourthOnly) {
    GameObject* nodes = CreateObject("Nodes");
    // Two roads are a bend and not a crossing, so this node must get nothing.
    AddNode(nodes, "Bend", 2, {0, 0, 0});
    AddNode(nodes, "Tee", 3, {10, 0, 0});
    AddNode(nodes, "Cross", 4, {0, 0, 10});
    AddNode(nodes, "Star", 5, {10, 0, 10});
    generator->VehicleNodesContainer = nodes;
    generator->GenerateTrafficLightsPacks();

    // Looked up by name because the generator makes the container itself. The next check makes
    // sure that it also remembers it.
    GameObject* container = GameObject::Find(TrafficLightsGenerator::TrafficLightsGameObjectName);
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(generator->trafficLightsContainer.Get(), container);
    // A copy is named after its node and its template. Star has five roads and appears once, so
    // larger crossings get the pack for four and no triple one besides.
    EXPECT_EQ(ChildNames(container), (std::vector<std::string>{"Tee_Triple(Clone)", "Cross_Fourth(Clone)", "Star_Fourth(Clone)"}));
    const Engine::Transform* tee = container->transform()->GetChild(0);
    EXPECT_TRUE(tee->position() == Vector3(10, 0, 0));
    // The pack takes the node's position but is not turned to fit its roads.
    EXPECT_TRUE(tee->rotation() == Quaternion::identity);

    // A second run replaces what the first made.
    generator->GenerateTrafficLightsPacks();
    EXPECT_EQ(GameObject::Find(TrafficLightsGenerator::TrafficLightsGameObjectName), container);
    // Three and not six: the container is kept and its old content is removed before the new packs
    // are placed.
    EXPECT_EQ(container->transform()->childCount(), 3);
}

TEST_F(TrafficLightsGeneratorTest, WithoutTheNodesContainerOrATemplateNothingIsPlacedAndTheRunSaysWhy) {
    // Caught by hand so that the text can be checked along with the type of the error.
    try {
        generator->GenerateTrafficLightsPacks();
        FAIL() << "raised";
    } catch (const Engine::Error& e) {
        EXPECT_STREQ(e.what(), "Vehicle nodes container not found!");
    }
    // The error comes before the container is made, so a failed run leaves nothing behind in the
    // scene.
    EXPECT_EQ(GameObject::Find(TrafficLightsGenerator::TrafficLightsGameObjectName), nullptr);

    GameObject* nodes = CreateObject("Nodes");
    AddNode(nodes, "Tee", 3, {0, 0, 0});
    AddNode(nodes, "Cross", 4, {0, 0, 10});
    generator->VehicleNodesContainer = nodes;
    // A missing template, unlike a missing container, does not end the run: the crossing that
    // needed it is skipped and the one with four roads is still served.
    generator->TripleTrafficLights = nullptr;
    generator->GenerateTrafficLightsPacks();
    EXPECT_EQ(ChildNames(generator->trafficLightsContainer.Get()), std::vector<std::string>{"Cross_Fourth(Clone)"});
}

TEST_F(TrafficLightsGeneratorTest, MarkersGetConfiguredLightsPlacedByTheirAnchorInAlternatingPhase) {
    // The light's anchor child sits 2 m ahead of its root, turned by 90 degrees.
    GameObject* prefab = Template("Configured");
    // The anchor deliberately bears the markers' own name. A search by name could take it for one
    // more marker, which the count of three below rules out.
    GameObject* anchor = CreateObject("Marker", prefab);
    anchor->transform()->SetLocalPosition({0, 0, 2});
    anchor->transform()->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    generator->ConfigurateWorkpiecePrefab = prefab;
    generator->WorkpieceName = "Marker";
    std::vector<GameObject*> markers;
    for (int i = 0; i < 3; ++i) {
        GameObject* marker = CreateObject("Marker");
        // Each marker has its own position and angle, so a light placed by position alone would
        // fail on its rotation.
        marker->transform()->SetPositionAndRotation({10.0f * i, 0, 5}, Quaternion::Euler(0, 30.0f * i, 0));
        markers.push_back(marker);
    }
    // The light is moved until its anchor coincides with the marker. For the first marker, at (0,
    // 0, 5) and unturned, the root has to turn by -90 degrees and stand at (2, 0, 5), which brings
    // the anchor, 2 m ahead of it, back to the marker.
    generator->GenerateTrafficLightsOnWorkpiece();

    GameObject* container = generator->trafficLightsContainer.Get();
    ASSERT_NE(container, nullptr);
    ASSERT_EQ(container->transform()->childCount(), 3) << "the placed lights' own anchors are not markers";
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        Engine::Transform* placed = container->transform()->GetChild(i);
        // Lights alternate in the order of the markers: the first and third start without
        // RedFirst, the second with it.
        EXPECT_EQ(placed->GetComponent<TrafficLight>()->RedFirst, i % 2 == 1);
        Engine::Transform* placedAnchor = placed->Find("Marker");
        ASSERT_NE(placedAnchor, nullptr);
        // The anchor has to end up as a direct child of its light, whatever the placing does with
        // it in between.
        EXPECT_EQ(placedAnchor->parent(), placed) << "the anchor back under its light";
        EXPECT_LT(Vector3::Distance(placedAnchor->position(), markers[i]->transform()->position()), 1e-4f);
        EXPECT_LT(Quaternion::Angle(placedAnchor->rotation(), markers[i]->transform()->rotation()), 0.01f);
        // Switching a used marker off is what keeps a later run from placing a second light on it.
        EXPECT_FALSE(markers[i]->activeSelf());
    }
    // The markers are off: a second run places nothing and empties the container.
    generator->GenerateTrafficLightsOnWorkpiece();
    // The old lights are cleared even when no marker is left, so running again without switching
    // the markers back on loses them.
    EXPECT_EQ(container->transform()->childCount(), 0);
}

TEST_F(TrafficLightsGeneratorTest, ClearingLinksDropsOnlyTheDeletedObjects) {
    GameObject* root = CreateObject("Light");
    // The light is inactive, so the clearing has to reach lights that are switched off too.
    root->SetActive(false);
    auto* light = root->AddComponent<TrafficLight>();
    GameObject* kept = CreateObject("Bulb", root);
    GameObject* gone = CreateObject("Barrier", root);
    light->LightAndObjects.push_back({TrafficLight::TrafficLightColor::Red, 20, {kept, gone, nullptr}});
    // Destroying the object does not shorten the light's list: its entry stays behind, pointing at
    // nothing alive.
    Engine::Object::DestroyImmediate(gone);
    // A static call, independent of any generator: it goes through the lights it finds, not those
    // of one container.
    TrafficLightsGenerator::ClearTrafficLightsLinks();
    // The entry that was null from the start is dropped along with the deleted one, and the live
    // bulb moves up or stays in first place.
    ASSERT_EQ(light->LightAndObjects[0].Objects.size(), 1u);
    EXPECT_EQ(light->LightAndObjects[0].Objects[0].Get(), kept);
}
