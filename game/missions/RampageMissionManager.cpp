/*
 * Runs a rampage from the offer to its end. startUp builds the pass flags and reveals the
 * remaining disks; triggeredDisk remembers a disk and opens the offer; missionYes starts the
 * enemies, the countdown and the hooks for death and time-out. Whichever of missionRampagePassed
 * and missionRampageFailed comes first clears running_, which turns later endings away, and both
 * go through missionOver to undo the hooks. The stored pass count feeds the kill target, the
 * reward and the logged number.
 */
#include "game/missions/RampageMissionManager.h"

#include "game/missions/EnemyGroupManager.h"
#include "game/missions/MissionDependencyManager.h"
#include "game/missions/TimeController.h"

#include "game/ads/analytics/GameUtils.h"
#include "game/city/npc/EntityManager.h"
#include "game/foundation/AppPreferences.h"
#include "game/foundation/Debugg.h"
#include "game/foundation/PlayerInfoManager.h"
#include "game/hero/Player.h"
#include "game/hero/damage/HitEntity.h"

#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Game::Missions {

using Game::Character::CharacterController::Player;
using Game::GlobalComponent::AppPreferences;

namespace {

void Show(const Engine::Ref<Engine::GameObject>& object, bool on) {
    if (Engine::GameObject* go = object.Get()) go->SetActive(on);
}

// Null when there is no player entity or it has no Player component; callers must check.
Player* Hero() {
    auto* entity = Game::Character::Extras::EntityManager::Instance().Player();
    return entity ? entity->GetComponent<Player>() : nullptr;
}

}  // namespace

void RampageMissionManager::DeclareMessages(Engine::MessageTable& table) {
    table.Add("missionYes", &RampageMissionManager::missionYes);
    table.Add("missionDoNotAccept", &RampageMissionManager::missionDoNotAccept);
}

void RampageMissionManager::Start() { StartRoutine(startUp()); }

Engine::Routine RampageMissionManager::startUp() {
    Engine::Transform* disks = rampagePointsPar.Get();
    if (!disks) co_return;
    disks->gameObject()->SetActive(false);
    // Each disk is switched off by itself as well, so that turning the parent on later shows none
    // of them before its turn.
    for (int i = 0; i < disks->childCount(); ++i) disks->GetChild(i)->gameObject()->SetActive(false);
    // The minimap is found by a scene search, so there is nothing to wait for but the HUD's first moments.
    co_await Engine::WaitSeconds(2.0f);
    const int count = disks->childCount();
    // The flags exist only from here on, which is why other methods test rampageBits before using
    // it.
    rampageBits.emplace(count, bitsKey);
    disks->gameObject()->SetActive(true);
    // The disks not yet passed appear one after the other.
    for (int i = 0; i < count; ++i) {
        // The whole reveal is spread over about a second: 20 disks come 0.05 s apart.
        co_await Engine::WaitSeconds(1.0f / static_cast<float>(count));
        // The child count is read again because disks may have been removed during the waits.
        if (i < disks->childCount()) disks->GetChild(i)->gameObject()->SetActive(!rampageBits->GetBit(i));
    }
    co_await Engine::WaitSeconds(1.0f);
}

void RampageMissionManager::OnApplicationQuit() {
    if (rampageBits) rampageBits->SaveToPlayerPrefs();
}

int RampageMissionManager::getPassedRampages() { return std::max(0, AppPreferences::GetInt(prefRampage, 0)); }

int RampageMissionManager::KillTarget() const {
    const int disks = rampagePointsPar ? rampagePointsPar->childCount() : 0;
    // The share of disks passed, held to 0..1 even if the stored count exceeds the disks; without
    // disks it is 0, which avoids a division by zero.
    const float t = disks > 0 ? std::clamp(static_cast<float>(getPassedRampages()) / static_cast<float>(disks), 0.0f, 1.0f) : 0.0f;
    const auto [low, high] = minMaxEnemies;
    // A step of zero or less counts as 1, since it is divided by below.
    const float step = static_cast<float>(std::max(1, enDifference));
    // Halves go to the even neighbour.
    const float v = std::nearbyint((static_cast<float>(low) + static_cast<float>(high - low) * t) / step);
    // The limits win over the step: a low of 12 with step 5 rounds to 10 and is raised back to 12.
    return std::clamp(static_cast<int>(v * step), low, high);
}

void RampageMissionManager::initTexts(int target) {
    if (descText) descText->SetText("Kill " + std::to_string(target) + " gang members in 2 minutes!");
    if (scoreText) scoreText->SetText("0");
}

int RampageMissionManager::DiskIndex() const {
    const Engine::GameObject* disk = currentDisk.Get();
    if (!disk || !rampagePointsPar) return -1;
    for (int i = 0; i < rampagePointsPar->childCount(); ++i)
        if (rampagePointsPar->GetChild(i)->gameObject() == disk) return i;
    return -1;
}

