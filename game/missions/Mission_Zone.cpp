/*
 * Plays one zone as a small state machine driven by a once-a-second routine. CheckRoutine sees the
 * hero come into range and starts the mission; SpawnWave then fills the field, and NPCDeadCall
 * counts the enemies down until it sets state 2. The next check starts another wave or, when none
 * is left, runs Completion. The ways to fail all end in FailBody, which resets the zone and takes
 * its enemies back. The progress flags and the manager's CurrentLevelActive are shared with the
 * world outside the zone, so each path has to keep them in step.
 */
#include "game/missions/Mission_Zone.h"

#include "game/missions/LevEnemyGroupPreset.h"
#include "game/missions/LevelPlayerCheckAlive.h"
#include "game/missions/LevelZonesManager.h"
#include "game/missions/MissionDependencyManager.h"
#include "game/missions/ST_GameManager.h"
#include "game/missions/SpawnEnemyLevelDeath.h"
#include "game/missions/ZoneMissionManager.h"

#include "game/ads/analytics/GameUtils.h"
#include "game/ads/PurchaseKinds.h"
#include "game/city/npc/BaseStatusNPC.h"
#include "game/city/npc/EntityManager.h"
#include "game/foundation/AppPreferences.h"
#include "game/foundation/Debugg.h"
#include "game/foundation/GameFlowManagerExp.h"
#include "game/foundation/PoolManager.h"
#include "game/foundation/STATICS.h"
#include "game/foundation/gpStarter.h"
#include "game/interface/hud/IndecatorHandlerScript.h"

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/math/Random.h"
#include "engine/ui/Text.h"

#include <string>

