#pragma once
// The first-play tutorial, whose flag also tells the zone missions whether a random offer may be made. It reveals the touch controls one at a time, each with a pulsing button, an arrow, a hint and a
// voice line, and waits for the player to use each: look, move, fight one enemy, use the powers on three, beat
// a wave of six, then sprint, jump and shoot the rope. The hero stays immortal and crimes are ignored meanwhile.
#include "game/missions/Interface_CallB_CS.h"
#include "game/missions/Interface_NpcCallB_Tutorial.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class AudioClip;
class AudioSource;
}  // namespace Engine
namespace Game::GlobalComponent {
class GameFlowManagerExp;
}

namespace Game::Missions {

class CS_Main_Manager;

class Tutorial_Manager : public Engine::Behaviour, public Interface_NpcCallB_Tutorial, public Interface_CallB_CS {
    ENGINE_COMPONENT(Tutorial_Manager)
public:
    // Plain preference: the done marker once the power step has begun.
    static constexpr const char* SkipButtonKey = "SkipButton";
    static constexpr const char* PlayerTutorialKey = "Player_Tutorial";

    Engine::Ref<Engine::Transform> GameObjectiveDialog;
    Engine::Ref<Engine::Transform> PlayerSpawnPoint;
    Engine::Ref<Engine::Transform> PlayerSpawnPoint2;
    // The controls revealed step by step.
    Engine::Ref<Engine::Transform> LookTouchPad;
    Engine::Ref<Engine::Transform> MoveJoystick;
    Engine::Ref<Engine::Transform> AttackB;
    Engine::Ref<Engine::Transform> SprintB;
    Engine::Ref<Engine::Transform> jumpB;
    Engine::Ref<Engine::Transform> SuperPower1;
    Engine::Ref<Engine::Transform> SuperPower2;
    Engine::Ref<Engine::Transform> SuperPower3;
    Engine::Ref<Engine::Transform> SuperPower4;
    Engine::Ref<Engine::Transform> Rope;
    // Hint overlays.
    Engine::Ref<Engine::Transform> HandTutorialLook;
    Engine::Ref<Engine::Transform> MoveJoystickTutorial;
    Engine::Ref<Engine::Transform> AttackBTutorial;
    Engine::Ref<Engine::Transform> SuperPowerTutorial;
    Engine::Ref<Engine::Transform> jumpBTutorial;
    Engine::Ref<Engine::Transform> SprintBTutorial;
    Engine::Ref<Engine::Transform> RopeBTutorial;
    Engine::Ref<Engine::Transform> GunTutorial;
    // Each one's text sits on the first child of its first child.
    Engine::Ref<Engine::Transform> HelpDialog1;
    Engine::Ref<Engine::Transform> HelpDialog2;
    Engine::Ref<Engine::Transform> Traffic;
    bool useCutScene = false;
    Engine::Ref<CS_Main_Manager> CutsceneManager;
    // 0 set-up, 1 look, 2 move, 3 attack, 4 powers, 5 sprint, 6 jump, 7 rope, 8 end, 9 after the wave.
    std::vector<std::shared_ptr<Engine::AudioClip>> TutorialClips;
    Engine::Ref<Engine::AudioSource> AudioPlayBack;
    int TutorialState = -1;
    Engine::Ref<Engine::Transform> playerObj;
    std::vector<Engine::Ref<Engine::Transform>> Enemy;
    std::vector<Engine::Ref<Engine::Transform>> EnemySpawnPoint1;
    std::vector<Engine::Ref<Engine::Transform>> EnemySpawnPoint2;
    Engine::Ref<Game::GlobalComponent::GameFlowManagerExp> gameFlowManager;
    Engine::Ref<Engine::GameObject> attackTutorialArrow;
    Engine::Ref<Engine::GameObject> powerUpTutorialArrow;
    Engine::Ref<Engine::GameObject> jumpTutorialArrow;
    Engine::Ref<Engine::GameObject> ropeTutorialArrow;
    Engine::Ref<Engine::GameObject> sprintTutorialArrow;
    Engine::Ref<Engine::GameObject> tBoundaryColliders;
    // Which fight the next end belongs to: 0 the first enemy, 1 the power fight, 2 the wave, 3 none.
    int stateOfEnemy = 0;
    int TotalEnemyCounter = 0;
    int CurrentsqEnemyCounter = 0;
    static inline bool tutorialOver = false;
    // The cheat button, hidden while the tutorial runs.
    Engine::Ref<Engine::GameObject> cheatsButton;
    bool cutscene_bool_ = false;
    bool _directGP_skipDialougue = false;
    bool StartGame = false;
    bool skipTutorial = false;
    Engine::Sequence sequence;

    // True until the player has reached the power step once.
    static bool tutorial_state_pref();
    static bool TutorialOverBool() { return tutorialOver; }

    void NPCDeadCall() override;
    void CutsceneEndCall() override;
    void SetStartGame();
    void SetDialog1Text(const std::string& text, bool dialog);
    void DeactivateAllDialogs();
    void DeactivateAll();
    void cheatEnable(bool value);
    void cheatFunc(bool value);
    void ObjectDisableAfter(Engine::Transform* object);
    void skip_button_true();
    void tutorialEndFunction();
    void defaultSettingsAfter_cutscene();
    // The entry of the older flow, which started the cutscene itself.
    void AwakeOld();

    static void DeclareMessages(Engine::MessageTable& table);
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Routine SpawnEnemy(int count, std::vector<Engine::Ref<Engine::Transform>> points);
    Engine::Routine StartSprintDialog();
    Engine::Routine skipCutsceneRoutine();
    Engine::Routine DisableLater(Engine::Ref<Engine::Transform> object);
    void PlayClip(int index);
    void Pulse(Engine::Transform* button, float size, float seconds);
    void StepPowers();
    void StepSprint();
    void StepJump();
    void StepRope();
    void StepEnd();
    void SetHeroImmortal(bool value);
    void SetRopeAllowed(bool value);
};

}  // namespace Game::Missions
