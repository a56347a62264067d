#pragma once
// The demolition derby: a checkpoint that moves when a car drives through it, health and rocket pickups that
// move when taken, the wrecks of the cars that fall, and a countdown from 1:15. Ten captures by the player win;
// the player's wreck or the end of the countdown loses. The countdown stops at the win and at the player's
// wreck, so no time-out can open over their dialogs.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine
namespace Engine::UI {
class Text;
}

namespace Game::Missions {

class DerbyAudioManager;

class DerbyManager : public Engine::Behaviour {
    ENGINE_COMPONENT(DerbyManager)
public:
    static constexpr int CapturesToWin = 10;

    // The derby of the scene, set when it is made.
    static DerbyManager* manager();

    std::vector<Engine::Ref<Engine::Transform>> pointSpawnPoint;
    std::vector<Engine::Ref<Engine::Transform>> healthSpawnPoint;
    Engine::Ref<Engine::Transform> checkPoint;
    Engine::Ref<Engine::Transform> healtPickUp;
    Engine::Ref<Engine::Transform> rocketPickUp;
    // The cars still in the derby.
    std::vector<Engine::Ref<Engine::Transform>> vehicles;
    // The wreck's template.
    Engine::Ref<Engine::GameObject> destrutiveCar;
    Engine::Ref<DerbyAudioManager> dam;
    Engine::Ref<Engine::GameObject> rocketPrefabe;
    Engine::Ref<Engine::Transform> redRocketObjectPool;
    Engine::Ref<Engine::GameObject> redRocketHitPrefab;
    // Ready copies of the rocket hit effect.
    Engine::Ref<Engine::Transform> hitPrefabObjectPool;
    Engine::Ref<Engine::UI::Text> captureText;
    int captureCount = 0;
    Engine::Ref<Engine::UI::Text> timeText;
    Engine::Ref<Engine::GameObject> healtDialog;
    Engine::Ref<Engine::GameObject> failedDialog;
    Engine::Ref<Engine::GameObject> missionCompleteDialog;
    Engine::Ref<Engine::GameObject> outOfTimeDialog;
    // Ready wrecks.
    Engine::Ref<Engine::Transform> destructiveCarHolder;
    int min = 1;
    int sec = 15;

    // A car drove through the checkpoint: it moves to one of its points; the player's capture counts.
    void UpdateCheckPoint(bool isEnemy);
    void UpdateHealthPickUp(bool taken = true);
    void UpdateRockets(int count = 0);
    // What an AI car with this much health chases next.
    Engine::Transform* GetTarget(float health);
    // The car leaves the derby and a wreck stands in its place.
    void InitDestructiveCar(Engine::Transform* car);
    void InitRedRocketHitPrefab(const Engine::Vector3& position, const Engine::Quaternion& rotation);
    // Time stands still and the time-out dialog opens.
    void OutOfTime();
    // A fresh countdown from minutes:seconds, the text white again.
    void AddTime(int minutes, int seconds);
    // The player's car is a wreck: the defeat dialog opens and the countdown stops.
    void PlayerWrecked();
    // The countdown has been stopped by the win or the player's wreck.
    bool countdownStopped() const { return stopped_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine Timer();
    void ShowTime();
    void StopCountdown();
    void Beep(bool play);

    Engine::RoutineHandle timer_;
    bool stopped_ = false;
};

}  // namespace Game::Missions
