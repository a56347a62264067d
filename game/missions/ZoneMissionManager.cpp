/*
 * Runs the zone missions of a level under one of two strategies, picked in NextRefrencesSet. The
 * progression strategy opens the single zone at the stored count of cleared missions; the random
 * one starts two routines, one offering missions in a dialog and one switching zones by the hero's
 * distance. Both leave the zone in tempZoneMLevel, which the cutscene and result functions use
 * later, and currentLvlIndex, which picks the zone to start and the number to log. Buttons and
 * other outside calls arrive by name through the message table, and completion or failure ends in
 * a panel that stops play until a button resumes it.
 */
#include "game/missions/ZoneMissionManager.h"

#include "game/missions/LevelZonesManager.h"
#include "game/missions/MissionCSStarter.h"
#include "game/missions/MissionDependencyManager.h"
#include "game/missions/Mission_Zone.h"
#include "game/missions/ST_GameManager.h"
#include "game/missions/Tutorial_Manager.h"

#include "game/ads/analytics/GameUtils.h"
#include "game/ads/PurchaseKinds.h"
#include "game/city/npc/EntityManager.h"
#include "game/foundation/AppPreferences.h"
#include "game/foundation/GameFlowManagerExp.h"
#include "game/foundation/GameplayUtils.h"
#include "game/foundation/PlayerInfoManager.h"
#include "game/foundation/STATICS.h"
#include "game/foundation/gpStarter.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/interface/UIGameController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Game::Missions {

using Game::Ads::missionStatusEnum;
using Game::GlobalComponent::AppPreferences;
using Game::GlobalComponent::GameplayUtils;

namespace {
// An unset reference is skipped, so panels and labels may be left out of a scene.
void Show(const Engine::Ref<Engine::GameObject>& go, bool shown) {
    if (Engine::GameObject* g = go.Get()) g->SetActive(shown);
}
MissionDependencyManager* Families() {
    auto* flow = Game::GlobalComponent::GameFlowManagerExp::instance();
    return flow ? flow->mDepencdencyManager.Get() : nullptr;
}
// Null covers a bad index, an empty slot and an object without the component, so callers need just
// one check.
Mission_Zone* ZoneAt(const std::vector<Engine::Ref<Engine::Transform>>& levels, int index) {
    if (index < 0 || index >= static_cast<int>(levels.size())) return nullptr;
    Engine::Transform* t = levels[static_cast<std::size_t>(index)].Get();
    return t ? t->gameObject()->GetComponent<Mission_Zone>() : nullptr;
}
// The log needs some kind even without a zone, and gangWar serves as the fallback.
std::string KindName(const Mission_Zone* zone) {
    return zone ? std::string(missionZTypeName(zone->missionType)) : std::string(missionZTypeName(missionZType::gangWar));
}
}  // namespace

// The text keys are what senders use, so renaming a method must leave its key alone. The key
// "Yes_StartRandomMission" leads to the Move variant, not to the method of the same name.
void ZoneMissionManager::DeclareMessages(Engine::MessageTable& table) {
    table.Add("HomeButton", &ZoneMissionManager::HomeButton);
    table.Add("RestartMissionButton", &ZoneMissionManager::RestartMissionButton);
    table.Add("PlayFreeButton", &ZoneMissionManager::PlayFreeButton);
    table.Add("ReactivateFailPanelFunction", &ZoneMissionManager::ReactivateFailPanelFunction);
    table.Add("nextRefr_delay", &ZoneMissionManager::nextRefr_delay);
    table.Add("CloseRandomMission", &ZoneMissionManager::CloseRandomMission);
    table.Add("zoneCutsceneEnded", &ZoneMissionManager::zoneCutsceneEnded);
    table.Add("StartWaveMessage", &ZoneMissionManager::StartWaveMessage);
    table.Add("disableMapMarker", &ZoneMissionManager::disableMapMarker);
    table.Add("Yes_StartRandomMission", &ZoneMissionManager::Yes_StartRandomMissionMove);
    table.Add("nextRef_randomLevelStrategy", &ZoneMissionManager::nextRef_randomLevelStrategy);
}

