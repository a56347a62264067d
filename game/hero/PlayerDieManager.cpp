/*
 * Runs the hero's death from the fatal hit to waking up again. OnPlayerDie is the entry: it fails
 * a running mission, sets the once-per-death guard, notifies listeners and starts a coroutine, the
 * installed factory's or DeathSequence. DeathSequence spreads its work over frames and wraps the
 * calls into other systems in RunStep, so one failing step does not stop the rest. Payment,
 * resurrection and the death report read the hero's last damage type and last attacker, so those
 * must survive until the report. The guard and the dialog lock are released before the fade-out.
 */
#include "game/hero/PlayerDieManager.h"

#include "game/camera/Controls.h"
#include "game/camera/ControlsPanelManager.h"
#include "game/city/npc/EntityManager.h"
#include "game/city/npc/FactionsManager.h"
#include "game/foundation/Debugg.h"
#include "game/foundation/PlayerInfoManager.h"
#include "game/foundation/PoolManager.h"
#include "game/foundation/gpStarter.h"
#include "game/hero/DontGoThroughThings.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/hero/PlayerManager.h"
#include "game/interface/hud/InGameLogManager.h"
#include "game/interface/MenuPanelManager.h"
#include "game/interface/UniversalYesNoPanel.h"
#include "game/missions/ZoneMissionManager.h"
#include "game/quests/GameEventManager.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <exception>
#include <limits>

using Game::Missions::ZoneMissionManager;

using Game::GlobalComponent::Debugg;
using Game::GlobalComponent::gpStarter;

