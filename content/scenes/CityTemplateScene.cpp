/*
 * Builds a small city block in code and gives the scene loader two steps: first all the objects,
 * then the navigation data made from them. The builders run in a fixed order and share a World,
 * where earlier ones leave the player, camera and canvas that later ones read. Car and helicopter
 * bodies are registered as templates before that, because the manager and the pursuit fetch them
 * by name. Several components are added to an inactive object, given their references and only
 * then switched on. CityTemplateStart receives the pursuit and the poolers during the build and
 * sets them going in Start.
 */
#include "content/scenes/CityTemplateScene.h"

#include "content/ProjectSettings.h"
#include "content/audio/SoundLibrary.h"
#include "content/scenes/SceneLighting.h"

#include "game/city/world/ZudoroController.h"
#include "game/tools/citytemplate/BuoyBomb.h"
#include "game/tools/citytemplate/Busted.h"
#include "game/tools/citytemplate/CameraDistIcon.h"
#include "game/tools/citytemplate/CityPachController.h"
#include "game/tools/citytemplate/DeadPlayerAnimator.h"
#include "game/tools/citytemplate/FPSDisplay.h"
#include "game/tools/citytemplate/GuidanceIcon.h"
#include "game/tools/citytemplate/MPoliceController.h"
#include "game/tools/citytemplate/MPooler.h"
#include "game/tools/citytemplate/MissionPoliceCar.h"
#include "game/tools/citytemplate/PathGuider.h"
#include "game/tools/citytemplate/PlayerEarning.h"
#include "game/tools/citytemplate/PoliceRadio.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/GeneratedTextures.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace Content {

using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;
using Engine::UI::DefaultControls;

// BuildPursuit and BuildGuidance fill these references while the scene is built. An empty one is
// skipped, so a missing pursuit does not stop the vehicles and a missing pooler does not stop the
// next.
void CityTemplateStart::Start() {
    if (pursuit) pursuit->UpdateStars(1);
    for (auto& pooler : poolers)
        if (pooler) pooler->DestrutivePooler();
}

