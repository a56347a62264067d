/*
 * Runs the tutorial as a state machine on TutorialState, which goes from -1 to 11. Update moves
 * the steps that wait for input, while NPCDeadCall and StartSprintDialog move those that wait for
 * a fight; states 2, 4 and 6 have no case in Update and simply wait for them. The power, sprint,
 * jump and rope steps hide the previous arrow, show the next control and replace the one shared
 * tween sequence. Start prepares the hero and the screen, and StepEnd switches the component off
 * and calls tutorialEndFunction.
 */
#include "game/missions/Tutorial_Manager.h"

#include "game/missions/CS_Main_Manager.h"
#include "game/missions/MEnemy_DCaller.h"

#include "game/ads/analytics/GameUtils.h"
#include "game/camera/Controls.h"
#include "game/city/npc/BaseStatusNPC.h"
#include "game/city/npc/EntityManager.h"
#include "game/city/npc/FactionsManager.h"
#include "game/foundation/AppPreferences.h"
#include "game/foundation/Debugg.h"
#include "game/foundation/GameFlowManagerExp.h"
#include "game/foundation/GameFlowSt.h"
#include "game/foundation/PoolManager.h"
#include "game/foundation/STATICS.h"
#include "game/foundation/gpStarter.h"
#include "game/hero/AnimationController.h"
#include "game/hero/PSpawnPointManager.h"
#include "game/hero/damage/HitEntity.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/math/Random.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace Game::Missions {

using Game::GlobalComponent::AppPreferences;
using Game::GlobalComponent::STATICS;

namespace {

void SetShown(Engine::Transform* t, bool shown) {
    if (t) t->gameObject()->SetActive(shown);
}
void SetShown(Engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}
void SetScale(Engine::Transform* t, float scale) {
    if (t) t->SetLocalScale(Engine::Vector3(scale, scale, scale));
}
bool Beyond(std::string_view axis, float limit) { return std::abs(Game::Character::Controls::GetAxis(axis)) > limit; }
void PlaceAt(Engine::Transform* hero, Engine::Transform* point) {
    if (!hero || !point) return;
    hero->SetPosition(point->position());
    hero->SetRotation(point->rotation());
}
Game::Character::CharacterController::PSpawnPointManager* Spawns() {
    return Game::Character::CharacterController::PSpawnPointManager::Instance();
}

}  // namespace

// A missing entry reads as 0. The answer is true as long as the value read differs from
// uniquePrefKey, which skip_button_true writes.
bool Tutorial_Manager::tutorial_state_pref() { return AppPreferences::GetInt(SkipButtonKey, 0) != STATICS::uniquePrefKey; }

// The strings are the names that messages are looked up by, so a renamed method should keep its
// string unless the senders change too.
void Tutorial_Manager::DeclareMessages(Engine::MessageTable& table) {
    table.Add("SetStartGame", &Tutorial_Manager::SetStartGame);
    table.Add("DeactivateAllDialogs", &Tutorial_Manager::DeactivateAllDialogs);
    table.Add("DeactivateAll", &Tutorial_Manager::DeactivateAll);
    table.Add("cheatEnable", &Tutorial_Manager::cheatEnable);
    table.Add("cheatFunc", &Tutorial_Manager::cheatFunc);
    table.Add("ObjectDisableAfter", &Tutorial_Manager::ObjectDisableAfter);
    table.Add("skip_button_true", &Tutorial_Manager::skip_button_true);
    table.Add("tutorialEndFunction", &Tutorial_Manager::tutorialEndFunction);
    table.Add("CutsceneEndCall", &Tutorial_Manager::CutsceneEndCall);
}

void Tutorial_Manager::Start() {
    // Taken first, because the set-up below reaches the hero through playerObj, and
    // SetHeroImmortal and SetRopeAllowed do nothing while it is null.
    if (auto* starter = Game::GlobalComponent::gpStarter::instance()) playerObj = starter->GetCurrentCharacter();
    defaultSettingsAfter_cutscene();
    SetStartGame();
    SetShown(tBoundaryColliders.Get(), true);
}