void ZoneMissionManager::OnEnable() { NextRefrencesSet(); }

// Common entry for enabling, restarting and the delayed refresh, so it undoes what a result screen
// leaves behind: the time scale, the completion panel and the stopped play.
void ZoneMissionManager::NextRefrencesSet() {
    Engine::Time::SetTimeScale(1.0f);
    clr = Engine::Color(0.0f, 0.0f, 1.0f, 1.0f);
    auto* starter = Game::GlobalComponent::gpStarter::instance();
    MainPlayer = starter ? starter->GetCurrentCharacter() : nullptr;
    if (ST_GameManager::Instance().useRandomLevelStrategy) {
        SetUpRandomStrategy();
    } else {
        nextRef_progressionStrategy();
    }
    Show(levelComplete, false);
    GameplayUtils::changeResumeState(true);
}

void ZoneMissionManager::nextRef_progressionStrategy() {
    ST_GameManager& settings = ST_GameManager::Instance();
    // A damaged store (a negative count) starts the campaign over rather than pointing before the first zone.
    settings.mission_no = std::max(0, AppPreferences::GetInt(ClearedKey, 0));
    currentLvlIndex = settings.mission_no;
    // The count doubles as the index of the next zone: with 5 zones, a count of 2 opens Levels[2],
    // and 5 means that all are cleared.
    if (settings.mission_no >= static_cast<int>(Levels.size())) {
        Engine::Log::Info("Levels are finished!");
        return;
    }
    Mission_Zone* zone = ZoneAt(Levels, settings.mission_no);
    if (!zone) {
        Engine::Log::Error("Zone mission {} has no mission zone", settings.mission_no);
        return;
    }
    // Leaving here keeps tempZoneMLevel on the previous zone and the map marker untouched.
    if (!zone->IsPlayable()) return;
    tempZoneMLevel = zone;
    zone->failFlag = false;
    Mission_Zone::abandonCheck = false;

    Engine::Transform* zoneTransform = zone->transform();
    // A restart comes through here again with the same zone; the check keeps it from being listed
    // twice.
    const bool listed = std::any_of(LevelLocations.begin(), LevelLocations.end(),
                                    [&](const LevelLocationDetail& d) { return d.LevelObj.Get() == zoneTransform; });
    zone->gameObject()->SetActive(true);
    assignVisuals_currentFight(zone);
    if (Engine::GameObject* marker = missionMapMarker.Get()) {
        marker->transform()->SetPosition(zone->GotoLocation->position());
        marker->SetActive(true);
    }
    if (!listed) LevelLocations.push_back({zone->GotoLocation, zoneTransform, {}});
    // Called with false, this moves nobody: it stores tempPos and closes the offer dialog. After a
    // failure that step is left out.
    if (missionStatus != MissionStatus::Failed) Yes_StartRandomMission(false);
    if (Game::GlobalComponent::STATICS::TESTING_PHASE) Engine::Log::Error("Mission Button {}", zone->gameObject()->name());
    // Missions are numbered from one for the outside, so index 2 is reported as mission 3.
    Mission_Zone::s_mission_no = currentLvlIndex + 1;
    Game::Ads::GameUtils::LogMission(currentLvlIndex + 1, KindName(zone), missionStatusEnum::init);
}

// Paints cleared zones and lists the open ones with their meeting points; that list is what
// RandomCheck works from. The last zone found stays in tempZoneMLevel.
void ZoneMissionManager::SetUpRandomStrategy() {
    StartRoutine(RandomOffers(static_cast<float>(timeInSec)));
    for (std::size_t i = 0; i < Levels.size(); ++i) {
        Engine::Log::Info("caling.......");
        Mission_Zone* zone = ZoneAt(Levels, static_cast<int>(i));
        if (!zone) continue;
        tempZoneMLevel = zone;
        if (zone->GetCompleteStats()) {
            assignVisuals(zone);
        } else {
            LevelLocations.push_back({zone->GotoLocation, zone->transform(), {}});
            Engine::Log::Info("{}", LevelLocations.capacity());
            assignVisuals_currentFight(zone);
        }
    }
    StartRoutine(RandomCheck());
}

