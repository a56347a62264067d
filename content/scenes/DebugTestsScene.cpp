/*
 * Sets up one stage on which a set of small test components can be watched side by side. It lays
 * out light, floor and camera, then the probes that need objects in the world, then those on a
 * canvas, and last a few that need only an empty object. Each probe gets its references here in
 * code, and the builders pass nothing to one another. One object is left switched off at the end.
 */
#include "content/scenes/DebugTestsScene.h"

#include "content/ProjectSettings.h"
#include "content/scenes/SceneLighting.h"

#include "game/tools/debug/CountClicks.h"
#include "game/tools/debug/DPSMeter.h"
#include "game/tools/debug/DebugMeshBounds.h"
#include "game/tools/debug/LightPolesSynching.h"
#include "game/tools/debug/MyTestScriptQuorlin.h"
#include "game/tools/debug/SkinTest.h"
#include "game/tools/debug/TesterC.h"
#include "game/tools/debug/TestButtonScript.h"
#include "game/tools/debug/TestUI.h"
#include "game/tools/debug/debugEnableSource.h"
#include "game/tools/debug/exampleCheck.h"
#include "game/tools/debug/faltu_checkMatBlock.h"
#include "game/tools/debug/test2Dto3DPos.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <array>

namespace Content {

namespace {

using Engine::GameObject;
using Engine::Vector3;

// Places a coloured primitive at its natural size and leaves its collider on; callers that need
// another size scale it afterwards.
GameObject* Box(const char* name, Engine::PrimitiveType type, const Vector3& at, const Engine::Color& color) {
    GameObject* box = Engine::CreatePrimitive(type);
    box->SetName(name);
    box->transform()->SetPosition(at);
    if (auto* renderer = box->GetComponent<Engine::MeshRenderer>()) renderer->material()->SetColor(color);
    return box;
}

void BuildStage() {
    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetRotation(Engine::Quaternion::Euler(50.0f, -30.0f, 0.0f));
    auto* light = sun->AddComponent<Engine::Light>();
    light->SetType(Engine::LightType::Directional);
    auto* lighting = sun->AddComponent<SceneLighting>();
    lighting->ambientLight = {0.42f, 0.42f, 0.46f, 1.0f};

    // Centred at -0.5 and 1 thick, the floor has its upper face at height 0, so a cube of size 1
    // placed at 0.5 stands right on it.
    GameObject* floor = Box("Floor", Engine::PrimitiveType::Cube, {0, -0.5f, 0}, {0.32f, 0.34f, 0.38f, 1.0f});
    floor->transform()->SetLocalScale({30, 1, 30});
    floor->SetLayer(ProjectSettings::Layer("Terrain"));

    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform()->SetPosition({0, 5, -11});
    // Looking 20 degrees down from a height of 5, the view's centre meets the floor about 5 / tan
    // 20 = 13.7 ahead, near z = 2.7, among the probes.
    camera->transform()->SetRotation(Engine::Quaternion::Euler(20.0f, 0.0f, 0.0f));
    auto* view = camera->AddComponent<Engine::Camera>();
    view->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    view->SetBackgroundColor({0.15f, 0.17f, 0.22f, 1.0f});
}

void BuildWorldProbes() {
    GameObject* watched = Box("Watched", Engine::PrimitiveType::Cube, {-5, 0.5f, 0}, {0.9f, 0.9f, 0.9f, 1.0f});
    watched->AddComponent<Game::Tools::debugEnableSource>();
    watched->AddComponent<Game::Tools::exampleCheck>();

    GameObject* row = GameObject::Create("Recolour");
    auto* recolour = row->AddComponent<Game::Tools::faltu_checkMatBlock>();
    for (int i = 0; i < 4; ++i) {
        // The cubes stand at x = -1.5, -0.3, 0.9 and 2.1; being 1 wide, they leave gaps of 0.2.
        GameObject* cube = Box("RecolourCube", Engine::PrimitiveType::Cube, {-1.5f + 1.2f * static_cast<float>(i), 0.5f, 2},
                               {0.5f, 0.5f, 0.5f, 1.0f});
        recolour->rends.push_back(cube->GetComponent<Engine::MeshRenderer>());
    }

    GameObject* measured = Box("Measured", Engine::PrimitiveType::Cube, {5, 1, 0}, {0.35f, 0.55f, 0.85f, 1.0f});
    // Scaled before the component is added and RUVO is sent, so the size is final by the time it
    // is measured.
    measured->transform()->SetLocalScale({1.5f, 2, 1});
    measured->AddComponent<Game::Tools::DebugMeshBounds>();
    // The editor's build command measured it.
    measured->SendMessage("RUVO");

    // A board of three rectangles in the world (1 unit a centimetre) and the spheres placed on their centres.
    GameObject* board = GameObject::Create("Board");
    board->transform()->SetPosition({-3, 2.5f, 5});
    board->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
    auto* placer = board->AddComponent<Game::Tools::test2Dto3DPos>();
    for (int i = 0; i < 3; ++i) {
        Engine::RectTransform* slot = Engine::RectTransform::Create("Slot", board->transform());
        // With the pivot in the lower left corner, a slot's position is not its centre, which
        // makes the placing a real test. The first slot's centre is at (50, 25) on the board;
        // scaled by 0.01 and moved with the board, that is (-2.5, 2.75, 5) in the world. The next
        // two lie 2 units further along x each.
        slot->SetPivot({0, 0});
        slot->SetSizeDelta({100, 50});
        slot->transform()->SetLocalPosition({200.0f * static_cast<float>(i), 0, 0});
        placer->objs2d.push_back(slot);
        GameObject* sphere = Box("Placed", Engine::PrimitiveType::Sphere, {0, 0, 0}, {0.95f, 0.75f, 0.2f, 1.0f});
        sphere->transform()->SetLocalScale({0.4f, 0.4f, 0.4f});
        // Added in the same pass as the slot, so a sphere and its slot share an index in the two
        // lists.
        placer->objs3d.push_back(sphere->transform());
    }

    GameObject* dummy = Box("DPSDummy", Engine::PrimitiveType::Capsule, {2, 1, -2}, {0.8f, 0.3f, 0.3f, 1.0f});
    dummy->SetLayer(ProjectSettings::Layer("Character"));
    dummy->AddComponent<Game::Tools::DPSMeter>();
}

void BuildInterfaceProbes() {
    using Engine::UI::DefaultControls;
    GameObject::Create("Probes")->AddComponent<Game::Tools::CountClicks>();
    DefaultControls::CreateEventSystem();
    GameObject* canvas = DefaultControls::CreateCanvas("DebugTestsCanvas");

    GameObject* spinner = DefaultControls::CreateImage(DefaultControls::StandardResources(), canvas->transform());
    spinner->SetName("Spinner");
    auto* spin = spinner->GetComponent<Engine::RectTransform>();
    // Both anchors on the top left corner make the size delta the real size, 60 by 60, and count
    // the offsets from that corner: right is positive, down is negative.
    spin->SetAnchorMin({0, 1});
    spin->SetAnchorMax({0, 1});
    spin->SetAnchoredPosition({80, -80});
    spin->SetSizeDelta({60, 60});
    spinner->GetComponent<Engine::UI::Image>()->SetColor({0.3f, 0.8f, 0.5f, 1.0f});
    auto* ui = canvas->AddComponent<Game::Tools::TestUI>();
    ui->UIObject = spin;
    ui->rotate = true;

    GameObject* button = DefaultControls::CreateButton(DefaultControls::StandardResources(), canvas->transform(), "Press");
    auto* rect = button->GetComponent<Engine::RectTransform>();
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({0, 1});
    rect->SetAnchoredPosition({200, -80});
    auto* tester = button->AddComponent<Game::Tools::TestButtonScript>();
    // The component sits on the button itself and is given that same button's image.
    tester->transparentImages.push_back(button->GetComponent<Engine::UI::Image>());
    // Bound by the method's name as text, so a renamed btnFunc must be renamed here as well.
    button->GetComponent<Engine::UI::Button>()->onClick().AddBinding(tester, "btnFunc");
}

}  // namespace

void BuildDebugTestsScene() {
    BuildStage();
    BuildWorldProbes();
    BuildInterfaceProbes();
    GameObject::Create("TimingTest")->AddComponent<Game::Tools::LightPolesSynching>();
    GameObject* skins = GameObject::Create("SkinTest");
    skins->AddComponent<Game::Tools::SkinTest>();
    skins->AddComponent<Game::Tools::MyTestScriptQuorlin>();
    // Switched off: it throws on purpose (an error line every 61 frames); a developer switches it on.
    GameObject* thrower = GameObject::Create("ExceptionThrower");
    thrower->AddComponent<Game::Tools::TesterC>();
    thrower->SetActive(false);
}

}  // namespace Content
