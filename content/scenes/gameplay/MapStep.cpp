// The minimap and the full map: a plane drawn from the city's roads, parks and water 300 m under the streets
// on the "MiniMap" layer, an orthographic camera over it rendering into a texture shown at the minimap anchor
// and, with the full map open, in a square over the screen; the hero's arrow and view cone, his full-map mark,
// the player's own mark with its edge arrow, the touch pad and pinch area, the no-signal panel, the full-map
// button, and marks on the hospital, the police station and the ports. The screen marks get their camera,
// their kinds ("Kill" for the search), a view template and the quest arrow's view here, once the map they
// follow for its signal exists.
#include "content/scenes/gameplay/FullMapKeys.h"
#include "content/scenes/gameplay/GamePlaySteps.h"
#include "content/templates/interface/HudCanvas.h"
#include "content/templates/interface/KeyedButton.h"

#include "content/city/CityGenerator.h"
#include "content/city/CityLayout.h"

#include "game/interface/UniversalYesNoPanel.h"
#include "game/interface/hud/MapLegendManager.h"
#include "game/interface/hud/MarkListBase.h"
#include "game/interface/hud/MarkForMiniMap.h"
#include "game/interface/hud/MiniMap.h"
#include "game/interface/hud/TouchPadForUserMark.h"
#include "game/interface/hud/UIMarkManager.h"
#include "game/interface/hud/UIMarkViewBase.h"
#include "game/interface/hud/WorldSpaceForMiniMap.h"
#include "game/interface/hud/ZoomPinch.h"

#include "engine/core/DataAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/GeneratedTextures.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <memory>
#include <vector>

namespace Content {

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector3;
using Game::UI::MarkForMiniMap;
using Game::UI::MiniMap;

constexpr float kMapDepth = -300.0f;   // the map lies here, out of every street camera's reach
constexpr float kCitySize = 1000.0f;   // the world rectangle: the 1 km city
constexpr int kTextureSize = 512;
constexpr const char* kMarkKinds = "ScreenMarkKinds";
constexpr const char* kMarkView = "ScreenMarkView";
constexpr const char* kFullMapButton = "FullMap";  // the virtual button of its key

// Flat quads facing up over the areas, at height y, in one mesh.
std::shared_ptr<Engine::Mesh> AreasMesh(const std::vector<City::Area>& areas, float y) {
    std::vector<Vector3> vertices, normals;
    std::vector<int> triangles;
    for (const City::Area& a : areas) {
        const int i = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), {{a.minX, y, a.minZ}, {a.minX, y, a.maxZ}, {a.maxX, y, a.maxZ}, {a.maxX, y, a.minZ}});
        normals.insert(normals.end(), 4, Vector3::up);
        triangles.insert(triangles.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
    }
    auto mesh = Engine::Mesh::Create();
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateBounds();
    return mesh;
}

GameObject* Layer(GameObject* parent, const char* name, const std::vector<City::Area>& areas, float y,
                  const Engine::Color& color, int layer) {
    GameObject* go = GameObject::Create(name, parent->transform());
    go->SetLayer(layer);
    go->AddComponent<Engine::MeshFilter>()->SetSharedMesh(AreasMesh(areas, y));
    auto material = Engine::Material::Create("Unlit/Color");
    material->SetColor(color);
    go->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(material);
    return go;
}