bool ZoneMissionManager::HeroInVehicle() const {
    auto* hub = Game::Character::CharacterController::PlayerInteractionsManager::Instance();
    return hub && (hub->inVehicle || hub->sitInVehicle);
}

// The first offer comes after a minute, later ones at the period given at the start. The loop has
// no end of its own and runs as long as the routine does.
Engine::Routine ZoneMissionManager::RandomOffers(float period) {
    co_await Engine::WaitSeconds(60.0f);
    for (;;) {
        InvokeStartRandomMission();
        co_await Engine::WaitSeconds(period);
    }
}

Engine::Routine ZoneMissionManager::RandomCheck() {
    for (;;) {
        co_await Engine::WaitSeconds(1.0f);
        // An offer already on screen is withdrawn once the hero takes a vehicle or a mission
        // becomes active.
        if (HeroInVehicle() || !CurrentLevelActive.empty()) {
            timeInSec = 30;
            Show(DailogLvl, false);
        }
        Engine::Transform* hero = MainPlayer.Get();
        for (const LevelLocationDetail& record : LevelLocations) {
            Engine::Transform* go = record.GoLocation.Get();
            Engine::Transform* zone = record.LevelObj.Get();
            if (!go || !zone) continue;
            // A listed zone is switched on only while the hero is nearer than TriggerRange to its
            // meeting point, not to the zone itself. With no hero, or no zone in tempZoneMLevel,
            // the listed zones are switched off.
            const bool near = hero && tempZoneMLevel.Get() && (hero->position() - go->position()).magnitude() < TriggerRange;
            zone->gameObject()->SetActive(near);
        }
    }
}

// Only picks a zone and opens the dialog; the mission itself waits for the player's answer, which
// reads currentLvlIndex.
void ZoneMissionManager::InvokeStartRandomMission() {
    if (HeroInVehicle() || !CurrentLevelActive.empty()) {
        timeInSec = 30;
        Engine::Log::Info("Invoke Call again in {} sec because of Player in Vehicle or already Having a level.", timeInSec);
        return;
    }
    if (Levels.empty()) return;
    const int drawn = Engine::Random::Range(0, static_cast<int>(Levels.size()));
    if (Mission_Zone* zone = ZoneAt(Levels, drawn); zone && !zone->GetCompleteStats()) {
        currentLvlIndex = drawn;
        Show(DailogLvl, true);
        timeInSec = 60;
        Engine::Log::Info("Invoke Call again in {}", timeInSec);
        return;
    }
    // The drawn zone was cleared or missing, so the first open one is taken in list order: if 2
    // was drawn and 0 and 2 are cleared, zone 1 is offered. With none open, no dialog appears.
    for (std::size_t i = 0; i < Levels.size(); ++i) {
        Mission_Zone* zone = ZoneAt(Levels, static_cast<int>(i));
        if (!zone || zone->GetCompleteStats()) continue;
        currentLvlIndex = static_cast<int>(i);
        Show(DailogLvl, true);
        timeInSec = 90;
        Engine::Log::Info("Invoke Call again in {} sec because of already Having a level.", timeInSec);
        return;
    }
}