void RampageMissionManager::triggeredDisk(Engine::GameObject* disk) {
    // currentDisk must stay the running rampage's disk, because the ending flags and hides or
    // shows that one.
    if (running_) return;
    currentDisk = disk;
    Show(missionStartPanel, true);
}

void RampageMissionManager::missionYes() {
    Engine::GameObject* disk = currentDisk.Get();
    const int index = DiskIndex();
    // A repeated acceptance, a vanished disk or one that is not a child of rampagePointsPar starts
    // nothing.
    if (running_ || !disk || index < 0) return;
    running_ = true;
    const int p = getPassedRampages();
    const int target = KillTarget();
    initTexts(target);
    if (EnemyGroupManager* groups = enemyGroupManager.Get())
        groups->startMissionSpawning(disk->transform(), index % 2, target, [this] { missionRampagePassed(); });
    disk->SetActive(false);
    if (Player* hero = Hero()) {
        hero->playerDiedCall.Add({this, &RampageMissionManager::missionRampageFailed});
        // Remembered so that missionOver unhooks this same hero, whoever is the player by then.
        hookedHero_ = hero;
    }
    if (timeController) timeController->timeOverAction.Add({this, &RampageMissionManager::missionRampageFailed});
    Show(missionContinousPanel, true);
    if (timeController) {
        timeController->timeText = timerText;
        timeController->StartTimer(rampageTime);
    }
    missionStarted(p);
}

void RampageMissionManager::missionStarted(int passes) {
    MissionDependencyManager* families = MissionDependencyManager::OfGameFlow();
    if (families) families->ruvoMissionStarted(MissionDependencyManager::mdm_mission::rampage);
    logg(MissionDependencyManager::ProgressStart);
    if (families) families->ruvoMissionLastIndex(passes);
    Show(disksContainer, false);
}

void RampageMissionManager::missionRampagePassed() {
    if (!running_) return;
    // Cleared before anything else, so a death or time-out arriving during the steps below cannot
    // also fail the rampage.
    running_ = false;
    Show(currentDisk, false);
    if (rampageBits) rampageBits->SetBit(DiskIndex(), true);
    const int p = getPassedRampages();
    // Uses the count before this pass: the first rampage pays 100, the fourth 50 * 3 + 100 = 250.
    const int reward = 50 * p + 100;
    if (rewardText) rewardText->SetText("Reward $" + std::to_string(reward));
    // The panel's reward is paid as it shows, once per rampage.
    if (Game::Character::PlayerInfoManager::Instance())
        Game::Character::PlayerInfoManager::SetMoney(Game::Character::PlayerInfoManager::Money() + reward);
    // Must come before the count is raised: logg adds 1 to the stored count and would otherwise
    // report the next rampage.
    logg(MissionDependencyManager::ProgressComplete);
    AppPreferences::SetInt(prefRampage, p + 1);
    AppPreferences::Save();
    Show(missionCompletePanel, true);
    missionOver();
    if (MissionDependencyManager* families = MissionDependencyManager::OfGameFlow()) families->ruvoMissionEnded(true);
}

void RampageMissionManager::missionRampageFailed() {
    if (!running_) return;
    running_ = false;
    Game::GlobalComponent::Debugg::LogRed("missionRampageFailed called");
    // Failing leaves no kill target to reach, so the enemy pool is cleaned here.
    if (EnemyGroupManager* groups = enemyGroupManager.Get()) groups->cleanPoolAll();
    Show(missionFailedPanel, true);
    missionOver();
    if (MissionDependencyManager* families = MissionDependencyManager::OfGameFlow()) families->ruvoMissionEnded(false);
    // missionYes hid the disk; showing it again lets the hero retry, and its flag stays unset.
    Show(currentDisk, true);
    logg(MissionDependencyManager::ProgressFail);
}

// The clean-up shared by both endings. A passed disk stays hidden when the container returns,
// because it was switched off itself.
void RampageMissionManager::missionOver() {
    Show(disksContainer, true);
    // The removal names the same object and method pair that missionYes added.
    if (Player* hero = hookedHero_.Get()) hero->playerDiedCall.Remove({this, &RampageMissionManager::missionRampageFailed});
    hookedHero_ = nullptr;
    if (timeController) {
        timeController->timeOverAction.Remove({this, &RampageMissionManager::missionRampageFailed});
        timeController->stopTimer();
    }
    Show(missionContinousPanel, false);
}

void RampageMissionManager::logg(int status) {
    // The number logged counts from 1: with no rampage passed yet it is 1.
    Game::Ads::GameUtils::LogRuvoMission("RampageMission", getPassedRampages() + 1, status);
}

}  // namespace Game::Missions