namespace Game::Character::CharacterController {

namespace {
// The registered manager: set by Awake, or by the first Instance call that has to search the
// scene.
Engine::Ref<PlayerDieManager> g_instance;

using Game::GlobalComponent::Qwest::DethType;

// Null when there is no PlayerManager or it holds no hero; callers here handle both alike.
Game::Character::CharacterController::Player* CurrentHero() {
    PlayerManager* players = PlayerManager::Instance();
    return players ? players->Player.Get() : nullptr;
}
}  // namespace

PlayerDieManager* PlayerDieManager::Instance() {
    // The search covers calls made before Awake has run.
    if (!g_instance.Get()) g_instance = Engine::FindObjectOfType<PlayerDieManager>();
    return g_instance.Get();
}

void PlayerDieManager::Awake() { g_instance = this; }

void PlayerDieManager::OnDestroy() {
    // A manager that is not the registered one must not unregister the one that is.
    if (g_instance == this) g_instance = nullptr;
    // A scene left during the black screen must not keep the dialogs of the next one shut.
    if (dialogsHeld_) Game::UI::UniversalYesNoPanel::CanShow = true;
}

Engine::GameObject* PlayerDieManager::GetSpecificRagdoll(DamageType lastDamageType) const {
    for (const RagdolChanger& changer : RagdolChangers) {
        // The first match ends the search even if its ragdoll reference is empty, so a later entry
        // for the same type is not reached.
        if (changer.LastHitDamageType == lastDamageType) return changer.ChangedRagdoll.Get();
    }
    return nullptr;
}

PlayerDieManager::SequenceFactory PlayerDieManager::PlayerDieCoroutine() {
    Debugg::LogColor("How did he died", Engine::Color::yellow, this);
    // An empty std::function tests false, which is how clearing the factory brings DeathSequence
    // back.
    if (m_PlayerDieCoroutine) return m_PlayerDieCoroutine;
    return [this] { return DeathSequence(); };
}

void PlayerDieManager::OnPlayerDie() {
    if (GlobalComponent::PoolManager::missionInProgress) {
        gpStarter* starter = gpStarter::instance();
        if (ZoneMissionManager* missions = starter ? starter->levelMissionsManager.Get() : nullptr) missions->missionFailed();
    }
    if (deadEventTriggered) return;
    // Set before the event is raised, so a listener that calls OnPlayerDie again stops at the
    // guard instead of starting a second sequence.
    deadEventTriggered = true;

    // The fade-in counts up from the current alpha, so it has to start from zero.
    SetBlackScreenAlpha(0.0f);
    SetDeadMessageText({});
    PlayerDiedEvent.Invoke(Engine::Time::time());
    if (PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance()) hub->SwitchInOutVehicleButtons(false, false, false);
    if (FactionsManager::HasInstance()) {
        FactionsManager& factions = FactionsManager::Instance();
        factions.ChangePlayerRelations(Faction::Police, Relations::Neutral);
        factions.ChangeFriendlyFactionsRelation(Faction::Police, Relations::Neutral);
    }
    runningSequence_ = PlayerDieCoroutine();
    // Called through the member on purpose: a coroutine made by a lambda refers to the closure's
    // captures, and a temporary factory would be gone by the first resume.
    StartRoutine(runningSequence_());
}

Engine::Routine PlayerDieManager::DeathSequence() {
    // Lives in the coroutine's frame, so it keeps the panel across the suspensions until the last
    // step reopens it.
    Engine::Ref<Engine::Animator> previousPanel;
    RunStep("opening the death panel", [&] {
        Game::UI::MenuPanelManager* menu = Links.MenuManager.Get();
        if (!menu) return;
        previousPanel = menu->currentPanelAnimator.Get();
        menu->OpenPanel(Links.DeadPanel.Get());
    });
    // Frame by frame, at whatever time scale.
    while (Links.BlackScreen.Get() && BlackScreenAlpha() < BlackScreenLevel) {
        SetBlackScreenAlpha(BlackScreenAlpha() + FadeSpeed);
        co_await Engine::EndOfFrame();
    }

    // Has to come before the resurrection: the circle is centred on the hero, who still lies where
    // he died.
    RunStep("clearing the enemies around the hero", [] {
        if (Game::Character::CharacterController::Player* hero = CurrentHero()) {
            Extras::EntityManager::Instance().ReturnToPoolAllEnemiesAroundPoint(hero->transform()->position(),
                                                                                 ClearAroundRadius);
        }
    });
    Game::UI::UniversalYesNoPanel::CanShow = false;
    // Tells OnDestroy that the dialogs are locked by this sequence and must be released if the
    // scene goes first.
    dialogsHeld_ = true;
    // Billing and resurrection are separate steps, so a failed payment still lets him wake.
    RunStep("paying the hospital", [this] { PayRessurectCost(false); });
    RunStep("resurrecting the hero", [this] { RessurectPlayer(); });

    // The message runs on real time, so it reads the same while the game is paused.
    std::string shown;
    // At the default delays a ten-character message takes 2 s to type, stays 1 s and takes 1 s to
    // erase. An empty one leaves just the WaitingTime pause.
    for (const char letter : DeadMessage) {
        shown.push_back(letter);
        SetDeadMessageText(shown);
        co_await Engine::WaitRealSeconds(TextTypingDelay);
    }
    co_await Engine::WaitRealSeconds(WaitingTime);
    while (!shown.empty()) {
        shown.pop_back();
        SetDeadMessageText(shown);
        co_await Engine::WaitRealSeconds(TextTypingDelay * 0.5f);
    }

    Game::UI::UniversalYesNoPanel::CanShow = true;
    dialogsHeld_ = false;
    // From here OnPlayerDie accepts a new death, although the fade-out and the report are still to
    // come.
    deadEventTriggered = false;
    while (Links.BlackScreen.Get() && BlackScreenAlpha() > 0.0f) {
        // Clamped so the last step lands on exactly 0: at 0.2 a frame, a level of 0.5 goes 0.3,
        // 0.1, 0.
        SetBlackScreenAlpha(std::max(0.0f, BlackScreenAlpha() - 2.0f * FadeSpeed));
        co_await Engine::EndOfFrame();
    }

    RunStep("reopening the game panel", [&] {
        Game::UI::MenuPanelManager* menu = Links.MenuManager.Get();
        // Without a remembered panel the menu is left as it is.
        if (menu && previousPanel.Get()) menu->OpenPanel(previousPanel.Get());
        if (ControlsPanelManager::Instance()) Controls::SetControlsSubPanel(ControlsType::Character, 0);
    });
    co_await Engine::WaitSeconds(DeadEventDelay);
    // Taken before the hub is looked up, so dieInCar is cleared even when nobody is there to hear
    // the cause.
    const DethType cause = TakeDeathCause();
    if (Game::GlobalComponent::Qwest::GameEventManager::HasInstance()) {
        Game::GlobalComponent::Qwest::GameEventManager::Instance().Event->PlayerDeadEvent(cause);
    }
}

// An exception escaping a step would end the coroutine and could leave the screen black and the
// dialogs locked. Types not derived from std::exception still pass through.
void PlayerDieManager::RunStep(std::string_view what, const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        Engine::Log::Error("PlayerDieManager: {} failed: {}", what, error.what());
    }
}

DethType PlayerDieManager::TakeDeathCause() {
    // The car flag outranks the damage type: a hero shot at the wheel is reported as CarAccident.
    if (dieInCar) {
        dieInCar = false;
        return DethType::CarAccident;
    }
    const Game::Character::CharacterController::Player* hero = CurrentHero();
    // Without a hero, Instant stands in and falls to the default, None.
    switch (hero ? hero->LastDamageType : DamageType::Instant) {
        case DamageType::Water: return DethType::Drowing;
        case DamageType::Explosion: return DethType::Explosion;
        case DamageType::Collision: return DethType::Falling;
        case DamageType::Bullet: return DethType::Shooting;
        default: return DethType::None;
    }
}

