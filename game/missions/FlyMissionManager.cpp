/*
 * Runs the fly mission as a loop: a delayed offer, acceptance, the flight, then a pass or a fail
 * that schedules the next offer. Two counters walk the children of currentLevelPar: missionIndex
 * runs ahead and places the visible rings, while triggerIndex moves the single trigger that does
 * the collecting. missionInProg gates the flight and is cleared before either ending is handled,
 * so a mission ends once. The stored pass count picks the course and the reward.
 */
#include "game/missions/FlyMissionManager.h"

#include "game/missions/MissionDependencyManager.h"
#include "game/missions/TimeController.h"

#include "game/ads/analytics/GameUtils.h"
#include "game/city/npc/EntityManager.h"
#include "game/city/world/GlassBreak.h"
#include "game/foundation/Debugg.h"
#include "game/foundation/PlayerInfoManager.h"
#include "game/hero/damage/HitEntity.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/interface/hud/AllFxManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace Game::Missions {

using Game::Character::CharacterController::Player;

namespace {

void Show(const Engine::Ref<Engine::GameObject>& object, bool on) {
    if (Engine::GameObject* go = object.Get()) go->SetActive(on);
}

}  // namespace

void FlyMissionManager::DeclareMessages(Engine::MessageTable& table) {
    table.Add("missionYes", &FlyMissionManager::missionYes);
    table.Add("missionDoNotAccept", &FlyMissionManager::missionDoNotAccept);
    table.Add("triggeredInMainFlyCP", &FlyMissionManager::triggeredInMainFlyCP);
    table.Add("getCPNumber", &FlyMissionManager::getCPNumber);
}

void FlyMissionManager::Start() { StartRoutine(startUp()); }

Engine::Routine FlyMissionManager::startUp() {
    prefz.emplace(prefKey);
    if (flyMissionCheckpoint) flyMissionCheckpoint->gameObject()->SetActive(false);
    // The minimap is found by a scene search, so it stands by now when the HUD has one; a HUD without a map
    // (this city's) must not hold the missions back for good.
    co_await Engine::WaitSeconds(2.6f);
    initMission();
}

// Both endings use this, with 25 seconds after a pass and 10 after a fail. The course is chosen
// after the wait, from the pass count as it then stands.
Engine::Routine FlyMissionManager::initMissionAfter(float seconds) {
    co_await Engine::WaitSeconds(seconds);
    initMission();
}

// The store is made here too, because the public RewardForNextPass and NextCourse may be asked
// before startUp has filled prefz. missionAPassed relies on this call when it writes through prefz
// unchecked.
int FlyMissionManager::passes() {
    if (!prefz) prefz.emplace(prefKey);
    return prefz->getPref();
}

// With 2 earlier passes this gives 25 * 2 + 150 = 200. missionAPassed has the same formula on its
// own copy of the count, so the two must change together.
int FlyMissionManager::RewardForNextPass() { return 25 * passes() + 150; }

Engine::Transform* FlyMissionManager::NextCourse() {
    const int courses = checkpointPar ? checkpointPar->childCount() : 0;
    if (courses == 0) return nullptr;
    // The remainder makes the courses wrap: with 3 courses, 4 passes give child 1, the second
    // course. A fail leaves the count alone, so the same course is offered again.
    return checkpointPar->GetChild(passes() % courses);
}

Player* FlyMissionManager::Hero() const {
    auto* entity = Game::Character::Extras::EntityManager::Instance().Player();
    return entity ? entity->GetComponent<Player>() : nullptr;
}

void FlyMissionManager::initMission() {
    Engine::Transform* course = NextCourse();
    if (!course) {
        Engine::Log::Error("Fly missions: no course under checkpointPar; the mission is not offered");
        return;
    }
    // A course shorter than the ring pool would hand out positions it does not have.
    const int needed = static_cast<int>(regularRing.size()) + 2;
    // With 4 pooled rings a course needs 6 children: 0 for the start, 1 to 4 for the pool, 5 for
    // the final ring. missionYes calls GetChild up to the pool size with no check of its own and
    // relies on this one.
    if (course->childCount() < needed) {
        Engine::Log::Error("Fly missions: course \"{}\" has {} points, it needs at least {} (start, {} rings, final "
                           "ring); the mission is not offered",
                           course->name(), course->childCount(), needed, regularRing.size());
        return;
    }
    setCheckpoint(course->GetChild(0));
    currentLevelPar = course;
}

void FlyMissionManager::setCheckpoint(Engine::Transform* point) {
    if (!flyMissionCheckpoint || !point) return;
    Engine::Vector3 at = point->position();
    // The ray starts 6 units above the point and runs 100 down, so it covers from 6 above to 94
    // below. On a miss the marker stays at the point itself.
    Engine::RaycastHit hit;
    if (Engine::Physics::Raycast(at + Engine::Vector3(0, 6.0f, 0), Engine::Vector3::down, hit, 100.0f, layerMaskCP))
        at = hit.point();
    flyMissionCheckpoint->SetPosition(at);
    flyMissionCheckpoint->gameObject()->SetActive(true);
}