namespace Game::Missions {

using Game::Character::CharacterController::HitEntity;
using Game::GlobalComponent::PoolManager;
using Game::GlobalComponent::gpStarter;

namespace {
Engine::Transform* CurrentCharacter() {
    gpStarter* starter = gpStarter::instance();
    return starter ? starter->GetCurrentCharacter() : nullptr;
}
void SetShown(Engine::Transform* t, bool shown) {
    if (t) t->gameObject()->SetActive(shown);
}
}  // namespace

// The strings are the names the messages are sent by, so a changed string has to be changed at the
// sender too.
void Mission_Zone::DeclareMessages(Engine::MessageTable& table) {
    table.Add("mCutsceneEnded", &Mission_Zone::mCutsceneEnded);
    table.Add("cheatLevelComp", &Mission_Zone::cheatLevelComp);
    table.Add("refreshFunc", &Mission_Zone::refreshFunc);
}

void Mission_Zone::Awake() {
    // A zone under a LevelZonesManager takes all its indicator templates from there, replacing
    // what was set on the zone itself; without one it keeps its own.
    if (const LevelZonesManager* zones = gameObject()->GetComponentInParent<LevelZonesManager>(true)) {
        OnscreenEnemy = zones->OnscreenEnemy;
        OnscreenTarget = zones->OnscreenTarget;
        OffScreen = zones->OffScreen;
        EnenmyOnScreenIcon = zones->EnemyOnScreenIcon;
        EnenmyOffScreenIcon = zones->EnemyOffScreenIcon;
        TextSubject = zones->TextSubject;
    }
    MainPlayer = CurrentCharacter();
    // The hero may not exist yet at this point. OnEnable then looks him up again, and
    // mission_started adds the check if he still lacks it.
    if (Engine::Transform* hero = MainPlayer.Get(); hero && !hero->gameObject()->GetComponent<LevelPlayerCheckAlive>())
        hero->gameObject()->AddComponent<LevelPlayerCheckAlive>()->Init(transform());
}

void Mission_Zone::OnEnable() {
    enabledBool = true;
    if (!MainPlayer.Get()) MainPlayer = CurrentCharacter();
    if (Engine::Transform* go = GotoLocation.Get()) {
        go->gameObject()->SetActive(true);
        if (OnscreenTarget.Get()) {
            // A zone offered again keeps the one indicator of its go-to point.
            // One that goes with a disabling earlier in this frame is replaced.
            auto* indicator = go->gameObject()->GetComponent<Game::UI::IndecatorHandlerScript>();
            if (!indicator || indicator->isDestroyPending())
                indicator = go->gameObject()->AddComponent<Game::UI::IndecatorHandlerScript>();
            // The zone works on copies, so the shared templates stay untouched for the other
            // zones.
            Engine::Transform* onScreen = Copy(OnscreenTarget.Get());
            // The distance text is expected on the marker's first child; a marker without children
            // gets no distance.
            Engine::UI::Text* distance =
                onScreen && onScreen->childCount() > 0 ? onScreen->GetChild(0)->gameObject()->GetComponent<Engine::UI::Text>() : nullptr;
            indicator->setIndicators(onScreen, Copy(OffScreen.Get()), distance, Engine::Camera::main(), MainPlayer.Get());
        }
        currentGoLoc = go->position();
    }
    // The routine waits a second before it looks at anything, so the manager found just below is
    // in place by its first check.
    StartRoutine(CheckRoutine());
    if (!levelManagerAreaOccupy.Get()) levelManagerAreaOccupy = gameObject()->GetComponentInParent<ZoneMissionManager>(true);
    // Static and shared by the zones, like currentGoLoc: the zone enabled last overwrites both.
    curLevelHandler = this;
}

void Mission_Zone::OnDisable() {
    if (ZoneMissionManager* manager = levelManagerAreaOccupy.Get()) manager->CurrentLevelActive.clear();
}

// The copy is placed under the original's own parent. A null original gives null, which lets
// callers pass on an icon that was never set.
Engine::Transform* Mission_Zone::Copy(Engine::Transform* original) const {
    if (!original) return nullptr;
    Engine::GameObject* copy = Engine::Object::Instantiate(original->gameObject(), original->parent(), false);
    return copy ? copy->transform() : nullptr;
}

// Stops at the first thing missing, so one call logs one problem. A wave needs just one filled
// spawn point and one filled template to pass; empty entries beside them are not reported.
bool Mission_Zone::IsPlayable() const {
    const std::string& name = gameObject()->name();
    if (!GotoLocation.Get()) {
        Engine::Log::Error("Mission zone {} has no go-to point", name);
        return false;
    }
    if (WaveSystem.empty()) {
        Engine::Log::Error("Mission zone {} has no waves", name);
        return false;
    }
    for (std::size_t i = 0; i < WaveSystem.size(); ++i) {
        const WaveFight& wave = WaveSystem[i];
        bool points = false, templates = false;
        for (const auto& p : wave.EnemySpawnpoints) points = points || p.Get();
        // Goes through WaveTemplates, so the check covers the same list SpawnWave will draw from,
        // preset or not.
        for (const auto& t : WaveTemplates(static_cast<int>(i))) templates = templates || t.Get();
        if (wave.AmountOfEnemies < 1 || !points || !templates) {
            Engine::Log::Error("Mission zone {} wave {} needs enemies, spawn points and templates", name, i);
            return false;
        }
    }
    return true;
}

const std::vector<Engine::Ref<Engine::Transform>>& Mission_Zone::WaveTemplates(int wave) const {
    // Gives the calls with no matching wave something to refer to, as the result is a reference.
    static const std::vector<Engine::Ref<Engine::Transform>> none;
    // A preset replaces the zone's own templates entirely, with no falling back wave by wave: with
    // a preset of 2 waves on a zone of 3, wave index 2 yields an empty list and IsPlayable refuses
    // the zone.
    if (npcPreset) {
        if (wave >= 0 && wave < static_cast<int>(npcPreset->WaveSystem.size())) return npcPreset->WaveSystem[wave].Enemy;
        return none;
    }
    if (wave >= 0 && wave < static_cast<int>(WaveSystem.size())) return WaveSystem[wave].EnemyArr;
    return none;
}

// State 1 means there is nothing to do here: a fight, a cutscene or a finished zone simply lets
// the checks pass. The wait comes first, so a state change is noticed up to a second late.
Engine::Routine Mission_Zone::CheckRoutine() {
    do {
        co_await Engine::WaitSeconds(1.0f);
        if (stateHandler == 0) {
            Engine::Transform* hero = MainPlayer.Get();
            Engine::Transform* go = GotoLocation.Get();
            if (hero && go && (hero->position() - go->position()).magnitude() < TriggerRange) {
                // Set before the mission starts, so the next check can't start it again. During a
                // cutscene the state stays 1 until mCutsceneEnded brings the first wave.
                stateHandler = 1;
                mission_started();
            }
        } else if (stateHandler == 2 && CurrentWave < static_cast<int>(WaveSystem.size())) {
            if (ZoneMissionManager* manager = levelManagerAreaOccupy.Get())
                manager->CurrentLevelActive = ST_GameManager::Instance().modeType + LevelUniqueKey;
            // Leaves state 2 at once; otherwise the next check would start the same wave a second
            // time while it is still spawning.
            stateHandler = 1;
            if (ZoneMissionManager* manager = levelManagerAreaOccupy.Get()) manager->StartWaveMessage(CurrentWave);
            StartRoutine(SpawnWave(CurrentWave));
        } else if (stateHandler == 2) {
            try {
                // An exception is logged here so that it doesn't end the routine.
                Completion();
            } catch (const std::exception& error) {
                Engine::Log::Error("{}", error.what());
            }
        }
    } while (enabledBool);
}

void Mission_Zone::mission_started() {
    if (showCutscene) {
        if (Engine::GameObject* cutscene = cutsceneObj.Get()) cutscene->SetActive(true);
        if (ZoneMissionManager* manager = levelManagerAreaOccupy.Get()) manager->zoneCutsceneStarted(static_cast<int>(missionType));
    } else {
        mission_first_wave_started();
    }
    // Both flags have to be up for PlayerDeadCallFail to accept the hero's death as a failure of
    // this mission.
    PoolManager::missionInProgress = true;
    ZoneMissionManager::missionIn_ProgressS = true;
    if (auto* flow = Game::GlobalComponent::GameFlowManagerExp::instance())
        if (MissionDependencyManager* families = flow->mDepencdencyManager.Get())
            families->ruvoMissionStarted(MissionDependencyManager::mdm_mission::main);
    Game::Ads::GameUtils::LogMission(s_mission_no, missionZTypeName(missionType),
                                     Game::Ads::missionStatusEnum::missionStarted);
    // The hero's alive-check reports to the zone that runs: one left bound to an earlier zone would fail that
    // one (cleared, or failed already) and leave this mission running after his death.
    if (Engine::Transform* hero = MainPlayer.Get()) {
        auto* check = hero->gameObject()->GetComponent<LevelPlayerCheckAlive>();
        if (!check) check = hero->gameObject()->AddComponent<LevelPlayerCheckAlive>();
        check->Init(transform());
    }
    if (auto* flow = Game::GlobalComponent::GameFlowManagerExp::instance())
        if (MissionDependencyManager* families = flow->mDepencdencyManager.Get()) families->ruvoMissionLastIndex(s_mission_no);
}

void Mission_Zone::mCutsceneEnded() {
    if (Engine::GameObject* cutscene = cutsceneObj.Get()) cutscene->SetActive(false);
    mission_first_wave_started();
}

// The common entry to the fight, straight from mission_started or after the cutscene. The go-to
// point is hidden because the hero has reached it, and the counter takes its place.
void Mission_Zone::mission_first_wave_started() {
    SetShown(TextSubject.Get(), true);
    SetShown(GotoLocation.Get(), false);
    stateHandler = 1;
    if (ZoneMissionManager* manager = levelManagerAreaOccupy.Get())
        manager->CurrentLevelActive = ST_GameManager::Instance().modeType + LevelUniqueKey;
    // CurrentWave is 0 here on a first attempt, and again after a failure, since FailBody resets
    // it.
    StartRoutine(SpawnWave(CurrentWave));
}

void Mission_Zone::SetCounterText(int value) {
    Engine::Transform* subject = TextSubject.Get();
    // A missing counter or one without a child is passed over, so the fight goes on without a
    // display.
    if (!subject || subject->childCount() == 0) return;
    if (auto* text = subject->GetChild(0)->gameObject()->GetComponent<Engine::UI::Text>()) text->SetText(std::to_string(value));
}

Engine::Routine Mission_Zone::SpawnWave(int wave) {
    if (wave < 0 || wave >= static_cast<int>(WaveSystem.size())) co_return;
    const WaveFight& fight = WaveSystem[wave];
    const int amount = fight.AmountOfEnemies;
    SetShown(TextSubject.Get(), true);
    SetCounterText(amount);
    // Set to the full amount before the first enemy appears. In a wave of 4, killing the first one
    // while the others are still to come leaves 3; counting enemies as they spawn would reach 0
    // and end the wave early.
    TotalEnemyCounter = amount;
    // One slot per enemy, filled by index, so a slot can still be empty when cleanAllEnemies walks
    // the list. The max keeps a negative amount from turning into a huge unsigned size.
    enemyArray.assign(static_cast<std::size_t>(std::max(amount, 0)), {});
    for (int i = 0; i < amount; ++i) {
        // Spreads the wave out: 8 enemies take 2 seconds to appear. Deaths, a failure or a change
        // to the zone can fall between two of them.
        co_await Engine::WaitSeconds(0.25f);
        // Read again after the wait: the editor's lists are not copied into the routine.
        const auto& points = WaveSystem[wave].EnemySpawnpoints;
        const auto& templates = WaveTemplates(wave);
        if (points.empty() || templates.empty()) {
            Engine::Log::Error("Mission zone {} wave {} has no spawn points or templates", gameObject()->name(), wave);
            co_return;
        }
        Engine::Transform* point = points[Engine::Random::Range(0, static_cast<int>(points.size()))].Get();
        Engine::Transform* original = templates[Engine::Random::Range(0, static_cast<int>(templates.size()))].Get();
        if (!point || !original) {
            Engine::Log::Error("Mission zone {} wave {}: a spawn point or template is missing", gameObject()->name(), wave);
            continue;
        }
        Engine::GameObject* enemy = PoolManager::Instance().GetFromPool(original->gameObject(), point->position(), point->rotation());
        if (!enemy) continue;
        // Raised by one unit above the spawn point.
        enemy->transform()->SetPosition(enemy->transform()->position() + Engine::Vector3(0.0f, 1.0f, 0.0f));
        enemyArray[static_cast<std::size_t>(i)] = enemy->transform();
        // Alerts the enemy to the player at once, so it need not notice him first.
        if (auto* status = enemy->GetComponent<Game::Enemy::BaseStatusNPC>())
            status->OnStatusAlarm(Game::Character::Extras::EntityManager::Instance().Player());
        // A pooled body can still carry the marker of an earlier use. It has to be gone
        // immediately, because cleanAllEnemies looks up the marker on the body to tell whose enemy
        // it is.
        if (auto* old = enemy->GetComponent<SpawnEnemyLevelDeath>()) Engine::Object::DestroyImmediate(old);
        enemy->AddComponent<SpawnEnemyLevelDeath>()->Init(transform());
        // One of the two icons is enough; Copy turns the other into null.
        if (EnenmyOnScreenIcon.Get() || EnenmyOffScreenIcon.Get()) {
            auto* indicator = enemy->GetComponent<Game::UI::IndecatorHandlerScript>();
            // A reused body may bring its indicator along. It is kept and given new icons, unless
            // it is already due to be destroyed and would vanish from the living enemy.
            if (!indicator || indicator->isDestroyPending()) indicator = enemy->AddComponent<Game::UI::IndecatorHandlerScript>();
            tempIndecator = indicator;
            // The null is the distance text: enemy markers show no distance, unlike the go-to
            // point's.
            indicator->setIndicators(Copy(EnenmyOnScreenIcon.Get()), Copy(EnenmyOffScreenIcon.Get()), nullptr,
                                     Engine::Camera::main(), MainPlayer.Get());
        }
    }
}

// Only counts and sets the state; the next wave or the completion is left to CheckRoutine's next
// check. In a wave of 3 the counter goes 2, 1, 0, and the third call sets state 2.
void Mission_Zone::NPCDeadCall() {
    --TotalEnemyCounter;
    // A failing display must not keep the test below from ending the wave.
    try {
        SetCounterText(TotalEnemyCounter);
    } catch (const std::exception& error) {
        Engine::Log::Error("{}", error.what());
    }
    if (TotalEnemyCounter <= 0) {
        stateHandler = 2;
        ++CurrentWave;
    }
}

// Reached from CheckRoutine after the last wave, or directly through cheatLevelComp. The progress
// is stored before the hero's health is looked at, so a zone beaten as he dies still counts as
// cleared, but without the call to LevelCompleteFunction.
void Mission_Zone::Completion() {
    SetShown(TextSubject.Get(), false);
    SetUnlockedLevels();
    // Takes the zone out of state 2, so the next check doesn't complete it again.
    stateHandler = 1;
    ZoneMissionManager* manager = levelManagerAreaOccupy.Get();
    if (manager) manager->CurrentLevelActive.clear();
    // With its go-to point destroyed the zone can't be entered again: CheckRoutine needs the point
    // to measure the distance, and IsPlayable refuses a zone without one.
    if (Engine::Transform* go = GotoLocation.Get()) Engine::Object::Destroy(go->gameObject());
    const HitEntity* hero = Game::Character::Extras::EntityManager::Instance().Player();
    const bool heroAlive = hero && hero->Health.Current > 0.0f;
    if (heroAlive && manager) manager->LevelCompleteFunction();
    if (manager) manager->RemoveFromList(this);
    // The world almost stops behind the completion panel, whose buttons set the time scale back. Without the
    // panel (the hero died as the wave fell) nothing would set it back.
    if (heroAlive && manager && manager->levelComplete.Get() && manager->levelComplete->activeSelf()) Engine::Time::SetTimeScale(0.01f);
}

void Mission_Zone::SetUnlockedLevels() {
    // Lowered first: from here on PlayerDeadCallFail ignores the hero's death and can't fail a
    // zone already won.
    PoolManager::missionInProgress = false;
    NextLevel();
    if (!GetCompleteStats()) Game::GlobalComponent::AppPreferences::SetInt(DoneKey(), Game::GlobalComponent::STATICS::uniquePrefKey);
}

// Raises the count of cleared zones and stores it: with 4 cleared, previousLevelNum becomes 4 and
// 5 is saved.
void Mission_Zone::NextLevel() {
    ST_GameManager& settings = ST_GameManager::Instance();
    previousLevelNum = settings.mission_no;
    ++settings.mission_no;
    Game::GlobalComponent::AppPreferences::SetInt(ZoneMissionManager::ClearedKey, settings.mission_no);
    Engine::Log::Info("ZoneMissionsCleared: {}", settings.mission_no);
}

// The same text that is put into CurrentLevelActive during a fight. Zones of one mode need
// different values of LevelUniqueKey, or clearing one would mark the others as done.
std::string Mission_Zone::DoneKey() const { return ST_GameManager::Instance().modeType + LevelUniqueKey; }

bool Mission_Zone::GetCompleteStats() const {
    return Game::GlobalComponent::AppPreferences::GetInt(DoneKey(), 0) == Game::GlobalComponent::STATICS::uniquePrefKey;
}

void Mission_Zone::PlayerDeadCallFail() {
    // A death outside a running mission is not a failure and ends here.
    if (!PoolManager::missionInProgress || !ZoneMissionManager::missionIn_ProgressS) return;
    Game::GlobalComponent::Debugg::Log("NPCDeadCallFail==========");
    FailBody();
}

void Mission_Zone::CallFail_abandon() {
    // Raised before FailBody, because that calls the manager's LevelFailedFunction, which would
    // otherwise run with the flag still down.
    abandonCheck = true;
    FailBody();
}

void Mission_Zone::missionIsFailed() { FailBody(); }

void Mission_Zone::FailBody() {
    // Several causes can report the same failure, such as a death right after an abandonment. Only
    // the first goes through, until refreshFunc lowers the flag.
    if (failFlag) return;
    // Back to the first wave and to waiting for the hero, so a zone that is enabled again starts
    // from the beginning.
    CurrentWave = 0;
    stateHandler = 0;
    failFlag = true;
    SetShown(TextSubject.Get(), false);
    SetShown(GotoLocation.Get(), false);
    // Also brings OnDisable, which clears CurrentLevelActive; the clear below repeats that
    // harmlessly.
    gameObject()->SetActive(false);
    ZoneMissionManager* manager = levelManagerAreaOccupy.Get();
    if (manager) {
        manager->CurrentLevelActive.clear();
        manager->LevelFailedFunction();
    }
    PoolManager::missionInProgress = false;
    cleanAllEnemies();
}

void Mission_Zone::cleanAllEnemies() {
    // The pools may already be gone. The enemies are then just switched off and not returned.
    PoolManager* pools = PoolManager::TryInstance();
    for (const auto& entry : enemyArray) {
        Engine::Transform* enemy = entry.Get();
        if (!enemy) continue;
        // A remembered enemy that died went back to the pools and may be someone else's now (traffic, another
        // zone): only those still fighting for this zone are taken away.
        auto* marker = enemy->gameObject()->GetComponent<SpawnEnemyLevelDeath>();
        if (!marker || marker->CallBack.Get() != transform()) continue;
        // Taken off before the body goes back, so its next user doesn't inherit a tie to this
        // zone.
        Engine::Object::DestroyImmediate(marker);
        enemy->gameObject()->SetActive(false);
        if (pools) pools->ReturnToPool2(enemy->gameObject());
    }
}

void Mission_Zone::refreshFunc() {
    // Arms the zone for another attempt: while failFlag is up, FailBody returns at once. The
    // abandonment flag is static, so this lowers it for every zone.
    failFlag = false;
    abandonCheck = false;
}

void Mission_Zone::assignVisuals_rend(const std::shared_ptr<Engine::Material>& material) {
    if (Engine::Renderer* r = currentLvlRenderer.Get()) r->SetSharedMaterial(material);
}

void Mission_Zone::assignVisuals_sprite(const Engine::Color& color, const std::shared_ptr<Engine::Material>& material) {
    if (Engine::SpriteRenderer* sprite = currentLvlSprite.Get()) {
        sprite->SetColor(color);
        sprite->SetSharedMaterial(material);
    }
}

}  // namespace Game::Missions