// The pulses loop without end, so the sequence is stopped here and does not run on after its owner
// is gone.
void Tutorial_Manager::OnDestroy() { sequence.Kill(); }

void Tutorial_Manager::defaultSettingsAfter_cutscene() {
    tutorialOver = false;
    cheatFunc(false);
    Engine::Log::Info("Deactivate");
    if (auto* spawns = Spawns()) spawns->spawnTutorial();
    SetHeroImmortal(true);
    SetRopeAllowed(false);
    SetShown(Traffic.Get(), true);
    PlayClip(0);
    DeactivateAll();
    Engine::Templates::UnloadUnused();
}

void Tutorial_Manager::SetStartGame() {
    Engine::Log::Info("========= SetStartGame =========");
    // Releases state -1 in Update; until this is true the look step does not open.
    StartGame = true;
}

// Each case returns, so a frame takes at most one step, and the input that finishes one step is
// not tested for the next until a later frame.
void Tutorial_Manager::Update() {
    if (skipTutorial) return;
    using Game::Character::Controls;
    switch (TutorialState) {
        case -1:
            if (!StartGame) return;
            TutorialState = 0;
            // A static flag that outlives this object: it stays set until tutorialEndFunction
            // clears it.
            Game::Character::CharacterController::FactionsManager::ignoreCrime = true;
            PlayClip(1);
            SetShown(HandTutorialLook.Get(), true);
            SetShown(LookTouchPad.Get(), true);
            return;
        case 0:
            // One axis past the limit is enough. A vertical value of 0.02 with the horizontal at
            // rest already completes the look step.
            if (!Beyond(Controls::HorizontalR, 0.01f) && !Beyond(Controls::VerticalR, 0.01f)) return;
            SetShown(HandTutorialLook.Get(), false);
            SetShown(MoveJoystick.Get(), true);
            SetShown(MoveJoystickTutorial.Get(), true);
            PlayClip(2);
            TutorialState = 1;
            return;
        case 1:
            if (!Beyond(Controls::Horizontal, 0.05f) && !Beyond(Controls::Vertical, 0.05f)) return;
            // The enemy arrives after the routine's own waits, 2 + 0.25 seconds later, so the
            // attack button is on screen before there is anyone to hit.
            StartRoutine(SpawnEnemy(1, EnemySpawnPoint1));
            SetShown(attackTutorialArrow.Get(), true);
            SetShown(AttackB.Get(), true);
            Pulse(AttackB.Get(), 1.2f, 1.0f);
            SetShown(AttackBTutorial.Get(), true);
            PlayClip(3);
            TutorialState = 2;
            return;
        case 3: StepPowers(); return;
        case 5:
            StartRoutine(SpawnEnemy(6, EnemySpawnPoint2));
            // Set in the same frame as the start of the routine; staying in state 5 would start
            // another wave on the next frame.
            TutorialState = 6;
            return;
        case 7: StepSprint(); return;
        case 8:
            if (Controls::GetButtonDown(Controls::Sprint)) StepJump();
            return;
        case 9:
            if (Controls::GetButtonDown(Controls::Jump)) StepRope();
            return;
        case 10:
            if (Controls::GetButtonDown(Controls::ShootRope)) StepEnd();
            return;
        default: return;
    }
}