void FlyMissionManager::triggeredInMainFlyCP() {
    // The marker only stands while the mission is on offer.
    if (missionInProg) return;
    Show(missionStartPanel, true);
}

void FlyMissionManager::missionYes() {
    Engine::Transform* course = currentLevelPar.Get();
    if (missionInProg || !course) return;
    flyButtonEnable(false);
    if (flyMissionCheckpoint) flyMissionCheckpoint->gameObject()->SetActive(false);

    TimeController* timer = timeController.Get();
    if (timer) timer->timeOverAction.Add({this, &FlyMissionManager::missionAFailed});
    if (Player* hero = Hero()) {
        hero->playerDiedCall.Add({this, &FlyMissionManager::missionAFailed});
        // Kept so that missionOverCommon takes the callback off this same hero, even if Hero()
        // returns another by then.
        hookedHero_ = hero;
    }
    Show(missionContinousPanel, true);
    missionInProg = true;
    if (timer) {
        timer->timeText = timeText;
        timer->StartTimer(ringCollectTime);
    }
    missionStartedCommon();

    lastRingFlag = false;
    disableEnableRings(true);
    const int pooled = static_cast<int>(regularRing.size());
    // Pooled ring i goes to child i + 1, since child 0 is the start. With 4 rings, children 1 to 4
    // are taken and missionIndex becomes 4, so the next position to fill is child 5.
    for (int i = 0; i < pooled; ++i) setRingP(regularRing[static_cast<std::size_t>(i)].Get(), course->GetChild(i + 1));
    ringPoolIndex = 0;
    missionIndex = pooled;
    setRingP(ringTrigger.Get(), course->GetChild(1));
    triggerIndex = 1;
    if (auto* hub = Game::Character::CharacterController::PlayerInteractionsManager::Instance()) hub->ResetStamina();
    logg(MissionDependencyManager::ProgressStart);
}

void FlyMissionManager::missionStartedCommon() {
    MissionDependencyManager* families = MissionDependencyManager::OfGameFlow();
    if (families) families->ruvoMissionStarted(MissionDependencyManager::mdm_mission::fly);
    if (Player* hero = Hero()) hero->flyFunc(true);
    if (families) families->ruvoMissionLastIndex(passes());
}

void FlyMissionManager::aquireRegularRing() {
    if (!missionInProg) return;
    // Each of the hero's colliders reports its own entry: one ring a physics step.
    const int step = Engine::Time::frameCount();
    // Further calls in the same frame are dropped; otherwise one ring could skip a position and
    // add its time twice.
    if (step == ringStep_) return;
    ringStep_ = step;
    if (auto* hub = Game::Character::CharacterController::PlayerInteractionsManager::Instance()) hub->ResetStamina();
    setRingMain();
    if (checkpointSound) checkpointSound->Play();
    if (timeController) timeController->remainingTime += ringAddtionalTime;
    if (auto* fx = Game::UI::AllFxManager::Instance()) fx->playDN_flyCP(transform()->position());
    setRingTrigger();
}

void FlyMissionManager::setRingMain() {
    Engine::Transform* course = currentLevelPar.Get();
    if (!course) return;
    // With 4 pooled rings and 8 children, the first two pickups place rings at children 5 and 6.
    // The third reaches 7, the last child, and brings up the final ring; later pickups just set it
    // there again.
    ++missionIndex;
    const int n = course->childCount();
    if (missionIndex < n - 1) {
        setRing(course->GetChild(missionIndex));
    } else {
        setFinalRing(course->GetChild(n - 1));
    }
}

// The pool is reused in a circle. Rings are collected in the order they were placed, so
// ringPoolIndex names the ring just flown through, which moves to the far end of the trail.
void FlyMissionManager::setRing(Engine::Transform* point) {
    if (regularRing.empty()) return;
    setRingP(regularRing[static_cast<std::size_t>(ringPoolIndex)].Get(), point);
    ringPoolIndex = (ringPoolIndex + 1) % static_cast<int>(regularRing.size());
}

void FlyMissionManager::setFinalRing(Engine::Transform* point) { setRingP(finalRing.Get(), point); }

// The trigger walks the ring positions; past the last one only the final ring is left.
void FlyMissionManager::setRingTrigger() {
    Engine::Transform* course = currentLevelPar.Get();
    if (!course || !ringTrigger) return;
    // With 8 children the trigger stands at 1 to 6 in turn. The sixth pickup raises triggerIndex
    // to 7, the final ring's child, so the trigger goes off and aquireFinalRing starts to count.
    ++triggerIndex;
    if (triggerIndex < course->childCount() - 1) {
        setRingP(ringTrigger.Get(), course->GetChild(triggerIndex));
    } else {
        ringTrigger->SetActive(false);
        lastRingFlag = true;
    }
}

void FlyMissionManager::aquireFinalRing() {
    if (!missionInProg || !lastRingFlag) return;
    // Cleared before the pass is handled, so a time-over or death reported from here on is ignored
    // by missionAFailed.
    missionInProg = false;
    missionAPassed();
}