namespace {

// Makes a coloured cube that keeps the collider it was created with; callers that want a purely
// visible part destroy it themselves. The size is a local scale, so a scaled parent would stretch
// the block further.
GameObject* Block(const char* name, const Vector3& at, const Vector3& size, const Engine::Color& color,
                  Engine::Transform* parent = nullptr) {
    GameObject* block = Engine::CreatePrimitive(Engine::PrimitiveType::Cube);
    block->SetName(name);
    if (parent) block->transform()->SetParent(parent, false);
    // This is a world position even when a parent was given. Callers whose parent may stand away
    // from the origin set the local position again afterwards.
    block->transform()->SetPosition(at);
    block->transform()->SetLocalScale(size);
    if (auto* renderer = block->GetComponent<Engine::MeshRenderer>()) renderer->material()->SetColor(color);
    return block;
}

// A car-sized body of two blocks under one box collider; the police and wreck templates share it.
void CarBody(GameObject& root, const Engine::Color& color, const Engine::Color& roof) {
    // The layer and the collider go on the root, so physics sees one object whatever the visible
    // parts look like.
    root.SetLayer(ProjectSettings::Layer("BigDynamic"));
    root.AddComponent<Engine::BoxCollider>()->SetSize({1.8f, 1.4f, 4.2f});
    // Half of the 1.4 height: the box then reaches from 0 to 1.4, and the root's origin lies at
    // the bottom of the car, so a car placed at ground height stands on the ground.
    root.GetComponent<Engine::BoxCollider>()->SetCenter({0, 0.7f, 0});
    // Block sets a world position, which is right only for a root at the origin; the local
    // position set after it holds wherever the root stands.
    Block("Body", {0, 0.5f, 0}, {1.8f, 0.8f, 4.2f}, color, root.transform())->transform()->SetLocalPosition({0, 0.5f, 0});
    GameObject* top = Block("Roof", {0, 1.1f, 0}, {1.6f, 0.5f, 2.0f}, roof, root.transform());
    // The body spans heights 0.1 to 0.9 and the roof, 0.5 high around 1.15, spans 0.9 to 1.4: it
    // rests on the body and ends level with the top of the collider. Changing one of these heights
    // means changing the others.
    top->transform()->SetLocalPosition({0, 1.15f, -0.2f});
    // Drops the cubes' own colliders so that only the root's box is left. Components are destroyed
    // here, not children, so the child count holds still during the loop.
    for (int i = 0; i < root.transform()->childCount(); ++i)
        if (auto* c = root.transform()->GetChild(i)->gameObject()->GetComponent<Engine::Collider>()) GameObject::Destroy(c);
}

// Stores one builder function under each name; the function fills in the root it is handed. This
// has to run before BuildPlayerAndManager and BuildPursuit, which look the same names up, and a
// changed name must be changed there too.
void RegisterTemplates() {
    Engine::Templates::Register("CityTemplatePoliceCar", [](GameObject& root) {
        CarBody(root, {0.12f, 0.2f, 0.55f, 1}, {0.95f, 0.95f, 0.97f, 1});
        root.AddComponent<Game::Tools::MissionPoliceCar>();
    });
    Engine::Templates::Register("CityTemplateWreckCar", [](GameObject& root) {
        CarBody(root, {0.45f, 0.32f, 0.22f, 1}, {0.3f, 0.3f, 0.3f, 1});
    });
    Engine::Templates::Register("CityTemplateWreckHeli", [](GameObject& root) {
        root.SetLayer(ProjectSettings::Layer("BigDynamic"));
        GameObject* body = Block("Cabin", {0, 1, 0}, {2.0f, 1.6f, 3.6f}, {0.2f, 0.32f, 0.22f, 1}, root.transform());
        body->transform()->SetLocalPosition({0, 1, 0});
        // The tail is 3 long around -3.2 and so runs from -4.7 to -1.7, while the cabin ends at
        // -1.8: the 0.1 overlap closes the joint.
        GameObject* tail = Block("Tail", {0, 1.3f, -3.2f}, {0.4f, 0.4f, 3.0f}, {0.2f, 0.32f, 0.22f, 1}, root.transform());
        tail->transform()->SetLocalPosition({0, 1.3f, -3.2f});
        // Both parts lose their collider and the root gets none, so this wreck, unlike the car, is
        // a visible shape only.
        for (GameObject* part : {body, tail})
            if (auto* c = part->GetComponent<Engine::Collider>()) GameObject::Destroy(c);
    });
}

// A five-pointed star, white on clear, for the wanted stars.
std::shared_ptr<Engine::Sprite> StarSprite() {
    // Draws the star pixel by pixel: each pixel is turned into an angle and a distance from the
    // centre, and is white when it lies closer than the star's edge in that direction.
    constexpr int size = 64;
    auto texture = std::make_shared<Engine::Texture2D>(size, size, false);
    const float pi = 3.14159265f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Takes the middle of the pixel and maps it to the range -1 to 1. Column 0 gives 0.5 /
            // 64 * 2 - 1, about -0.98, and column 63 gives about 0.98, so the shape is centred
            // with no half-pixel shift.
            const float dx = (x + 0.5f) / size * 2 - 1, dy = (y + 0.5f) / size * 2 - 1;
            const float r = std::sqrt(dx * dx + dy * dy);
            // Turned by a quarter circle so that angle zero lies along the positive y axis, which
            // puts one of the five points there.
            const float a = std::atan2(dy, dx) - pi / 2;
            // The star's edge radius at this angle: 1 at the points, 0.45 between them.
            const float sector = std::fmod(std::fabs(a) + pi / 5, 2 * pi / 5) - pi / 5;
            // The sector runs from -36 to 36 degrees around the nearest point. At the point it is
            // 0 and the edge is 1; at 36 degrees the edge is 0.45; halfway, at 18 degrees, it is
            // 0.45 + 0.55 * 0.5 = 0.725.
            const float edge = 0.45f + 0.55f * (1.0f - std::fabs(sector) / (pi / 5));
            // The factor 0.95 pulls the tips in from the texture's border, so the point on the y
            // axis is not cut off by the last row.
            texture->SetPixel(x, y, r < edge * 0.95f ? Engine::Color(1, 1, 1, 1) : Engine::Color(1, 1, 1, 0));
        }
    }
    // Pixels set one by one take effect with Apply, so it comes after the loops and before the
    // sprite is used.
    texture->Apply();
    return Engine::Sprite::Create(texture);
}

