// The menu's cape screen: the hero turned to show his back, a cape hanging from his cape bone, five capes to
// choose from (the fifth is his from the start), a lock over a locked one and its one-video unlock. A "Capes"
// button on the main panel opens it; the model shows only there.
#include "content/scenes/mainmenu/MainMenuScreens.h"
#include "content/scenes/mainmenu/MenuScreenParts.h"

#include "content/figures/FigureLook.h"
#include "content/figures/HumanoidFigure.h"
#include "content/templates/interface/HudCanvas.h"

#include "game/economy/CapeSelection.h"
#include "game/interface/MenuPanelManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>
#include <vector>

namespace Content::MainMenuScreens {

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector3;

// A cape cloth hanging from its top edge: `width` across, `length` down, widening by `flare` at the hem, the hem
// cut straight or in a point.
std::shared_ptr<Engine::Mesh> CapeMesh(float width, float length, float flare, bool pointed) {
    constexpr int columns = 5, rows = 7;
    std::vector<Vector3> vertices;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const float u = static_cast<float>(c) / (columns - 1), v = static_cast<float>(r) / (rows - 1);
            const float drop = pointed ? v * (1.0f - 0.35f * std::abs(u - 0.5f) * 2.0f * v) : v;
            vertices.emplace_back((u - 0.5f) * width * (1.0f + flare * v), -drop * length, -0.02f * v);
        }
    }
    // Both faces, each on vertices of its own: shared vertices would average the two faces' normals to nothing
    // and the cloth would show black.
    const int back = static_cast<int>(vertices.size());
    for (int i = 0; i < back; ++i) vertices.push_back(vertices[static_cast<std::size_t>(i)]);
    std::vector<int> triangles;
    for (int r = 0; r + 1 < rows; ++r) {
        for (int c = 0; c + 1 < columns; ++c) {
            const int a = r * columns + c, b = a + 1, d = a + columns, e = d + 1;
            triangles.insert(triangles.end(), {a, b, d, b, e, d});
            triangles.insert(triangles.end(), {back + a, back + d, back + b, back + b, back + d, back + e});
        }
    }
    auto mesh = Engine::Mesh::Create();
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateNormals();
    return mesh;
}

}  // namespace

void BuildCapes(const Frame& frame) {
    Engine::Animator* panel = Panel(frame.canvas, "CapesPanel", "CAPES");
    auto* rect = panel->gameObject()->GetComponent<Engine::RectTransform>();
    // The capes, by index: short, wide, pointed, long, and the classic red (index 4, the first run's).
    const std::vector<std::shared_ptr<Engine::Mesh>> meshes = {CapeMesh(0.36f, 0.35f, 0.2f, false), CapeMesh(0.5f, 0.6f, 0.7f, false),
                                                               CapeMesh(0.42f, 0.7f, 0.3f, true), CapeMesh(0.4f, 0.95f, 0.4f, false),
                                                               CapeMesh(0.42f, 0.62f, 0.4f, false)};

    // The screen turns the stand half round to show his back: the figure (facing +Z) stands on it turned to face
    // the camera, so the turn shows the cape.
    GameObject* stand = GameObject::Create("HeroCapeStand");
    stand->transform()->SetPosition({0.0f, -0.95f, 3.2f});
    GameObject* model = GameObject::Create("HeroCapeModel", stand->transform());
    model->transform()->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    Figures::FigureLook look = Figures::FigureLooks::Hero();
    look.cape = true;
    Figures::HumanoidFigure::Build(*model, look);
    // Turning with the stand: once turned it shines from the camera's upper left onto the cape.
    auto* light = GameObject::Create("HeroCapeLight", stand->transform())->AddComponent<Engine::Light>();
    light->SetType(Engine::LightType::Directional);
    light->SetIntensity(1.1f);
    light->transform()->SetLocalEulerAngles({35.0f, 200.0f, 0.0f});
    Engine::Transform* bone = nullptr;
    for (Engine::Transform* t : model->GetComponentsInChildren<Engine::Transform>(true))
        if (t->name() == Figures::HumanoidFigure::kCapeBone) bone = t;
    GameObject* capeObject = GameObject::Create("Cape", bone);
    // Clear of the back: the cloth of the game's cape is kept off him, this one stands off by itself.
    capeObject->transform()->SetLocalPosition({0.0f, 0.0f, -0.07f});
    auto* cape = capeObject->AddComponent<Engine::SkinnedMeshRenderer>();
    cape->SetRootBone(bone);
    cape->SetSharedMaterial(Figures::FigureLooks::MaterialFor({0.9f, 0.08f, 0.1f, 1.0f}));
    cape->SetSharedMesh(meshes[Game::Shop::CapeSelection::DefaultCape]);
    stand->SetActive(false);

    auto* screen = panel->gameObject()->AddComponent<Game::Shop::CapeSelection>();
    screen->player = stand->transform();
    screen->capeMeshes = meshes;
    screen->cape = cape;
    RectTransform* lock = HudCanvas::Place("Lock", rect, {0.5f, 0.5f}, {160.0f, 90.0f}, {600.0f, 120.0f});
    HudCanvas::Paint(lock, {0.75f, 0.15f, 0.1f, 1.0f}, false);
    HudCanvas::AddText(lock->transform(), "Text", "LOCKED", HudCanvas::SmallFontSize);
    Engine::UI::Button* video = Button(lock->transform(), "WatchVideo", "WATCH VIDEO", {0.0f, -110.0f}, {300.0f, 80.0f});
    video->onClick().AddBinding(screen, "WatchVideoAd");
    lock->gameObject()->SetActive(false);
    screen->lockedObj = lock->gameObject();
    GameObject* noVideo = Caption(rect->transform(), "NoVideo", "NO VIDEO RIGHT NOW", {600.0f, -80.0f}, {420.0f, 40.0f}, HudCanvas::SmallFontSize)->gameObject();
    noVideo->SetActive(false);
    screen->excuseNoRAd_Panel = noVideo;
    for (int i = 0; i < static_cast<int>(meshes.size()); ++i) {
        Button(rect->transform(), "Cape" + std::to_string(i + 1), "CAPE " + std::to_string(i + 1),
               {-440.0f + 220.0f * static_cast<float>(i), -300.0f}, {190.0f, 70.0f})
            ->onClick().AddBinding(screen, "ChangeCape", i);
    }

    Engine::UI::Button* back = Button(rect->transform(), "Back", "Back", {0.0f, -440.0f}, {220.0f, 70.0f});
    back->onClick().AddBinding(screen, "selectLastPurchasedCape");
    back->onClick().AddBinding(stand, "SetActive", false);
    back->onClick().AddBinding(frame.switcher, "OpenPanel", frame.main);
    Engine::UI::Button* open = Button(frame.main->transform(), "Capes", "Capes", {640.0f, -50.0f}, {300.0f, 90.0f});
    open->onClick().AddBinding(frame.switcher, "OpenPanel", panel);
    open->onClick().AddBinding(stand, "SetActive", true);
    open->onClick().AddBinding(screen, "selectLastPurchasedCape");
}

}  // namespace Content::MainMenuScreens