// During the tutorial, or without a zone and meeting point, it returns early and leaves the dialog
// as it is.
void ZoneMissionManager::Yes_StartRandomMission(bool changePos) {
    if (Tutorial_Manager::tutorial_state_pref()) return;
    Mission_Zone* zone = ZoneAt(Levels, currentLvlIndex);
    if (!zone || !zone->GotoLocation.Get()) return;
    // The target lies 25 units along y from the meeting point, so the hero is not put exactly on
    // it.
    tempPos = zone->GotoLocation->position() + Engine::Vector3(0.0f, 25.0f, 0.0f);
    if (changePos) Game::Character::Extras::EntityManager::Instance().changePlayerPosition(tempPos);
    if (Game::GlobalComponent::STATICS::TESTING_PHASE && MainPlayer.Get())
        Engine::Log::Error("{}", MainPlayer->gameObject()->name());
    Show(DailogLvl, false);
}

// Opens the cutscene state that zoneCutsceneEnded closes: shared objects on, current camera off,
// interface told. A negative kind plays without subtitles.
void ZoneMissionManager::zoneCutsceneStarted(int kind) {
    Show(common_Mission_CS_PAR, true);
    enableDisableCurCam(false);
    if (auto* ui = Game::UI::UIGameController::Instance()) ui->cutsceneStart();
    if (kind >= 0)
        if (MissionCSStarter* subtitles = missionCutsceneStarter.Get()) subtitles->startThisMission(kind);
}

void ZoneMissionManager::zoneCutsceneEnded() {
    enableDisableCurCam(true);
    Show(common_Mission_CS_PAR, false);
    if (auto* ui = Game::UI::UIGameController::Instance()) ui->cutsceneEnd();
    // The zone is told last, when the camera and the interface are already back in play.
    if (Mission_Zone* zone = tempZoneMLevel.Get()) zone->mCutsceneEnded();
}

void ZoneMissionManager::enableDisableCurCam(bool val) {
    if (auto* flow = Game::GlobalComponent::GameFlowManagerExp::instance()) flow->enableDisableCurrentCam(val);
}

void ZoneMissionManager::StartWaveMessage(int waveNo) {
    // The old banner must stop first, or its pending hide would cut the new one short: a wave
    // announced 1.5 seconds after the last would vanish after half a second.
    if (banner_) StopRoutine(banner_);
    banner_ = StartRoutine(WaveMsgCall(waveNo));
}

Engine::Routine ZoneMissionManager::WaveMsgCall(int waveNo) {
    // The flag governs the text alone; the label appears for two seconds either way.
    if (showWaveMsg)
        if (Engine::UI::Text* text = waveMsg.Get()) text->SetText("Wave " + std::to_string(waveNo));
    Show(waveLabel, true);
    co_await Engine::WaitSeconds(2.0f);
    Show(waveLabel, false);
    if (showWaveMsg)
        if (Engine::UI::Text* text = waveMsg.Get()) text->SetText("");
}

void ZoneMissionManager::LevelCompleteFunction() {
    disableMapMarker();
    missionStatus = MissionStatus::Complete;
    Show(levelComplete, true);
    GameplayUtils::changeResumeState(false);
    if (auto* info = Game::Character::PlayerInfoManager::Instance()) {
        // The reward of 200 is added before the save so that the saved values can include it.
        Game::Character::PlayerInfoManager::SetMoney(Game::Character::PlayerInfoManager::Money() + 200);
        info->SaveAllInfoValues();
    }
    missionIn_ProgressS = false;
    if (MissionDependencyManager* families = Families()) families->ruvoMissionEnded(true);
    Game::Ads::GameUtils::LogMission(currentLvlIndex + 1, KindName(tempZoneMLevel.Get()), missionStatusEnum::passed);
}

void ZoneMissionManager::LevelFailedFunction() {
    missionStatus = MissionStatus::Failed;
    disableMapMarker();
    levelFailPanelEn(true);
    missionIn_ProgressS = false;
    if (MissionDependencyManager* families = Families()) families->ruvoMissionEnded(false);
    // The abandon flag only picks the logged reason here; the next progression refresh clears it
    // when it opens a zone.
    const auto status = Mission_Zone::abandonCheck ? missionStatusEnum::failAbandon : missionStatusEnum::failDead;
    Game::Ads::GameUtils::LogMission(currentLvlIndex + 1, KindName(tempZoneMLevel.Get()), status);
}