void Tutorial_Manager::StepPowers() {
    // Stored at the start of this step and not at the end of the tutorial, so tutorial_state_pref
    // returns false even if the player leaves during the power fight.
    skip_button_true();
    // Killed before the scale is set below, as a running pulse would write its own value over the
    // 1.0.
    sequence.Kill();
    SetShown(attackTutorialArrow.Get(), false);
    SetScale(AttackB.Get(), 1.0f);
    SetShown(powerUpTutorialArrow.Get(), true);
    sequence = Engine::DOTween::Sequence();
    // Append puts the tweens end to end: with four powers at 0.5 seconds each, one pass takes 2
    // seconds and the way back another 2. A missing power is skipped and shortens the pass.
    for (Engine::Transform* power : {SuperPower1.Get(), SuperPower2.Get(), SuperPower3.Get(), SuperPower4.Get()}) {
        if (!power) continue;
        power->gameObject()->SetActive(true);
        // Up one after another; the yoyo loop brings them down in reverse order.
        sequence.Append(Engine::DOScale(power, 1.7f, 0.5f).SetEase(Engine::Ease::Linear));
    }
    sequence.SetLoops(-1, Engine::LoopType::Yoyo);
    SetShown(SuperPowerTutorial.Get(), true);
    // By now stateOfEnemy is 1, so the deaths of these three are counted in the power-fight branch
    // of NPCDeadCall.
    StartRoutine(SpawnEnemy(3, EnemySpawnPoint1));
    PlayClip(4);
    TutorialState = 4;
}

void Tutorial_Manager::StepSprint() {
    sequence.Kill();
    SetShown(powerUpTutorialArrow.Get(), false);
    // The killed loop may have left each power at some size part-way, so all four get a fixed one.
    for (Engine::Transform* power : {SuperPower1.Get(), SuperPower2.Get(), SuperPower3.Get(), SuperPower4.Get()}) SetScale(power, 1.319417f);
    SetShown(sprintTutorialArrow.Get(), true);
    SetShown(SprintB.Get(), true);
    Pulse(SprintB.Get(), 1.2f, 1.0f);
    SetShown(SprintBTutorial.Get(), true);
    TutorialState = 8;
    PlayClip(5);
}

void Tutorial_Manager::StepJump() {
    TutorialState = 9;
    sequence.Kill();
    SetShown(sprintTutorialArrow.Get(), false);
    SetScale(SprintB.Get(), 1.0f);
    SetShown(jumpTutorialArrow.Get(), true);
    SetShown(jumpB.Get(), true);
    Pulse(jumpB.Get(), 1.5f, 1.0f);
    SetShown(jumpBTutorial.Get(), true);
    PlayClip(6);
}

void Tutorial_Manager::StepRope() {
    // Unlocks the rope in the same step that shows its button; the set-up had switched it off on
    // the hero.
    SetRopeAllowed(true);
    sequence.Kill();
    SetShown(jumpTutorialArrow.Get(), false);
    SetScale(jumpB.Get(), 1.5f);
    TutorialState = 10;
    DeactivateAllDialogs();
    // Immortality ends with this step, while crimes stay ignored until tutorialEndFunction.
    SetHeroImmortal(false);
    SetShown(ropeTutorialArrow.Get(), true);
    SetShown(Rope.Get(), true);
    Pulse(Rope.Get(), 1.2f, 1.0f);
    SetShown(RopeBTutorial.Get(), true);
    // Only the rotation is taken from the spawn point, so the hero turns on the spot and keeps its
    // position.
    if (Engine::Transform* hero = playerObj.Get(); hero && PlayerSpawnPoint2.Get()) hero->SetRotation(PlayerSpawnPoint2->rotation());
    PlayClip(7);
}

void Tutorial_Manager::StepEnd() {
    sequence.Kill();
    SetShown(ropeTutorialArrow.Get(), false);
    // The resting size differs from button to button: 1.0 for attack and sprint, 1.5 for jump and
    // 1.5807 here.
    SetScale(Rope.Get(), 1.5807f);
    TutorialState = 11;
    DeactivateAllDialogs();
    PlayClip(8);
    SetShown(GunTutorial.Get(), true);
    // Turning the component off ends the per-frame steps; the direct call below still runs.
    SetEnabled(false);
    tutorialEndFunction();
}

