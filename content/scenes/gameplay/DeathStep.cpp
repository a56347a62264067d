// The hero's death and spawn content of "GamePlay": the death panel on the HUD with the panel switcher that
// swaps it for the game panel, the message log, the death manager's links (the city's hospital, police and
// port points, the special ragdolls of explosion and water deaths) and the spawn points the hero is put on
// when regular play starts: one on every plaza and park of the city, the start first.
#include "content/scenes/gameplay/GamePlaySteps.h"

#include "content/city/CityGenerator.h"
#include "content/templates/hero/DeathRagdolls.h"
#include "content/templates/interface/ControlPanels.h"
#include "content/templates/interface/DeathPanel.h"
#include "content/templates/interface/HudCanvas.h"

#include "game/hero/PSpawnPointManager.h"
#include "game/hero/PlayerDieManager.h"
#include "game/interface/hud/InGameLogManager.h"
#include "game/interface/MenuPanelManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using Game::Character::CharacterController::PSpawnPointManager;

namespace Content {

namespace {

using Engine::GameObject;
using Engine::Vector3;
using Game::Character::CharacterController::DamageType;
using Game::Character::CharacterController::PlayerDieManager;

// Where the hero may start: the open south side of every plaza (where the start itself is) and the path
// south of every park's fountain.
std::vector<Vector3> SpawnSpots() {
    static const City::CityLayout layout = City::CityGenerator::Generate();
    using M = City::CityMetrics;
    std::vector<Vector3> spots;
    for (const City::Block& block : layout.blocks) {
        if (block.kind != City::BlockKind::Plaza && block.kind != City::BlockKind::Park) continue;
        const City::Area inner = block.area.Inset(M::SidewalkWidth + 2.0f);
        const float back = block.kind == City::BlockKind::Plaza ? 12.0f : 14.0f;
        spots.push_back({inner.centerX(), M::CurbHeight, inner.centerZ() - back});
    }
    return spots;
}

void BuildSpawnPoints(GamePlayBuild& build, GameObject* players) {
    auto* spawns = players->GetComponent<PSpawnPointManager>();
    if (!spawns) return;
    if (GameObject* start = build.city.playerStart) spawns->spawnPoints.emplace_back(start->transform());
    GameObject* group = GameObject::Create("SpawnPoints", players->transform());
    for (const Vector3& spot : SpawnSpots()) {
        GameObject* point = GameObject::Create("SpawnPoint", group->transform());
        point->transform()->SetPosition(spot);
        spawns->spawnPoints.emplace_back(point->transform());
    }
}

void BuildDeathLinks(GamePlayBuild& build, PlayerDieManager& deaths) {
    deaths.HospitalRessurectPoint = build.city.hospitalPoint;
    deaths.PoliceRessurectPoint = build.city.policePoint;
    for (GameObject* port : build.city.ports) deaths.Ports.emplace_back(port);
    deaths.DeadMessage = DeathPanel::DeadMessage;
    deaths.BlackScreenLevel = 1.0f;
    deaths.RagdolChangers = {{DamageType::Explosion, Engine::Templates::Get(Hero::ExplosionRagdollName)},
                             {DamageType::Water, Engine::Templates::Get(Hero::WaterRagdollName)}};

    HudCanvas* hud = build.hud ? build.hud->GetComponent<HudCanvas>() : nullptr;
    if (!hud) return;
    Engine::RectTransform* panels = hud->Anchor(HudAnchor::Panels);
    const DeathPanelObjects panel = DeathPanel::Build(panels);
    deaths.Links.DeadPanel = panel.animator;
    deaths.Links.BlackScreen = panel.blackScreen;
    deaths.Links.DeadMessageText = panel.message;

    // The game panel (the controls) and the death panel take turns.
    if (Engine::Transform* game = panels->transform()->Find("Game")) {
        GameObject* gamePanel = game->gameObject();
        if (!gamePanel->GetComponent<Engine::CanvasGroup>()) gamePanel->AddComponent<Engine::CanvasGroup>();
        auto* animator = gamePanel->AddComponent<Engine::Animator>();
        animator->SetRuntimeAnimatorController(ControlPanels::PanelController());
        auto* menu = GameObject::Create("Menu", panels->transform())->AddComponent<Game::UI::MenuPanelManager>();
        menu->FirstOpen = animator;
        deaths.Links.MenuManager = menu;
    }

    // The message log under the top centre of the HUD: pooled lines stacked downwards by the panel's layout.
    Engine::RectTransform* logPanel = Engine::RectTransform::Create("MessageLog", hud->Anchor(HudAnchor::Messages)->transform());
    logPanel->SetAnchorMin({0.5f, 1.0f});
    logPanel->SetAnchorMax({0.5f, 1.0f});
    logPanel->SetPivot({0.5f, 1.0f});
    logPanel->SetSizeDelta({600.0f, HudCanvas::FontSize * 6.0f});
    logPanel->SetAnchoredPosition({0.0f, -70.0f});
    auto* stack = logPanel->gameObject()->AddComponent<Engine::UI::VerticalLayoutGroup>();
    stack->SetChildAlignment(Engine::UI::TextAnchor::UpperCenter);
    stack->SetSpacing(4.0f);
    Engine::UI::Text* line = HudCanvas::AddText(hud->transform(), "MessageLine", "", HudCanvas::FontSize);
    line->SetAlignment(Engine::UI::TextAnchor::UpperCenter);
    line->SetRaycastTarget(false);
    line->gameObject()->GetComponent<Engine::RectTransform>()->SetSizeDelta({600.0f, HudCanvas::FontSize * 1.3f});
    line->gameObject()->SetActive(false);
    Engine::RectTransform* start = Engine::RectTransform::Create("MessageStart", logPanel);
    start->gameObject()->AddComponent<Engine::UI::LayoutElement>()->SetIgnoreLayout(true);
    auto* log = logPanel->gameObject()->AddComponent<Game::GlobalComponent::InGameLogManager>();
    log->TextSample = line;
    log->InGameLogPanel = logPanel->gameObject()->transform();
    log->StartTextPosition = start;
    log->StartedShowTime = 0.6f;
    log->MessageLifeTime = 3.0f;
}

}  // namespace

bool BuildDeathStep(GamePlayBuild& build) {
    GameObject* players = build.players;
    if (!players) throw Engine::Error("the death content needs the hero's managers: put its step after \"flow\"");
    if (auto* deaths = players->GetComponent<PlayerDieManager>()) BuildDeathLinks(build, *deaths);
    BuildSpawnPoints(build, players);
    return true;
}

}  // namespace Content
