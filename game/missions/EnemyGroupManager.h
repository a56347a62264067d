#pragma once
// The rampage's enemies, in groups around the disk where the mission started: ground spawn points among the
// nearest side points, an opening wave, then a repeating cycle that keeps activeGroupsNumber live groups in the
// field. Counts the kills, reports the completion once, and gives the enemies back to their pools at the end.
// Spawn points are used only while off screen, and never the one nearest the mission origin.
#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <functional>
#include <utility>
#include <vector>

namespace Engine {
class Camera;
class GameObject;
class Transform;
}  // namespace Engine
namespace Engine::UI {
class Text;
}

namespace Game::Missions {

class NearestSidePointsUtil;

class EnemyGroupManager : public Engine::Behaviour {
    ENGINE_COMPONENT(EnemyGroupManager)
public:
    class EnemyGroup {
    public:
        Engine::Ref<Engine::Transform> spawnPoint;
        std::vector<Engine::Ref<Engine::GameObject>> enemies;
        // One of its enemies exists and is active (a ragdolled body is not).
        bool IsAlive() const;
    };

    static inline Engine::Ref<EnemyGroupManager> instance;

    Engine::Ref<NearestSidePointsUtil> kdtData;
    int totalEnemiesToDefeat = 50;
    int enemiesDefeated = 0;
    std::vector<Engine::Ref<Engine::GameObject>> multiEnemyPrefabs;
    int currentEnType = 0;
    std::vector<EnemyGroup> enemyGroupsActive;
    std::pair<int, int> enemyGroupRange{0, 0};
    int activeGroupsNumber = 3;
    std::vector<Engine::Ref<Engine::Transform>> sortedSpawnPoints;
    // The mission origin: spawn points are chosen by their distance from it.
    Engine::Ref<Engine::Transform> player;
    Engine::Ref<Engine::Transform> pointsContainer;
    Engine::Ref<Engine::Transform> enemyContainer;
    Engine::Ref<Engine::UI::Text> scoreText;
    Engine::LayerMask groundLayerMask;
    std::function<void()> onCompleteAction;
    std::vector<Engine::Ref<Engine::GameObject>> spawnedEnemiesList;
    Engine::Ref<Engine::Transform> playerT;
    Engine::Ref<Engine::Camera> cacheCamera;
    // The completion has been reported; set before the first mission, so nothing completes before a start.
    bool winOnce = true;
    int aliveGroups = 0;

    void Awake() override;
    void OnDestroy() override;

    void startMissionSpawning(Engine::Transform* origin, int kind, int target, std::function<void()> completion);
    void OnEnemyDefeated(Engine::Transform* enemy);
    void cleanPoolAll();
    void SpawnEnemyGroup();
    Engine::Transform* GetFreeSpawnPoint();
    bool IsSpawnPointBehindPlayer(const Engine::Vector3& point);
    void checkGroups(Engine::GameObject* enemy);
    Engine::Camera* mainCamera();

private:
    Engine::Routine spawnGroupsRoutine();
    Engine::Routine MaintainActiveGroups();
    Engine::Routine cleanAfter(float seconds);

    Engine::RoutineHandle opening_;
    Engine::RoutineHandle cycle_;
};

}  // namespace Game::Missions