void PlayerDieManager::PayRessurectCost(bool answer) {
    auto* counters = Game::Character::PlayerInfoManager::Instance();
    // An answer of true charges nothing.
    if (answer || !counters) return;
    const int money = counters->GetInfoValue(PlayerInfoType::Money);
    if (money < 1) return;
    // With a cost of 1000, a hero with 300 pays 300 and ends at zero, and one with 5000 keeps
    // 4000.
    const int cost = std::min(money, HospitalRessurectCost);
    if (auto* log = Game::GlobalComponent::InGameLogManager::TryInstance()) {
        log->RegisterNewMessage(Game::GlobalComponent::MessageType::NegativeMoney, "-" + std::to_string(cost));
    }
    counters->ChangeInfoValue(PlayerInfoType::Money, -cost, false);
}

Engine::GameObject* PlayerDieManager::RessurectPoint() const {
    const Game::Character::CharacterController::Player* hero = CurrentHero();
    if (!hero) return HospitalRessurectPoint.Get();
    // Water is tested before the attacker, so a hero who drowned after a police hit still wakes at
    // a port.
    if (hero->LastDamageType == DamageType::Water) {
        // The first of equally near ports wins.
        const Engine::Vector3 at = hero->transform()->position();
        Engine::GameObject* nearest = nullptr;
        float best = std::numeric_limits<float>::infinity();
        for (const auto& ref : Ports) {
            Engine::GameObject* port = ref.Get();
            if (!port) continue;
            const float distance = Engine::Vector3::Distance(at, port->transform()->position());
            // The null test accepts the first usable port whatever its distance; after that only a
            // strictly smaller distance replaces it.
            if (!nearest || distance < best) {
                nearest = port;
                best = distance;
            }
        }
        if (nearest) return nearest;
        return HospitalRessurectPoint.Get();
    }
    const HitEntity* attacker = hero->LastHitOwner.Get();
    if (attacker && attacker->Faction == Faction::Police) return PoliceRessurectPoint.Get();
    return HospitalRessurectPoint.Get();
}

void PlayerDieManager::RessurectPlayer() {
    Game::Character::CharacterController::Player* hero = CurrentHero();
    if (!hero) throw Engine::Error("no hero to resurrect");
    // His last hit picks the point (resurrection keeps it); without a point there is nowhere to wake him.
    Engine::GameObject* point = RessurectPoint();
    // Checked before Resurrect, so a missing point does not leave him alive at the place of his
    // death.
    if (!point) throw Engine::Error("no resurrection point for the hero");
    hero->Resurrect();
    const HitEntity* attacker = hero->LastHitOwner.Get();
    const bool losesWeapon = hero->LastDamageType == DamageType::Water || (attacker && attacker->Faction == Faction::Police);
    if (losesWeapon && LostWeaponAfterDead) hero->LostCurrentWeapon();

    const Engine::Vector3 position = point->transform()->position();
    // Moved along with him, so it does not still hold the place of death after the jump.
    if (Game::Character::CharacterController::DontGoThroughThings* tunnels = hero->dontGoThroughThings.Get())
        tunnels->previousPosition = position;
    HitEntity* registered = Extras::EntityManager::Instance().Player();
    // The object moved is the registered player's, which need not be the hero's own; his is the
    // fallback.
    Engine::GameObject* body = registered ? registered->gameObject() : hero->gameObject();
    // Switched off for the jump and on again afterwards, so he becomes active at the new pose.
    body->SetActive(false);
    body->transform()->SetPositionAndRotation(position, point->transform()->rotation());
    body->SetActive(true);
    PlayerResurrectEvent.Invoke(Engine::Time::time());
}

float PlayerDieManager::BlackScreenAlpha() const {
    const Engine::UI::Image* screen = Links.BlackScreen.Get();
    // A missing screen reads as transparent, so loops on this value must test the reference
    // themselves.
    return screen ? screen->color().a : 0.0f;
}

void PlayerDieManager::SetBlackScreenAlpha(float alpha) {
    if (Engine::UI::Image* screen = Links.BlackScreen.Get()) screen->SetColor({0.0f, 0.0f, 0.0f, alpha});
}

void PlayerDieManager::SetDeadMessageText(const std::string& text) {
    if (Engine::UI::Text* message = Links.DeadMessageText.Get()) message->SetText(text);
}

}  // namespace Game::Character::CharacterController