// Pins a rectangle of fixed size to one point of its parent, using the same fraction for both
// anchors and the pivot. With the anchors together, the size delta is the real size. For anchor
// {1, 1} and offset {-16, -12}, the rectangle's top right corner lies 16 left of and 12 below the
// parent's. The object must already have a RectTransform, as it is not checked.
Engine::RectTransform* Corner(GameObject* object, const Vector2& anchor, const Vector2& at, const Vector2& size) {
    auto* rect = object->GetComponent<Engine::RectTransform>();
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetPivot(anchor);
    rect->SetAnchoredPosition(at);
    rect->SetSizeDelta(size);
    return rect;
}

// The parent can be any interface object, not just the canvas: BuildRadio passes its popup, and
// the anchor then refers to the popup's rectangle.
GameObject* Label(Engine::Transform* canvas, const std::string& text, const Vector2& anchor, const Vector2& at,
                  const Vector2& size, int fontSize) {
    GameObject* label = DefaultControls::CreateText(DefaultControls::StandardResources(), canvas, text);
    Corner(label, anchor, at, size);
    auto* t = label->GetComponent<Engine::UI::Text>();
    t->SetFontSize(fontSize);
    t->SetColor({0.95f, 0.95f, 0.95f, 1});
    return label;
}

// Plain pointers to scene objects, not owned here and needed only while the block is built. Each
// is null until its builder has run, and the builders that read them do not check, so a reader
// must come after the writer.
struct World {
    GameObject* player = nullptr;
    Engine::Camera* camera = nullptr;
    Engine::Transform* canvas = nullptr;
};

void BuildGround(World& world) {
    GameObject* ground = GameObject::Create("Ground");
    // A slab 1 thick centred at -0.5 has its upper face at height 0, the level on which everything
    // else is placed.
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->SetLayer(ProjectSettings::Layer("Terrain"));
    ground->AddComponent<Engine::BoxCollider>()->SetSize({400, 1, 400});
    // The position is a world one, so -0.5 lays the visible slab exactly over its parent's
    // collider and not half a unit lower. Its own collider then goes, as it would double the
    // ground's.
    GameObject* look = Block("Look", {0, -0.5f, 0}, {400, 1, 400}, {0.3f, 0.32f, 0.3f, 1}, ground->transform());
    if (auto* c = look->GetComponent<Engine::Collider>()) GameObject::Destroy(c);

    // Two rows of buildings: the city patches, switched by distance.
    GameObject* patches = GameObject::Create("CityPatches");
    auto* switcher = patches->AddComponent<Game::Tools::CityPachController>();
    for (int row = 0; row < 2; ++row) {
        GameObject* patch = GameObject::Create(row == 0 ? "PatchNorth" : "PatchSouth", patches->transform());
        for (int i = -3; i <= 3; ++i) {
            const float z = row == 0 ? 40.0f : -40.0f;
            // Adding 5 keeps the remainder from going negative, since i starts at -3. Heights
            // cycle through 20, 12 and 16; as every building is centred at 6, the tallest runs
            // from -4 to 16, with its foot hidden below the ground. Steps of 24 with a width of 14
            // leave gaps of 10.
            GameObject* building = Block("Building", {i * 24.0f, 6, z}, {14, 12 + 4.0f * ((i + 5) % 3), 14},
                                         {0.55f + 0.05f * (i % 3), 0.52f, 0.5f, 1}, patch->transform());
            building->SetLayer(ProjectSettings::Layer("ComplexStaticObject"));
        }
        // The patch list and the distance list are filled in step, so entry n of one belongs to
        // entry n of the other.
        switcher->patches.emplace_back(patch->transform());
        switcher->distance.push_back(250.0f);
    }
    (void)world;
}