void ZoneMissionManager::RemoveFromList(Mission_Zone* zone) {
    if (!zone) return;
    assignVisuals(zone);
    zone->enabledBool = false;
    zone->gameObject()->SetActive(false);
    Engine::Transform* zoneTransform = zone->transform();
    const auto found = std::find_if(LevelLocations.begin(), LevelLocations.end(),
                                    [&](const LevelLocationDetail& d) { return d.LevelObj.Get() == zoneTransform; });
    // Taking the record out matters as much as switching the zone off, since RandomCheck would
    // otherwise turn it on again when the hero comes near.
    if (found != LevelLocations.end()) LevelLocations.erase(found);
}

void ZoneMissionManager::missionFailed() {
    // The failure goes to the zone registered as the current handler, which need not be the one in
    // tempZoneMLevel.
    if (Mission_Zone* zone = Mission_Zone::curLevelHandler.Get()) zone->missionIsFailed();
}

// Paints the first count zones as cleared. A count beyond the list stops at its end, and empty
// slots are skipped.
void ZoneMissionManager::recolorZones(int count) {
    for (int i = 0; i < count && i < static_cast<int>(Levels.size()); ++i)
        if (Mission_Zone* zone = ZoneAt(Levels, i)) assignVisuals(zone);
}

// Panel and play state are tied together: showing it stops play, hiding it resumes.
void ZoneMissionManager::levelFailPanelEn(bool val) {
    if (Engine::UI::Image* panel = levelFailed.Get()) panel->gameObject()->SetActive(val);
    GameplayUtils::changeResumeState(!val);
}

void ZoneMissionManager::HomeButton() {
    Engine::Time::SetTimeScale(1.0f);
    Engine::SceneManager::LoadSceneAsync("MainMenu");
}

void ZoneMissionManager::RestartMissionButton() {
    Engine::Time::SetTimeScale(1.0f);
    NextRefrencesSet();
    if (Engine::UI::Button* button = reactivateFailButton.Get()) button->gameObject()->SetActive(false);
    levelFailPanelEn(false);
}

// Lets the player roam after a failure: the panel goes, but the button that stays behind can bring
// it back through ReactivateFailPanelFunction.
void ZoneMissionManager::PlayFreeButton() {
    Engine::Time::SetTimeScale(1.0f);
    if (Engine::UI::Button* button = reactivateFailButton.Get()) button->gameObject()->SetActive(true);
    levelFailPanelEn(false);
    if (LevelZonesManager* zones = lzManager.Get()) zones->missionFailedOff();
}

void ZoneMissionManager::ReactivateFailPanelFunction() {
    Engine::Time::SetTimeScale(1.0f);
    disableMapMarker();
    levelFailPanelEn(true);
}

void ZoneMissionManager::nextRefr_delay() {
    // Play goes on during the 20 seconds before the next refresh.
    GameplayUtils::changeResumeState(true);
    StartRoutine(DelayedRefresh());
}

Engine::Routine ZoneMissionManager::DelayedRefresh() {
    co_await Engine::WaitSeconds(20.0f);
    NextRefrencesSet();
}

// Declining leaves currentLvlIndex alone, and the offer routine keeps running, so another offer
// can follow.
void ZoneMissionManager::CloseRandomMission() {
    timeInSec = 30;
    Show(DailogLvl, false);
    Engine::Log::Info("CloseRandomMission {}", timeInSec);
}

void ZoneMissionManager::assignVisuals(Mission_Zone* zone) {
    if (zone) zone->assignVisuals_rend(rend_Mat_lvl_Cleared);
}

void ZoneMissionManager::assignVisuals_currentFight(Mission_Zone* zone) {
    if (zone) zone->assignVisuals_rend(rend_Mat_lvl_CurrentFightZone);
}

void ZoneMissionManager::disableMapMarker() { Show(missionMapMarker, false); }

}  // namespace Game::Missions