// One member holds the tween of all steps, so the earlier one is killed first. With size 1.2 and 1
// second, a button at scale 1 grows to 1.2 in the first second, shrinks back in the next, and so
// on. A null button leaves an empty sequence.
void Tutorial_Manager::Pulse(Engine::Transform* button, float size, float seconds) {
    sequence.Kill();
    sequence = Engine::DOTween::Sequence();
    if (!button) return;
    sequence.Append(Engine::DOScale(button, size, seconds).SetEase(Engine::Ease::Linear));
    sequence.SetLoops(-1, Engine::LoopType::Yoyo);
}

// One call stands for one death, and stateOfEnemy says which fight it counts for. The first enemy
// is alone and needs no counting. In the power fight the third call raises the counter from 2 to
// 3, which equals TotalEnemyCounter and opens state 5.
void Tutorial_Manager::NPCDeadCall() {
    switch (stateOfEnemy) {
        case 0:
            stateOfEnemy = 1;
            TutorialState = 3;
            break;
        case 1:
            if (++CurrentsqEnemyCounter == TotalEnemyCounter) {
                TutorialState = 5;
                stateOfEnemy = 2;
            }
            break;
        case 2:
            // TutorialState stays at 6 here; the routine raises it to 7 only after its waits,
            // which holds the sprint step back.
            if (++CurrentsqEnemyCounter == TotalEnemyCounter) StartRoutine(StartSprintDialog());
            break;
        default: break;
    }
}

// The points are taken by value, so the routine keeps its own list across the waits.
Engine::Routine Tutorial_Manager::SpawnEnemy(int count, std::vector<Engine::Ref<Engine::Transform>> points) {
    co_await Engine::WaitSeconds(2.0f);
    // The full total is set before the first enemy of this fight exists. A kill made while the
    // others are still appearing is therefore measured as 1 against 6, not as the end of the wave.
    TotalEnemyCounter = count;
    CurrentsqEnemyCounter = 0;
    for (int made = 0; made < TotalEnemyCounter; ++made) {
        // Spreads the arrivals: in a wave of six the first comes 2.25 seconds after the start and
        // the last at 3.5.
        co_await Engine::WaitSeconds(0.25f);
        if (points.empty() || Enemy.empty()) {
            Engine::Log::Error("Tutorial: no enemy spawn points or templates");
            co_return;
        }
        // Point and template are drawn again for each enemy, so either may repeat within a fight.
        Engine::Transform* point = points[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(points.size())))].Get();
        Engine::Transform* original = Enemy[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(Enemy.size())))].Get();
        if (!point || !original) {
            Engine::Log::Error("Tutorial: a spawn point or enemy template is missing");
            continue;
        }
        Engine::GameObject* enemy =
            Game::GlobalComponent::PoolManager::Instance().GetFromPool(original->gameObject(), point->position(), point->rotation());
        if (!enemy) continue;
        if (auto* status = enemy->GetComponent<Game::Enemy::BaseStatusNPC>())
            status->OnStatusAlarm(Game::Character::Extras::EntityManager::Instance().Player());
        // Hands this manager's transform to the component added to the enemy.
        enemy->AddComponent<MEnemy_DCaller>()->Init(transform());
    }
}

// Leads from the wave to the sprint step. The boundary goes at once, the default spawn is called
// after 2 seconds, and state 7 is set after 5.5 seconds in all.
Engine::Routine Tutorial_Manager::StartSprintDialog() {
    SetShown(tBoundaryColliders.Get(), false);
    PlayClip(9);
    co_await Engine::WaitSeconds(2.0f);
    if (auto* spawns = Spawns()) spawns->spawnDefaultPoint();
    Game::GlobalComponent::GameFlowSt::incTutorial();
    co_await Engine::WaitSeconds(3.5f);
    TutorialState = 7;
    // From here on a late death call falls to the default branch of NPCDeadCall and counts for
    // nothing.
    stateOfEnemy = 3;
    DeactivateAllDialogs();
}