void BuildPlayerAndManager(World& world) {
    GameObject* player = GameObject::Create("Player");
    player->SetTag(ProjectSettings::Tag("Player"));
    player->SetLayer(ProjectSettings::Layer("Character"));
    // Centre 0.9 and height 1.8 make the capsule reach from 0 to 1.8, so the player's origin is at
    // the feet. The visible body below is raised by the same 0.9.
    player->AddComponent<Engine::CapsuleCollider>()->SetCenter({0, 0.9f, 0});
    player->GetComponent<Engine::CapsuleCollider>()->SetHeight(1.8f);
    GameObject* body = Engine::CreatePrimitive(Engine::PrimitiveType::Capsule);
    body->SetName("Body");
    body->transform()->SetParent(player->transform(), false);
    body->transform()->SetLocalPosition({0, 0.9f, 0});
    body->transform()->SetLocalScale({0.7f, 0.9f, 0.7f});
    if (auto* c = body->GetComponent<Engine::Collider>()) GameObject::Destroy(c);
    if (auto* r = body->GetComponent<Engine::MeshRenderer>()) r->material()->SetColor({0.9f, 0.75f, 0.2f, 1});
    world.player = player;

    GameObject* dead = GameObject::Create("DeadPose", player->transform());
    dead->SetActive(false);
    // The right side of an assignment is evaluated first, so the Animator is already on the object
    // when DeadPlayerAnimator is added. The object was switched off beforehand and stays off.
    dead->AddComponent<Game::Tools::DeadPlayerAnimator>()->anim = dead->AddComponent<Engine::Animator>();

    GameObject* holder = GameObject::Create("TemplateManager");
    GameObject* vehicles = GameObject::Create("VehicleHolder", holder->transform());
    auto* manager = holder->AddComponent<Game::World::ZudoroController>();
    manager->player = player->transform();
    manager->vehicleHolder = vehicles->transform();
    // Both names must have been registered by RegisterTemplates before this point.
    manager->destructiveCarTemplate = Engine::Templates::Get("CityTemplateWreckCar");
    manager->destructiveHeliTemplate = Engine::Templates::Get("CityTemplateWreckHeli");
}

void BuildCameraAndLight(World& world) {
    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetRotation(Engine::Quaternion::Euler(55.0f, -40.0f, 0.0f));
    sun->AddComponent<Engine::Light>()->SetType(Engine::LightType::Directional);
    sun->AddComponent<SceneLighting>()->ambientLight = {0.42f, 0.44f, 0.5f, 1.0f};
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetPosition({0, 70, -38});
    // Tilted 55 degrees down from a height of 70, the view's centre meets the ground about 70 /
    // tan 55 = 49 ahead, near z = 11, so the block lies in the middle of the picture.
    cameraObject->transform()->SetRotation(Engine::Quaternion::Euler(55.0f, 0.0f, 0.0f));
    world.camera = cameraObject->AddComponent<Engine::Camera>();
    world.camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    world.camera->SetBackgroundColor({0.5f, 0.62f, 0.75f, 1.0f});
    world.camera->SetFarClipPlane(600);
}