// The map plane from the city: ground, parks, water, then the roads on top.
GameObject* BuildMapPlane(int layer, Engine::Transform* parent) {
    const City::CityLayout city = City::CityGenerator::Generate();
    GameObject* plane = GameObject::Create("MapPlane", parent);
    plane->transform()->SetPosition({0.0f, kMapDepth, 0.0f});
    plane->SetLayer(layer);
    const float h = kCitySize * 0.5f + 200.0f;
    Layer(plane, "Ground", {City::Area{-h, -h, h, h}}, 0.0f, {0.16f, 0.18f, 0.2f, 1}, layer);
    std::vector<City::Area> parks, special, water;
    for (const City::Block& block : city.blocks) {
        if (block.kind == City::BlockKind::Park) parks.push_back(block.area);
        if (block.kind == City::BlockKind::Hospital || block.kind == City::BlockKind::Police) special.push_back(block.area);
    }
    for (const City::WaterVolume& w : city.water)
        water.push_back({w.center.x - w.size.x * 0.5f, w.center.z - w.size.z * 0.5f, w.center.x + w.size.x * 0.5f, w.center.z + w.size.z * 0.5f});
    Layer(plane, "Parks", parks, 0.05f, {0.2f, 0.42f, 0.22f, 1}, layer);
    Layer(plane, "Services", special, 0.05f, {0.38f, 0.3f, 0.3f, 1}, layer);
    Layer(plane, "Water", water, 0.1f, {0.15f, 0.35f, 0.62f, 1}, layer);
    Layer(plane, "Roads", city.roadAreas, 0.15f, {0.62f, 0.64f, 0.66f, 1}, layer);
    // What the long press and the taps hit; a trigger, so the navigation mesh leaves it out.
    auto* collider = plane->AddComponent<Engine::BoxCollider>();
    collider->SetSize({2 * h, 0.2f, 2 * h});
    collider->SetIsTrigger(true);
    return plane;
}

// A white arrow pointing up its texture (the map's "north" when unturned).
const std::shared_ptr<Engine::Sprite>& ArrowSprite() {
    static const std::shared_ptr<Engine::Sprite> sprite = [] {
        constexpr int n = 64;
        auto texture = std::make_shared<Engine::Texture2D>(n, n, false);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const float u = (static_cast<float>(x) + 0.5f) / n - 0.5f;
                const float v = (static_cast<float>(y) + 0.5f) / n;
                const float half = 0.42f * (1.0f - v);  // wide at the bottom, a point at the top
                const bool inside = v > 0.08f && v < 0.95f && u > -half && u < half && !(v < 0.3f && u > -0.1f && u < 0.1f && v < 0.22f);
                texture->SetPixel(x, y, inside ? Engine::Color::white : Engine::Color::clear);
            }
        texture->Apply();
        return Engine::Sprite::Create(texture);
    }();
    return sprite;
}

const std::shared_ptr<Engine::Sprite>& DotSprite() {
    static const std::shared_ptr<Engine::Sprite> sprite = Engine::Sprite::Create(Engine::GeneratedTextures::SoftCircle(64, 0.85f));
    return sprite;
}

MarkForMiniMap* AddMark(GameObject* on, const std::shared_ptr<Engine::Sprite>& icon, const Engine::Color& color,
                        float scale, bool arrow, float sort) {
    on->SetActive(false);
    auto* mark = on->AddComponent<MarkForMiniMap>();
    mark->IconImage = icon;
    if (arrow) mark->ArrowImage = ArrowSprite();
    mark->Color = color;
    mark->IconScale = scale;
    mark->ArrowScale = 18.0f;
    mark->SortLayer = sort;
    mark->fullMapScaleMultiplier = 0.25f;
    on->SetActive(true);
    return mark;
}

Engine::UI::Image* Picture(RectTransform* parent, const char* name, const std::shared_ptr<Engine::Sprite>& sprite,
                           const Engine::Vector2& size, const Engine::Color& color) {
    RectTransform* rect = HudCanvas::Place(name, parent, {0.5f, 0.5f}, size);
    auto* image = rect->gameObject()->AddComponent<Engine::UI::Image>();
    image->SetSprite(sprite);
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}