void Tutorial_Manager::tutorialEndFunction() {
    tutorialOver = true;
    cheatEnable(true);
    Game::Character::CharacterController::FactionsManager::ignoreCrime = false;
    // The reference set on this object comes first and the shared instance is the fallback; with
    // neither, the flow is not told and the completion is still logged.
    Game::GlobalComponent::GameFlowManagerExp* flow = gameFlowManager.Get();
    if (!flow) flow = Game::GlobalComponent::GameFlowManagerExp::instance();
    if (flow) flow->tutorialEnd();
    Game::Ads::GameUtils::Log_tutorialComplete();
}

// The flag picks the box: true shows HelpDialog2 and hides HelpDialog1, false does the reverse, so
// the two are not left open together.
void Tutorial_Manager::SetDialog1Text(const std::string& text, bool dialog) {
    Engine::Transform* shown = dialog ? HelpDialog2.Get() : HelpDialog1.Get();
    SetShown(dialog ? HelpDialog1.Get() : HelpDialog2.Get(), false);
    if (!shown) return;
    shown->gameObject()->SetActive(true);
    // Both levels are checked before GetChild(0) is used; a box without them still shows, with its
    // text unchanged.
    if (shown->childCount() == 0 || shown->GetChild(0)->childCount() == 0) return;
    if (auto* label = shown->GetChild(0)->GetChild(0)->gameObject()->GetComponent<Engine::UI::Text>()) label->SetText(text);
}

void Tutorial_Manager::DeactivateAllDialogs() {
    SetShown(HelpDialog1.Get(), false);
    SetShown(HelpDialog2.Get(), false);
}

void Tutorial_Manager::DeactivateAll() {
    for (Engine::Transform* t : {HandTutorialLook.Get(), LookTouchPad.Get(), MoveJoystick.Get()}) SetShown(t, false);
    SetShown(attackTutorialArrow.Get(), false);
    SetShown(AttackB.Get(), false);
    SetShown(powerUpTutorialArrow.Get(), false);
    for (Engine::Transform* t : {SuperPower1.Get(), SuperPower2.Get(), SuperPower3.Get(), SuperPower4.Get(), jumpB.Get(), SprintB.Get(),
                                 Rope.Get(), MoveJoystickTutorial.Get(), AttackBTutorial.Get(), SprintBTutorial.Get(),
                                 jumpBTutorial.Get(), RopeBTutorial.Get()})
        SetShown(t, false);
    Engine::Log::Info("DeactivateAll");
}

void Tutorial_Manager::cheatEnable(bool value) { SetShown(cheatsButton.Get(), value); }

// Sets the button and the static tutorialOver together, so TutorialOverBool changes too;
// cheatEnable alone touches only the button.
void Tutorial_Manager::cheatFunc(bool value) {
    cheatEnable(value);
    tutorialOver = value;
}

void Tutorial_Manager::ObjectDisableAfter(Engine::Transform* object) { StartRoutine(DisableLater(object)); }

// The object is held as a Ref and looked up again after the wait; SetShown passes over a null
// result.
Engine::Routine Tutorial_Manager::DisableLater(Engine::Ref<Engine::Transform> object) {
    co_await Engine::WaitSeconds(1.5f);
    SetShown(object.Get(), false);
}

void Tutorial_Manager::skip_button_true() { AppPreferences::SetInt(SkipButtonKey, STATICS::uniquePrefKey); }

void Tutorial_Manager::PlayClip(int index) {
    Engine::AudioSource* source = AudioPlayBack.Get();
    // A missing source, an index outside the list or an empty slot leaves the source as it is.
    // With nine clips, index 9 is refused.
    if (!source || index < 0 || index >= static_cast<int>(TutorialClips.size()) || !TutorialClips[static_cast<std::size_t>(index)]) return;
    source->SetClip(TutorialClips[static_cast<std::size_t>(index)]);
    source->Play();
}

void Tutorial_Manager::SetHeroImmortal(bool value) {
    if (Engine::Transform* hero = playerObj.Get())
        if (auto* entity = hero->gameObject()->GetComponent<Game::Character::CharacterController::HitEntity>()) entity->Immortal = value;
}