void BuildInterface(World& world) {
    DefaultControls::CreateEventSystem();
    GameObject* canvas = DefaultControls::CreateCanvas("CityTemplateCanvas");
    world.canvas = canvas->transform();
    GameObject* coins = Label(world.canvas, "", {1, 1}, {-16, -12}, {200, 36}, 26);
    coins->GetComponent<Engine::UI::Text>()->SetAlignment(Engine::UI::TextAnchor::UpperRight);
    GameObject* earningHolder = GameObject::Create("PlayerEarning");
    // Off while the text reference is set, so that the component does not wake before it has one.
    earningHolder->SetActive(false);
    earningHolder->AddComponent<Game::Tools::PlayerEarning>()->playerEarning = coins->GetComponent<Engine::UI::Text>();
    earningHolder->SetActive(true);
    GameObject* fps = Label(world.canvas, "", {0, 0}, {12, 12}, {240, 44}, 16);
    fps->AddComponent<Game::Tools::FPSDisplay>()->display_Text = fps->GetComponent<Engine::UI::Text>();

    GameObject* bustedBar = DefaultControls::CreateImage(DefaultControls::StandardResources(), world.canvas);
    bustedBar->SetName("BustedBar");
    Corner(bustedBar, {0.5f, 1}, {0, -60}, {240, 10});
    // The bar starts hidden. Busted sits on an object of its own that stays active, and keeps hold
    // of the bar's image.
    bustedBar->SetActive(false);
    GameObject* busted = GameObject::Create("Busted");
    busted->AddComponent<Game::Tools::Busted>()->bustedBar = bustedBar->GetComponent<Engine::UI::Image>();
}

void BuildPursuit(World& world, CityTemplateStart& start) {
    GameObject* zone = GameObject::Create("EscapeZone");
    GameObject* disc = Engine::CreatePrimitive(Engine::PrimitiveType::Cylinder);
    disc->SetName("Disc");
    disc->transform()->SetParent(zone->transform(), false);
    // Height and offset are tiny because the zone's scale multiplies them: with the zone scaled to
    // 100, the disc floats only 0.04 above the zone's origin and still looks flat.
    disc->transform()->SetLocalScale({1, 0.0002f, 1});
    disc->transform()->SetLocalPosition({0, 0.0004f, 0});
    if (auto* c = disc->GetComponent<Engine::Collider>()) GameObject::Destroy(c);
    if (auto* r = disc->GetComponent<Engine::MeshRenderer>()) {
        auto tint = Engine::Material::Create("Unlit/Transparent");
        tint->SetColor({0.9f, 0.2f, 0.2f, 0.22f});
        r->SetSharedMaterial(tint);
    }
    zone->SetActive(false);

    // Parking spots the police cars come from, 50 to 200 m out.
    GameObject* spots = GameObject::Create("PoliceSpawnPoints");
    for (const Vector3 at : {Vector3(0, 0, 20), Vector3(-70, 0, 0), Vector3(90, 0, 10), Vector3(10, 0, -120)}) {
        GameObject* spot = GameObject::Create("Spot", spots->transform());
        spot->SetLayer(ProjectSettings::Layer("SimpleStaticObject"));
        spot->transform()->SetPosition(at);
        // Yaw turns the car's long z axis towards x. The spot at x = 90 gets -90 and the one at x
        // = -70 gets 90, so both face the middle; x = 0 falls in the second case.
        spot->transform()->SetRotation(Engine::Quaternion::Euler(0, at.x > 0 ? -90.0f : 90.0f, 0));
        auto* box = spot->AddComponent<Engine::BoxCollider>();
        box->SetSize({2, 1, 4});
        // As triggers, the boxes can be found by physics queries without blocking whatever drives
        // through them.
        box->SetIsTrigger(true);
    }

    GameObject* starsPanel = GameObject::Create("Stars", world.canvas);
    // A bare object has no RectTransform, and Corner needs one, so it is added first.
    starsPanel->AddComponent<Engine::RectTransform>();
    Corner(starsPanel, {0.5f, 1}, {0, -12}, {150, 40});
    auto star = StarSprite();
    GameObject* pursuitObject = GameObject::Create("PolicePursuit");
    pursuitObject->SetActive(false);
    auto* pursuit = pursuitObject->AddComponent<Game::Tools::MPoliceController>();
    for (int i = 0; i < 3; ++i) {
        GameObject* image = DefaultControls::CreateImage(DefaultControls::StandardResources(), starsPanel->transform());
        image->SetName("Star");
        // The stars start at 5, 55 and 105 and are 40 wide; the last ends at 145, leaving the same
        // margin of 5 on both sides of the 150 panel. They are added to the pursuit from left to
        // right.
        Corner(image, {0, 0.5f}, {i * 50.0f + 5, 0}, {40, 40});
        image->GetComponent<Engine::UI::Image>()->SetSprite(star);
        pursuit->stars.emplace_back(image->GetComponent<Engine::UI::Image>());
    }
    pursuit->policeCars.emplace_back(Engine::Templates::Get("CityTemplatePoliceCar"));
    pursuit->escapeDistance = {60, 120, 180};
    // Shifting 1 by the layer's number gives a mask with just that layer's bit; layer 3, say,
    // would give 8. It is the layer the spawn spots were put on above, so the two must change
    // together.
    pursuit->ignoreMask = 1 << ProjectSettings::Layer("SimpleStaticObject");
    pursuit->policeEscapeArea = zone;
    // Switched on only now, with stars, car template, distances and escape zone all in place.
    pursuitObject->SetActive(true);
    start.pursuit = pursuit;
}