// A screen mark's view: the icon with its canvas group, a distance label under it, and the icon's pulse
// between two colours in real time.
Game::GlobalComponent::UIMarkView* BuildMarkView(GameObject& root, const Engine::Color& a, const Engine::Color& b) {
    auto* rect = RectTransform::Ensure(&root);
    rect->SetSizeDelta({36, 36});
    auto* view = root.AddComponent<Game::GlobalComponent::UIMarkView>();
    view->m_Image = root.AddComponent<Engine::UI::Image>();
    view->m_Image->SetSprite(ArrowSprite());
    view->m_Image->SetRaycastTarget(false);
    view->m_CanvasGroup = root.AddComponent<Engine::CanvasGroup>();
    view->m_ColorA = a;
    view->m_ColorB = b;
    Engine::AnimationCurve pulse = Engine::AnimationCurve::Linear(0.0f, 0.0f, 0.6f, 1.0f);
    pulse.SetPreWrapMode(Engine::WrapMode::PingPong);
    pulse.SetPostWrapMode(Engine::WrapMode::PingPong);
    view->m_Curve = pulse;
    Engine::UI::Text* label = HudCanvas::AddText(root.transform(), "Distance", "", HudCanvas::SmallFontSize);
    label->GetComponent<RectTransform>()->SetAnchoredPosition({0, -30});
    view->m_DistanceLabel = label;
    return view;
}

void RegisterScreenMarks() {
    if (!Engine::DataAssets::Has(kMarkKinds)) {
        Engine::DataAssets::Register<Game::GlobalComponent::MarkListBase>(kMarkKinds, [](Game::GlobalComponent::MarkListBase& kinds) {
            // The search's marks: over the head, gone within 5 m (the view's pulse gives their red).
            kinds.m_Details = {{"Kill", ArrowSprite(), {1.0f, 0.25f, 0.2f, 1}, {0.8f, 0.8f, 1}, {0, 1.8f}, 5.0f}};
        });
    }
    if (!Engine::Templates::Has(kMarkView))
        Engine::Templates::Register(kMarkView, [](GameObject& root) { BuildMarkView(root, {1, 0.25f, 0.2f, 1}, {1, 0.65f, 0.55f, 1}); });
}

// The screen marks of the quests step's manager: the main camera, the kinds, the views under the HUD and the
// yes/no dialog that hides them.
void WireScreenMarks(GamePlayBuild& build, HudCanvas& hud) {
    auto* marks = build.managers ? build.managers->GetComponentInChildren<Game::UI::UIMarkManager>(true) : nullptr;
    if (!marks) return;
    RegisterScreenMarks();
    RectTransform* parent = HudCanvas::Place("ScreenMarks", hud.Anchor(HudAnchor::Panels), {0.5f, 0.5f}, {0, 0});
    parent->transform()->SetAsFirstSibling();
    marks->m_MarkParent = parent->transform();
    marks->m_Camera = build.camera ? build.camera->GetComponent<Engine::Camera>() : nullptr;
    marks->m_MarksData = Engine::DataAssets::Get<Game::GlobalComponent::MarkListBase>(kMarkKinds);
    marks->m_UIMarkSimplePrefab = Engine::Templates::Get(kMarkView)->GetComponent<Game::GlobalComponent::UIMarkViewBase>();
    GameObject* quest = RectTransform::Create("QuestScreenMark", parent->transform())->gameObject();
    marks->m_StaticMark.mark = BuildMarkView(*quest, {1.0f, 0.85f, 0.2f, 1}, {1.0f, 1.0f, 0.7f, 1});
    if (auto* dialog = build.hud->GetComponentInChildren<Game::UI::UniversalYesNoPanel>(true); dialog && dialog->Content)
        marks->m_DialogWindow = dialog->Content->gameObject();
}

}  // namespace

