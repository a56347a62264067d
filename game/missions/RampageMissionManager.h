#pragma once
// The rampage side mission. Disks stand at fixed places in the city; touching one offers the mission, and on
// acceptance groups of enemies keep spawning around the disk while the shared countdown runs. Killing the kill
// target passes it, the countdown's end or the hero's death fails it. A passed disk is recorded in the bit set
// "RampageM" and never shown again; the kill target grows with the share of disks passed ("PREF_RAMPAGE").
#include "game/missions/FlexibleBitStorage.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <optional>
#include <utility>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine
namespace Engine::UI {
class Text;
}
namespace Game::Character::CharacterController {
class Player;
}

namespace Game::Missions {

class EnemyGroupManager;
class TimeController;

class RampageMissionManager : public Engine::Behaviour {
    ENGINE_COMPONENT(RampageMissionManager)
public:
    static constexpr const char* prefRampage = "PREF_RAMPAGE";
    static constexpr const char* bitsKey = "RampageM";

    // Its children are the disks, triggers tagged "rampage"; a disk's child index is its number.
    Engine::Ref<Engine::Transform> rampagePointsPar;
    // Made at start-up, one flag per disk.
    std::optional<FlexibleBitStorage> rampageBits;
    // Optional: hidden while a rampage runs.
    Engine::Ref<Engine::GameObject> disksContainer;
    Engine::Ref<Engine::GameObject> missionStartPanel;
    Engine::Ref<Engine::GameObject> missionCompletePanel;
    Engine::Ref<Engine::GameObject> missionFailedPanel;
    Engine::Ref<Engine::GameObject> missionContinousPanel;
    Engine::Ref<Engine::UI::Text> rewardText;
    Engine::Ref<Engine::UI::Text> startText;
    Engine::Ref<Engine::UI::Text> descText;
    Engine::Ref<Engine::UI::Text> scoreText;
    Engine::Ref<Engine::UI::Text> timerText;
    int rampageTotalEnemies = 25;
    std::pair<int, int> minMaxEnemies{10, 30};
    // Kill targets are multiples of this step.
    int enDifference = 5;
    int rampageTime = 180;
    Engine::Ref<EnemyGroupManager> enemyGroupManager;
    Engine::Ref<TimeController> timeController;
    // The disk touched last.
    Engine::Ref<Engine::GameObject> currentDisk;

    static void DeclareMessages(Engine::MessageTable& table);
    void Start() override;
    void OnApplicationQuit() override;

    // The hero touched a disk: the offer for it.
    void triggeredDisk(Engine::GameObject* disk);
    void missionYes();
    void missionDoNotAccept() {}
    void missionRampagePassed();
    void missionRampageFailed();
    static int getPassedRampages();
    // The kill target at the present pass count.
    int KillTarget() const;
    void initTexts(int target);
    bool MissionRunning() const { return running_; }

private:
    void missionStarted(int passes);
    void missionOver();
    void logg(int status);
    int DiskIndex() const;
    Engine::Routine startUp();

    Engine::Ref<Game::Character::CharacterController::Player> hookedHero_;
    bool running_ = false;
};

}  // namespace Game::Missions