void BuildRadio(World& world) {
    GameObject* popup = DefaultControls::CreatePanel(DefaultControls::StandardResources(), world.canvas);
    popup->SetName("PoliceRadio");
    Corner(popup, {1, 0.5f}, {-16, 0}, {260, 120});
    popup->GetComponent<Engine::UI::Image>()->SetColor({0.06f, 0.08f, 0.16f, 0.85f});
    GameObject* title = Label(popup->transform(), "Police radio: all units, suspect on foot", {0.5f, 1}, {0, -10},
                              {240, 40}, 15);
    title->GetComponent<Engine::UI::Text>()->SetAlignment(Engine::UI::TextAnchor::UpperCenter);
    GameObject* accept =
        DefaultControls::CreateButton(DefaultControls::StandardResources(), popup->transform(), "Accept");
    Corner(accept, {0.5f, 0}, {0, 14}, {120, 34});
    // Off while the sound source, the clips and the button are handed over; the last line of this
    // method switches it back on.
    popup->SetActive(false);
    auto* source = popup->AddComponent<Engine::AudioSource>();
    auto* radio = popup->AddComponent<Game::Tools::PoliceRadio>();
    radio->audioSource = source;
    for (const char* clip : {"PoliceChatter1", "PoliceChatter2", "PoliceChatter3"})
        radio->wirelessClip.push_back(Audio::SoundLibrary::Get(clip));
    radio->acceptButton = accept->GetComponent<Engine::RectTransform>();
    // The method is bound by its name as text, so renaming AcceptCall has to be carried over here
    // by hand; the compiler will not notice.
    accept->GetComponent<Engine::UI::Button>()->onClick().AddBinding(radio, "AcceptCall");
    popup->SetActive(true);
}

