/*
 * Sets out a row of small tool setups: each helper creates a root object, adds one or more tool
 * components and fills their fields with objects it has just made. Word and SkinCrate also run
 * their tool while the scene is built; the other helpers only prepare theirs. No helper reads what
 * another one made, so they are tied together only by Build, which makes the light first and then
 * calls them in turn.
 */
#include "content/scenes/EditorToolsScene.h"

#include "content/scenes/SceneLighting.h"
#include "content/templates/editor/LetterTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/PrimitiveMeshes.h"
#include "game/city/traffic/Node.h"
#include "game/economy/GameItem.h"
#include "game/tools/editor/CircularFormation.h"
#include "game/tools/editor/Editor_AssignPrices.h"
#include "game/tools/editor/LinearFormation.h"
#include "game/tools/editor/RuvoNgScript.h"
#include "game/tools/editor/TrafficNodeClick.h"
#include "game/tools/editor/TrafficPointClick.h"
#include "game/tools/editor/WordCreater.h"
#include "game/tools/editor/MeshToSkin.h"
#include "game/tools/editor/expBoxCollider.h"

#include <string>

namespace Content::EditorToolsScene {

namespace {

using Engine::GameObject;
using Engine::Vector3;

// The scale and position are set after parenting because both are local to the parent.
GameObject* Post(GameObject* parent, const std::string& name, const Vector3& at) {
    GameObject* post = Engine::CreatePrimitive(Engine::PrimitiveType::Cube);
    post->SetName(name);
    post->transform()->SetParent(parent->transform(), false);
    post->transform()->SetLocalPosition(at);
    post->transform()->SetLocalScale({0.3f, 1.0f, 0.3f});
    return post;
}

// The letters go in from 'a' to 'z', so a letter's place in the list is its distance from 'a': 'a'
// is 0, 'c' is 2, 'z' is 25. RUVO comes last, once the letters, the text, the spacings and the
// parent for the letters are all set.
void Word() {
    GameObject* word = GameObject::Create("Word");
    word->transform()->SetPosition({0, 0, 10});
    auto* creater = word->AddComponent<Game::Tools::WordCreater>();
    for (char c = 'a'; c <= 'z'; ++c) creater->letterPrefabs.emplace_back(Engine::Templates::Get(Editor::LetterTemplates::Name(c)));
    creater->alphaString = "Ab c";
    creater->space = 0.5f;
    creater->regularSpace = 0.2f;
    creater->starter = GameObject::Create("Letters", word->transform())->transform();
    word->AddComponent<Game::Tools::RuvoNgScript>();
    // Built once by the designer, as the scene keeps it.
    creater->RUVO();
}

// The posts all start at their parent's own origin, on top of one another; spreading them out is
// left to the formation component. Both groups count from "Post0", so a post is only told apart by
// its parent.
void Formations() {
    GameObject* circle = GameObject::Create("Circle");
    circle->transform()->SetPosition({-8, 0, 0});
    auto* ring = circle->AddComponent<Game::Tools::CircularFormation>();
    ring->radius = 2.0f;
    for (int i = 0; i < 6; ++i) Post(circle, "Post" + std::to_string(i), Vector3::zero);
    GameObject* line = GameObject::Create("Line");
    line->transform()->SetPosition({8, 0, 0});
    auto* row = line->AddComponent<Game::Tools::LinearFormation>();
    row->offset = {0, 0, 1.5f};
    for (int i = 0; i < 4; ++i) Post(line, "Post" + std::to_string(i), Vector3::zero);
}

void Prices() {
    GameObject* prices = GameObject::Create("Prices");
    auto* table = prices->AddComponent<Game::Tools::Editor_AssignPrices>();
    GameObject* items = GameObject::Create("Items", prices->transform());
    for (int i = 0; i < 10; ++i) {
        // The object is named without a space and the shop entry with one: "Item3" carries "Item
        // 3".
        auto* item = GameObject::Create("Item" + std::to_string(i), items->transform())->AddComponent<Game::Items::GameItem>();
        item->ShopVariables.Name = "Item " + std::to_string(i);
    }
    // The table is handed the parent of the items, not a list, after all ten children have been
    // added.
    table->toApplyT = items->transform();
    table->onChildCountBasis = true;
}

// Source's box reaches from (1, 0, -6) to (3, 2, -2) in the world. Moved is turned a quarter and
// doubled, so the same centre and size written onto it would give a 4 by 4 by 8 box lying along
// world x; a copy that ignores the transforms therefore shows at once.
void Colliders() {
    GameObject* colliders = GameObject::Create("Colliders");
    auto* copier = colliders->AddComponent<Game::Tools::expBoxCollider>();
    GameObject* source = GameObject::Create("Source", colliders->transform());
    source->transform()->SetPosition({2, 0, -4});
    auto* box = source->AddComponent<Engine::BoxCollider>();
    box->SetCenter({0, 1, 0});
    box->SetSize({2, 2, 4});
    GameObject* moved = GameObject::Create("Moved", colliders->transform());
    moved->transform()->SetPosition({12, 0, 5});
    moved->transform()->SetEulerAngles({0, 90, 0});
    moved->transform()->SetLocalScale({2, 2, 2});
    copier->SetEnds(source->transform(), moved->transform());
}

// A static crate the mesh tool turns into a skinned one on its own bone.
void SkinCrate() {
    GameObject* crate = Engine::CreatePrimitive(Engine::PrimitiveType::Cube);
    crate->SetName("SkinCrate");
    crate->transform()->SetPosition({-8, 0.5f, -6});
    // OnValidate is called by hand so that the conversion is asked for during the build.
    crate->AddComponent<Game::Tools::MeshToSkin>()->OnValidate();
}

void Roads() {
    GameObject* roads = GameObject::Create("Roads");
    GameObject* nodes = GameObject::Create("VehicleNodes", roads->transform());
    std::vector<GameObject*> placed;
    for (int i = 0; i < 3; ++i) {
        GameObject* node = GameObject::Create("Node" + std::to_string(i), nodes->transform());
        // The nodes stand in a line at z -20, -30 and -40.
        node->transform()->SetPosition({0, 0, -20.0f - 10.0f * static_cast<float>(i)});
        node->AddComponent<Game::Traffic::Node>();
        placed.push_back(node);
    }
    auto* linker = GameObject::Create("Linker", roads->transform())->AddComponent<Game::Tools::TrafficNodeClick>();
    linker->sourceNode = placed[0]->GetComponent<Game::Traffic::Node>();
    linker->linkedNode = placed[1]->GetComponent<Game::Traffic::Node>();
    // Both flags are raised together with the two nodes, Node0 as the source and Node1 as the
    // linked one; Node2 is left out of the pair.
    linker->sourceNodeIsSet = linker->linkedNodeIsSet = true;
    auto* placer = GameObject::Create("Placer", roads->transform())->AddComponent<Game::Tools::TrafficPointClick>();
    for (GameObject* node : placed) placer->tmpArray.emplace_back(node);
    // The last of the three placed nodes, Node2.
    placer->CarsNode = placed.back();
}

}  // namespace

void Build() {
    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetRotation(Engine::Quaternion::Euler(50.0f, -30.0f, 0.0f));
    sun->AddComponent<Engine::Light>()->SetType(Engine::LightType::Directional);
    sun->AddComponent<SceneLighting>()->ambientLight = {0.45f, 0.45f, 0.5f, 1.0f};
    Word();
    Formations();
    Prices();
    Colliders();
    SkinCrate();
    Roads();
}

}  // namespace Content::EditorToolsScene