void Tutorial_Manager::SetRopeAllowed(bool value) {
    if (Engine::Transform* hero = playerObj.Get())
        if (auto* feet = hero->gameObject()->GetComponent<Game::Character::CharacterController::AnimationController>()) feet->useRope = value;
}

// The older entry path: the tutorial started the intro itself and waited for its end.
void Tutorial_Manager::AwakeOld() {
    if (auto* starter = Game::GlobalComponent::gpStarter::instance()) playerObj = starter->GetCurrentCharacter();
    CS_Main_Manager* cutscenes = CutsceneManager.Get();
    if (useCutScene && cutscenes) {
        if (cutscenes->skip.Get()) cutscenes->skip->gameObject()->SetActive(true);
        cutscene_bool_ = true;
    } else {
        if (cutscenes) Engine::Object::Destroy(cutscenes->gameObject());
        // Without a cutscene a one-second timer makes the end call, so this path goes through
        // CutsceneEndCall as well.
        StartRoutine(skipCutsceneRoutine());
    }
    if (AppPreferences::GetInt(PlayerTutorialKey, 0) == STATICS::uniquePrefKey) {
        Engine::Log::Info("Player_Tutorial is equal to{}", STATICS::uniquePrefKey);
        tutorialOver = true;
        cheatEnable(true);
        SetShown(Traffic.Get(), true);
        if (auto* spawns = Spawns()) spawns->spawnDefaultPoint();
        if (cutscenes) Engine::Object::Destroy(cutscenes->gameObject());
        SetEnabled(false);
    } else {
        cheatEnable(false);
        if (useCutScene && cutscenes) {
            // Stored as the cutscene starts, not as it ends, so the next run of this method takes
            // the branch above.
            AppPreferences::SetInt(PlayerTutorialKey, STATICS::uniquePrefKey);
            // Overrides the activation above: the skip button stays visible only when the
            // power-step marker is stored.
            if (cutscenes->skip.Get())
                cutscenes->skip->gameObject()->SetActive(AppPreferences::GetInt(SkipButtonKey, 0) == STATICS::uniquePrefKey);
            cutscenes->ActivateStartCutScene(0, transform());
        }
    }
    if (_directGP_skipDialougue) {
        SetStartGame();
    } else {
        SetShown(GameObjectiveDialog.Get(), true);
    }
}

Engine::Routine Tutorial_Manager::skipCutsceneRoutine() {
    co_await Engine::WaitSeconds(1.0f);
    CutsceneEndCall();
}

// The power-step marker decides. Without it the hero goes to PlayerSpawnPoint and the tutorial is
// set up; with it the hero goes to PlayerSpawnPoint2, the component is switched off and the cheat
// button appears.
void Tutorial_Manager::CutsceneEndCall() {
    Game::GlobalComponent::Debugg::Log("CutsceneEndCall");
    CS_Main_Manager* cutscenes = CutsceneManager.Get();
    if (AppPreferences::GetInt(SkipButtonKey, 0) != STATICS::uniquePrefKey) {
        tutorialOver = false;
        cheatFunc(false);
        Game::GlobalComponent::Debugg::Log("PlayerSpawnPoint1------");
        PlaceAt(playerObj.Get(), PlayerSpawnPoint.Get());
        SetHeroImmortal(true);
        SetRopeAllowed(false);
        SetShown(Traffic.Get(), true);
        PlayClip(0);
        DeactivateAll();
        if (useCutScene && cutscenes) {
            cutscenes->gameObject()->SetActive(false);
            // Hidden at once but destroyed three seconds later, so the object still exists for
            // that time.
            Engine::Object::Destroy(cutscenes->gameObject(), 3.0f);
        }
        return;
    }
    SetShown(Traffic.Get(), true);
    Game::GlobalComponent::Debugg::Log("PlayerSpawnPoint2");
    PlaceAt(playerObj.Get(), PlayerSpawnPoint2.Get());
    if (cutscenes) Engine::Object::Destroy(cutscenes->gameObject());
    SetEnabled(false);
    cheatEnable(true);
}

}  // namespace Game::Missions