void BuildGuidance(World& world, CityTemplateStart& start) {
    auto* line = world.player->AddComponent<Engine::LineRenderer>();
    line->SetStartWidth(0.6f);
    line->SetEndWidth(0.6f);
    line->SetStartColor({0.2f, 0.8f, 1.0f, 1});
    line->SetEndColor({0.2f, 0.8f, 1.0f, 1});
    // With no points the line draws nothing until a route is set.
    line->SetPositionCount(0);
    auto* guide = world.player->AddComponent<Game::Tools::PathGuider>();
    guide->myLineRenderer = line;
    guide->cam = world.camera;

    GameObject* pin = GameObject::Create("LocationPin");
    // The pin still stands at the origin, so Block's world positions serve as offsets within it.
    // Moving the pin before its parts are made would leave them behind. The pole spans heights 0
    // to 4, and the flag overlaps it slightly near the top.
    Block("Pole", {0, 2, 0}, {0.3f, 4, 0.3f}, {0.9f, 0.1f, 0.5f, 1}, pin->transform());
    Block("Flag", {0.8f, 3.5f, 0}, {1.4f, 0.9f, 0.1f}, {0.9f, 0.1f, 0.5f, 1}, pin->transform());
    for (int i = 0; i < pin->transform()->childCount(); ++i)
        if (auto* c = pin->transform()->GetChild(i)->gameObject()->GetComponent<Engine::Collider>()) GameObject::Destroy(c);
    pin->SetActive(false);
    GameObject* hint = Label(world.canvas, "Tap the ground far away to set a pin", {0.5f, 0}, {0, 12}, {420, 28}, 16);
    hint->GetComponent<Engine::UI::Text>()->SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
    GameObject* guidanceObject = GameObject::Create("Guidance");
    guidanceObject->SetActive(false);
    auto* guidance = guidanceObject->AddComponent<Game::Tools::GuidanceIcon>();
    guidance->cam = world.camera;
    guidance->indicator = hint;
    guidance->LocationIcon = pin->transform();
    guidanceObject->SetActive(true);

    GameObject* sign = GameObject::Create("DistanceSign");
    sign->transform()->SetPosition({-30, 6, 10});
    auto* sprite = sign->AddComponent<Engine::SpriteRenderer>();
    sprite->SetSprite(Engine::Sprite::Create(
        Engine::GeneratedTextures::Stripes(64, 4, {1, 0.85f, 0.1f, 1}, {0.15f, 0.15f, 0.15f, 1})));
    sign->AddComponent<Game::Tools::CameraDistIcon>()->sp = sprite;

    GameObject* buoy = GameObject::Create("BuoyBomb");
    buoy->transform()->SetPosition({40, 0.5f, -20});
    auto* trigger = buoy->AddComponent<Engine::BoxCollider>();
    trigger->SetIsTrigger(true);
    buoy->AddComponent<Game::Tools::BuoyBomb>();

    // One marker for each pool. Its pooler is also passed to CityTemplateStart, which triggers it
    // once the scene starts.
    for (const auto& [pool, at] : {std::pair{Game::Tools::PoolName::PlayerCarPool, Vector3(-12, 0, 12)},
                                   std::pair{Game::Tools::PoolName::HeliPool, Vector3(18, 0, 16)}}) {
        GameObject* marker = GameObject::Create("PooledVehicle");
        marker->transform()->SetPosition(at);
        auto* pooler = marker->AddComponent<Game::Tools::MPooler>();
        pooler->poolName = pool;
        start.poolers.emplace_back(pooler);
    }
}

}  // namespace

// The first step does all its work in one call and reports itself done by returning true; the
// second passes on the navigation system's own answer. Navigation comes second because it needs
// the ground and buildings to exist.
std::vector<Engine::SceneLoadStep> MakeCityTemplateSteps() {
    return {{"block",
             [] {
                 RegisterTemplates();
                 World world;
                 BuildGround(world);
                 // The camera, the player and the canvas must be in World before BuildPursuit,
                 // BuildRadio and BuildGuidance read them.
                 BuildCameraAndLight(world);
                 BuildPlayerAndManager(world);
                 BuildInterface(world);
                 // Created before the pursuit and the guidance, as both write their references
                 // straight into it.
                 auto* start = GameObject::Create("CityTemplateStart")->AddComponent<CityTemplateStart>();
                 BuildPursuit(world, *start);
                 BuildRadio(world);
                 BuildGuidance(world, *start);
                 return true;
             }},
            {"navigation", [] {
                 return Engine::NavigationSystem::Get().PrepareSceneLoad(Engine::SceneManager::GetBuildingScene());
             }}};
}

}  // namespace Content