bool BuildMapStep(GamePlayBuild& build) {
    HudCanvas* hud = build.hud ? build.hud->GetComponent<HudCanvas>() : nullptr;
    if (!hud) return true;
    const int layer = Engine::LayerMask::NameToLayer(MiniMap::MiniMapLayerName);
    // The street cameras never draw the map.
    if (build.camera) {
        if (auto* camera = build.camera->GetComponent<Engine::Camera>()) camera->SetCullingMask(camera->cullingMask() & ~(1 << layer));
    }

    // Everything of the map under one object of the managers.
    GameObject* root = GameObject::Create("Map", build.managers ? build.managers->transform() : nullptr);
    auto* world = RectTransform::Create("WorldSpace", root->transform());
    world->SetSizeDelta({kCitySize, kCitySize});
    world->transform()->SetPosition({0.0f, kMapDepth, 0.0f});
    // A rect lying on the map, its face up: an icon turned in it (the hero's full-map mark) stays flat.
    world->transform()->SetEulerAngles({90.0f, 0.0f, 0.0f});
    world->gameObject()->AddComponent<Game::MiniMap::WorldSpaceForMiniMap>();
    GameObject* plane = BuildMapPlane(layer, root->transform());

    auto texture = std::make_shared<Engine::RenderTexture>(kTextureSize, kTextureSize);
    GameObject* rig = GameObject::Create("MiniMap", root->transform());
    rig->SetActive(false);
    auto* map = rig->AddComponent<MiniMap>();
    GameObject* eye = GameObject::Create("MiniMapCamera", rig->transform());
    eye->transform()->SetLocalPosition({0.0f, kMapDepth + 60.0f, 0.0f});
    eye->transform()->SetEulerAngles({90.0f, 0.0f, 0.0f});
    auto* camera = eye->AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetNearClipPlane(1.0f);
    camera->SetFarClipPlane(120.0f);
    camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor({0.08f, 0.09f, 0.1f, 1});
    camera->SetDepth(-10.0f);
    camera->SetTargetTexture(texture);
    map->MiniMapCamera = camera;
    map->WorldSpace = world;
    map->mapRenderPlane = plane;
    map->GameCamera = build.camera;
    map->Target = build.hero;

    // The minimap at its anchor: the picture, the cone and the arrow at its centre, the full-map button.
    RectTransform* anchor = hud->Anchor(HudAnchor::MiniMap);
    RectTransform* frame = HudCanvas::Place("MiniMapFrame", anchor, {1.0f, 1.0f}, {220, 220});
    RectTransform* panels = hud->Anchor(HudAnchor::Panels);
    HudCanvas::Paint(frame, {0.05f, 0.05f, 0.06f, 0.85f}, false);
    RectTransform* picture = HudCanvas::Place("MiniMapImage", frame, {0.5f, 0.5f}, {208, 208});
    picture->gameObject()->AddComponent<Engine::UI::RawImage>()->SetTexture(texture);
    map->VisibleAreaImage = Picture(picture, "ViewCone", DotSprite(), {120, 120}, {1.0f, 1.0f, 0.6f, 0.18f});
    map->PlayerIcon = Picture(picture, "PlayerArrow", ArrowSprite(), {22, 22}, {1.0f, 0.85f, 0.2f, 1});
    RectTransform* noSignal = HudCanvas::Place("NoSignal", picture, {0.5f, 0.5f}, {208, 208});
    auto* noSignalPanel = HudCanvas::Paint(noSignal, {0.1f, 0.1f, 0.12f, 1}, false);
    HudCanvas::AddText(noSignal->transform(), "NoSignalText", "NO SIGNAL", HudCanvas::SmallFontSize);
    noSignal->gameObject()->SetActive(false);
    map->m_NoSignalPanel = noSignalPanel;

    // The full map: the same picture, square in the middle of the screen, with the pad, the pinch and a close.
    RectTransform* full = HudCanvas::Place("FullMap", panels, {0.5f, 0.5f}, {640, 640});
    HudCanvas::Paint(full, {0.03f, 0.03f, 0.04f, 0.95f}, false);
    RectTransform* fullPicture = HudCanvas::Place("FullMapImage", full, {0.5f, 0.5f}, {620, 620});
    fullPicture->gameObject()->AddComponent<Engine::UI::RawImage>()->SetTexture(texture);
    auto* pad = fullPicture->gameObject()->AddComponent<Game::UI::TouchPadForUserMark>();
    pad->MainRect = fullPicture;
    pad->miniMap = map;
    pad->resolutionIdeal = {HudCanvas::ReferenceWidth, HudCanvas::ReferenceHeight};
    fullPicture->gameObject()->AddComponent<Game::MiniMap::ZoomPinch>()->WheelZoom = 5.0f;
    full->gameObject()->AddComponent<FullMapKeys>();
    RectTransform* legend = HudCanvas::Place("MapLegend", full, {0.0f, 1.0f}, {300, 30}, {160, -20});
    legend->gameObject()->AddComponent<Game::MiniMap::MapLegendManager>();
    HudCanvas::AddText(legend->transform(), "LegendText", "Hold to mark a place, arrows and wheel to look", HudCanvas::SmallFontSize);
    RectTransform* close = HudCanvas::Place("CloseMap", full, {1.0f, 1.0f}, {56, 56}, {-34, -34});
    HudCanvas::Paint(close, {0.7f, 0.2f, 0.2f, 0.95f});
    HudCanvas::AddText(close->transform(), "CloseText", "X");
    auto* closeButton = close->gameObject()->AddComponent<Engine::UI::Button>();
    full->gameObject()->SetActive(false);

    // At the minimap's lower left corner, in the game panel over its look area (which covers the right half
    // of the screen), so it hides with the controls when another panel opens.
    constexpr float kFrame = 220.0f, kButton = 44.0f;
    RectTransform* open = HudCanvas::Place("FullMapButton", hud->GamePanel(), {1.0f, 1.0f}, {kButton, kButton},
                                           {-(HudCanvas::Margin + kFrame + 6 - kButton), -(HudCanvas::Margin + kFrame - 6 - kButton)});
    HudCanvas::Paint(open, {0.2f, 0.45f, 0.8f, 0.95f});
    HudCanvas::AddText(open->transform(), "MapText", "MAP", HudCanvas::KeyFontSize);
    auto* openButton = open->gameObject()->AddComponent<Engine::UI::Button>();
    // One key opens and closes it: only one of the two buttons shows at a time.
    KeyedButton::Add(openButton, kFullMapButton, Engine::KeyCode::RightBracket);
    KeyedButton::Add(closeButton, kFullMapButton, Engine::KeyCode::RightBracket);
    Engine::Ref<MiniMap> mapRef = map;
    Engine::Ref<GameObject> fullRef = full->gameObject();
    Engine::Ref<GameObject> openRef = open->gameObject();
    openButton->onClick().AddListener([mapRef, fullRef, openRef] {
        if (fullRef.Get()) fullRef->SetActive(true);
        if (openRef.Get()) openRef->SetActive(false);
        if (mapRef.Get()) mapRef->ChangeMapSize(true);
    });
    closeButton->onClick().AddListener([mapRef, fullRef, openRef] {
        if (fullRef.Get()) fullRef->SetActive(false);
        if (openRef.Get()) openRef->SetActive(true);
        if (mapRef.Get()) mapRef->ChangeMapSize(false);
    });

    // The hero's full-map mark, the player's own mark, and the city's service points.
    GameObject* playerMark = GameObject::Create("PlayerMark", root->transform());
    map->PlayerMark = AddMark(playerMark, ArrowSprite(), {1.0f, 0.85f, 0.2f, 1}, 14.0f, false, 3.0f);
    GameObject* userMark = GameObject::Create("UserMark", root->transform());
    AddMark(userMark, DotSprite(), {1.0f, 0.3f, 0.9f, 1}, 12.0f, true, 2.0f);
    userMark->SetActive(false);
    map->UserMark = userMark;
    if (build.city.hospitalPoint) AddMark(GameObject::Create("HospitalMapMark", build.city.hospitalPoint->transform()), DotSprite(), {1, 0.3f, 0.3f, 1}, 10.0f, false, 1.0f);
    if (build.city.policePoint) AddMark(GameObject::Create("PoliceMapMark", build.city.policePoint->transform()), DotSprite(), {0.3f, 0.5f, 1, 1}, 10.0f, false, 1.0f);
    for (GameObject* port : build.city.ports)
        AddMark(GameObject::Create("PortMapMark", port->transform()), DotSprite(), {0.3f, 0.9f, 0.9f, 1}, 10.0f, false, 1.0f);

    rig->SetActive(true);
    WireScreenMarks(build, *hud);
    return true;
}

}  // namespace Content