void FlyMissionManager::missionAPassed() {
    const int p = passes();
    const int reward = 25 * p + 150;
    if (rewardText) rewardText->SetText("Reward $" + std::to_string(reward));
    // The panel's reward is paid as it shows, once: the pass below can only come once per mission.
    if (Game::Character::PlayerInfoManager::Instance())
        Game::Character::PlayerInfoManager::SetMoney(Game::Character::PlayerInfoManager::Money() + reward);
    // Logged before the count is raised, since logg adds 1 to passes(): a mission flown with 2
    // passes stored is reported as number 3, the same as at its start.
    logg(MissionDependencyManager::ProgressComplete);
    prefz->setPref(p + 1);
    Show(missionCompletePanel, true);
    missionOverCommon();
    if (MissionDependencyManager* families = MissionDependencyManager::OfGameFlow()) families->ruvoMissionEnded(true);
    StartRoutine(initMissionAfter(25.0f));
}

void FlyMissionManager::missionAFailed() {
    if (!missionInProg) return;
    missionInProg = false;
    Game::GlobalComponent::Debugg::LogRed("missionAFailed called");
    Show(missionFailedPanel, true);
    missionOverCommon();
    if (MissionDependencyManager* families = MissionDependencyManager::OfGameFlow()) families->ruvoMissionEnded(false);
    StartRoutine(initMissionAfter(10.0f));
    logg(MissionDependencyManager::ProgressFail);
}

// Undoes the set-up of missionYes for both endings. The callbacks come off before the timer is
// stopped, so stopping it cannot lead back to missionAFailed, and the next mission adds them
// afresh.
void FlyMissionManager::missionOverCommon() {
    if (timeController) timeController->timeOverAction.Remove({this, &FlyMissionManager::missionAFailed});
    if (Player* hero = hookedHero_.Get()) hero->playerDiedCall.Remove({this, &FlyMissionManager::missionAFailed});
    hookedHero_ = nullptr;
    if (timeController) timeController->stopTimer();
    Show(missionContinousPanel, false);
    disableEnableRings(false);
    if (Player* hero = Hero()) hero->flyFunc(false);
    flyButtonEnable(true);
}

void FlyMissionManager::disableEnableRings(bool on) {
    for (const auto& ring : regularRing) Show(ring, on);
    Show(ringTrigger, on);
    for (const auto& glass : ringGlasses) Show(glass, false);
    // The final ring waits at the course end until the positions run out.
    if (!on) Show(finalRing, false);
}

void FlyMissionManager::flyButtonEnable(bool on) {
    Engine::GameObject* button = flyButtonD.Get();
    if (!button) return;
    if (auto* b = button->GetComponent<Engine::UI::Button>()) b->SetEnabled(on);
    // A hold button presses through its event trigger instead.
    if (auto* press = button->GetComponent<Engine::EventSystems::EventTrigger>()) press->SetEnabled(on);
    if (auto* image = button->GetComponent<Engine::UI::Image>()) image->SetEnabled(on);
    if (button->transform()->childCount() > 0) {
        if (auto* image = button->transform()->GetChild(0)->GetComponent<Engine::UI::Image>()) image->SetEnabled(on);
    }
}

// The object is moved before it is activated, so an inactive ring does not appear at its former
// place.
void FlyMissionManager::setRingP(Engine::GameObject* object, const Engine::Transform* point) {
    if (!object || !point) return;
    object->transform()->SetPositionAndRotation(point->position(), point->rotation());
    object->SetActive(true);
}

void FlyMissionManager::ringCollided(Engine::Transform* ring) {
    if (!ring) return;
    // ringGBool starts false, so the first ring uses slot 1, the second slot 0, and so on in turn.
    // Both arrays share the slot number.
    const bool was = ringGBool;
    ringGBool = !ringGBool;
    // The glass just passed keeps shattering while the other one is reset.
    const std::size_t shown = was ? 0 : 1;
    const std::size_t reset = 1 - shown;
    Show(ringGlasses[reset], false);
    Show(ringGlasses[shown], true);
    if (auto* effect = ringGlassesBreak[reset].Get()) effect->refresh();
    if (Engine::GameObject* glass = ringGlasses[shown].Get())
        glass->transform()->SetPositionAndRotation(ring->position(), ring->rotation());
    if (auto* effect = ringGlassesBreak[shown].Get()) effect->coll();
}

void FlyMissionManager::logg(int status) { Game::Ads::GameUtils::LogRuvoMission("FlyCPMission", passes() + 1, status); }

void FlyMissionManager::getCPNumber() {
    if (!checkpointPar) return;
    for (int i = 0; i < checkpointPar->childCount(); ++i)
        Engine::Log::Info("Mission {} checkpoint count: {}", i + 1, checkpointPar->GetChild(i)->childCount());
}

void FlyMissionManager::initTexts(int total) {
    if (descText) descText->SetText("Kill " + std::to_string(total) + " gang members in 2 minutes!");
    if (scoreText) scoreText->SetText("0");
}

}  // namespace Game::Missions
