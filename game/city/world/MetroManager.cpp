/*
 * Carries the hero into a station, across the network and out again. A station's trigger names
 * itself as CurrentMetro and calls GetInMetro; the entry cutscene's end leads to OnEntered, which
 * opens the map panel. TakeTheSubway leaves through the chosen terminus and ExitMetro through the
 * current station, both by way of Metro::ExitFromMetro. InMetro guards the whole trip: it is set
 * before the entry cutscene and cleared by ExitMetroCallback.
 */
#include "game/city/world/MetroManager.h"

#include "game/city/npc/FactionsManager.h"
#include "game/city/world/MetroPanel.h"
#include "game/foundation/GameplayUtils.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/hero/PlayerManager.h"
#include "game/interface/hud/MetroMarkForMiniMap.h"
#include "game/interface/hud/MiniMap.h"
#include "game/quests/story/CutsceneManager.h"
#include "game/vehicles/DrivableVehicle.h"

#include "engine/core/Error.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Button.h"

#include <algorithm>
#include <cmath>

using Game::UI::MetroMarkForMiniMap;

namespace Game::World {

using Game::GlobalComponent::GameplayUtils;
using Game::UI::MiniMap;

using Game::Character::CharacterController::PlayerInteractionsManager;

namespace {
Engine::Ref<MetroManager> g_instance;

using Game::Character::CharacterController::Faction;
using Game::Character::CharacterController::FactionsManager;
}  // namespace

// --- the manager -----------------------------------------------------------------------------------------------------

MetroManager* MetroManager::Instance() {
    MetroManager* manager = g_instance.Get();
    // Callers that may run without a manager have to ask InstanceExists first, because this throws
    // instead of returning null.
    if (!manager) throw Engine::Error("Metro Manager not find");
    return manager;
}

bool MetroManager::InstanceExists() { return g_instance.Get() != nullptr; }

// Makes these methods callable by name through the engine's messages.
void MetroManager::DeclareMessages(Engine::MessageTable& table) {
    table.Add("GetInMetro", &MetroManager::GetInMetro);
    table.Add("TakeTheSubway", &MetroManager::TakeTheSubway);
    table.Add("ExitMetro", &MetroManager::ExitMetro);
}

// Set on waking, so that stations can reach the manager from their own Start.
void MetroManager::Awake() { g_instance = this; }

void MetroManager::OnDestroy() {
    // A manager that no longer holds the slot leaves its successor's entry alone.
    if (g_instance == this) g_instance = nullptr;
}

void MetroManager::Start() {
    auto* players = Game::Character::CharacterController::PlayerManager::Instance();
    if (Game::Character::CharacterController::Player* hero = players ? players->Player.Get() : nullptr)
        player = hero->transform();
    if (PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance()) {
        if (Engine::UI::Button* button = hub->GetInMetroButton.Get()) getInButton = button->gameObject();
    }
    // FixedUpdate drives this timer, so the distance is checked at intervals and not on every
    // physics step.
    slowUpdate = Game::GlobalComponent::SlowUpdateProc([this] { CheckDistance(); }, SlowUpdateProcTime);
}

void MetroManager::FixedUpdate() { slowUpdate.ProceedOnFixedUpdate(); }

void MetroManager::CheckDistance() {
    const Engine::Transform* hero = player.Get();
    const Metro* metro = CurrentMetro.Get();
    if (!hero || !metro) return;
    // At exactly 7 m the button stays; beyond that it is hidden. Coming back within range does not
    // show it again here.
    if (Engine::Vector3::Distance(hero->position(), metro->transform()->position()) <= DistanceToDisableButton) return;
    if (Engine::GameObject* button = getInButton.Get()) button->SetActive(false);
}

void MetroManager::RegisterMetro(Metro* metro) {
    if (!metro) return;
    // Registering the same station twice keeps one entry, so the panel handles its mark once per
    // pass.
    if (std::none_of(Metros.begin(), Metros.end(), [metro](const Engine::Ref<Metro>& m) { return m.Get() == metro; })) {
        Metros.emplace_back(metro);
    }
}

void MetroManager::GetInMetro() {
    Metro* metro = CurrentMetro.Get();
    // A second request during a trip is dropped, so the entry cutscene is not started twice.
    if (InMetro || !metro) return;
    // Set first: a cutscene that stops at once clears it again.
    InMetro = true;
    // The callback holds a Ref and looks the manager up again, because the manager may be gone by
    // the time the cutscene ends.
    metro->EnterInMetro([self = Engine::Ref<MetroManager>(this)] {
        if (MetroManager* manager = self.Get()) manager->OnEntered();
    });
}

void MetroManager::OnEntered() {
    ChangePoliceRelationOnEnter();
    if (MiniMap* map = MiniMap::Instance()) map->ChangeMapSize(true);
    if (Game::World::MetroPanel* panel = MetroPanel.Get()) panel->Open();
}

void MetroManager::ChangePoliceRelationOnEnter() {
    if (!FactionsManager::HasInstance()) return;
    FactionsManager& factions = FactionsManager::Instance();
    // Half the size of the relation, cut to a whole number, gives the stars: 3 gives 1.5 and so 1
    // star, 5 gives 2, and 6 gives 3, which is past the limit. Below 2 there are no stars and
    // nothing changes.
    const int stars = static_cast<int>(std::fabs(factions.GetPlayerRelationsValue(Faction::Police)) * 0.5f);
    if (stars < 1 || stars > MaxCopStarsToLostAttention) return;
    factions.ChangePlayerRelations(Faction::Police, 2.0f);
    factions.ChangePlayerRelations(Faction::Police, 2.0f);
}

void MetroManager::TakeTheSubway() {
    Metro* terminus = TerminusMetro.Get();
    if (!CurrentMetro.Get() || !terminus) return;
    // The panel paused the game, so it is resumed before the exit cutscene is started.
    GameplayUtils::ResumeGame();
    // ExitFromMetro clears TerminusMetro, which is why the station is held in a local pointer from
    // the start.
    terminus->ExitFromMetro();
}

void MetroManager::ExitMetro() {
    Metro* metro = CurrentMetro.Get();
    // Does nothing unless a trip is under way, so a stray call cannot teleport the hero to the
    // station.
    if (!InMetro || !metro) return;
    GameplayUtils::ResumeGame();
    metro->ExitFromMetro();
}

void MetroManager::SetTerminus(Metro* metro) { TerminusMetro = metro; }

// --- a station -------------------------------------------------------------------------------------------------------

void Metro::Start() {
    // A mark that was set by hand is kept.
    if (!MetroMark.Get()) MetroMark = GetComponentInChildren<MetroMarkForMiniMap>(true);
    MetroManager::Instance()->RegisterMetro(this);
}

void Metro::OnTriggerEnter(Engine::Collider& other) {
    const Game::Character::CharacterController::Player* hero =
        other.GetComponentInParent<Game::Character::CharacterController::Player>();
    // The collider may belong to a child of the hero, so he is looked for among its parents; other
    // objects and a flying hero are ignored.
    if (!hero || hero->IsFlying()) return;
    const PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance();
    if (hub && (hub->inVehicle || hub->sitInVehicle)) return;
    // With the origin at height 10, a hero at 8 gives -2 and is turned away, while one at 7.5
    // gives -2.5 and goes in.
    if (hero->transform()->position().y - transform()->position().y >= MetroHight) return;
    MetroManager* manager = MetroManager::Instance();
    // The hero is teleported to a station while InMetro is still set; without this check, touching
    // the trigger there could start a new entry.
    if (manager->InMetro) return;
    // The trigger is this station's, whatever the sensor saw last.
    manager->CurrentMetro = this;
    manager->GetInMetro();
}

void Metro::EnterInMetro(std::function<void()> onEntered) {
    MetroManager::Instance()->CurrentMetro = this;
    Game::Cutscenes::CutsceneManager* cutscene = MainEnterCutsceneManager.Get();
    if (!cutscene) {
        // Without a cutscene the callback runs inside this call, so the map panel may be asked to
        // open before GetInMetro returns.
        if (onEntered) onEntered();
        return;
    }
    Engine::Ref<Metro> self(this);
    // The second callback is for a forced stop: it clears InMetro without opening the map, so the
    // hero can enter again.
    cutscene->Init(std::move(onEntered), [self] {
        if (Metro* metro = self.Get()) metro->ExitMetroCallback();
    });
}

void Metro::ExitFromMetro() {
    MetroManager* manager = MetroManager::Instance();
    // After a ride the arrival station becomes the current one, so the next map tints it as such.
    manager->CurrentMetro = this;
    // The choice is used up; otherwise the next map would open with an old destination still
    // selected.
    manager->TerminusMetro = nullptr;
    if (const Engine::Transform* exit = EnterPoint.Get()) {
        if (PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance()) hub->TeleportPlayerToPosition(*exit);
    }
    Game::Cutscenes::CutsceneManager* cutscene = MainExitCutsceneManager.Get();
    if (!cutscene) {
        ExitMetroCallback();
        return;
    }
    Engine::Ref<Metro> self(this);
    const auto done = [self] {
        if (Metro* metro = self.Get()) metro->ExitMetroCallback();
    };
    // The same callback serves the normal end and a forced stop, so InMetro is cleared either way.
    cutscene->Init(done, done);
}

void Metro::ExitMetroCallback() {
    // A cutscene may end after the manager is destroyed, and Instance would then throw.
    if (MetroManager::InstanceExists()) MetroManager::Instance()->InMetro = false;
}

void Metro::RemoveObstructive() {
    m_ObstructiveRigids.clear();
    const Engine::Transform* station = transform();
    // The box is kept in the station's local space, so its centre is converted to world space and
    // the station's rotation is passed along with it.
    const Engine::Vector3 centre = station->TransformPoint(DeathBox.center());
    for (Engine::Collider* collider : Engine::Physics::OverlapBox(centre, DeathBox.extents(), station->rotation())) {
        Engine::RigidBody* body = collider ? collider->attachedRigidbody() : nullptr;
        if (!body) continue;
        // A vehicle can have several colliders on one body; keeping the body once means
        // DestroyVehicle is called once for it.
        if (std::none_of(m_ObstructiveRigids.begin(), m_ObstructiveRigids.end(),
                         [body](const Engine::Ref<Engine::RigidBody>& b) { return b.Get() == body; })) {
            m_ObstructiveRigids.emplace_back(body);
        }
    }
    // Walks a copy, so a change to the member list during the destruction cannot upset the loop.
    for (const Engine::Ref<Engine::RigidBody>& ref : std::vector<Engine::Ref<Engine::RigidBody>>(m_ObstructiveRigids)) {
        Engine::RigidBody* body = ref.Get();
        // Bodies without a DrivableVehicle on the same object, such as loose props, are left in
        // place.
        auto* vehicle = body ? body->GetComponent<Game::Vehicle::DrivableVehicle>() : nullptr;
        if (vehicle) vehicle->DestroyVehicle();
    }
}

}  // namespace Game::World
