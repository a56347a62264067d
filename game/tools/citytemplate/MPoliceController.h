#pragma once
// The city template's star pursuit: while its object is active, police cars (one per star, at most) come from
// places 50 m to spawnRadius from the player, and the player escapes by leaving the star's radius around an
// anchor that catches up with him every escapeTime seconds. Escaping or disabling ends it and removes its cars.
// Everything needs the template's manager; without one nothing acts.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

#include <vector>

namespace Engine {
class GameObject;
}

namespace Game::Tools {

class MPoliceController : public Engine::Behaviour {
    ENGINE_COMPONENT(MPoliceController)
public:
    static constexpr float RoutineWait = 5.0f;
    static constexpr float MinSpawnDistance = 50.0f;
    static constexpr const char* ActivePointName = "Active Police Point";

    // Only the first is used.
    std::vector<Engine::Ref<Engine::GameObject>> policeCars;
    std::vector<Engine::Ref<Engine::UI::Image>> stars;
    // The escape radius of star n is entry n - 1.
    std::vector<float> escapeDistance;
    float escapeTime = 60.0f;
    int activeStar = 1;
    float spawnRadius = 200.0f;
    // The layers searched for spawn places.
    int ignoreMask = 0;
    Engine::Ref<Engine::GameObject> policeEscapeArea;

    std::vector<Engine::Ref<Engine::GameObject>> activePoliceCars;
    Engine::Ref<Engine::GameObject> activePoint;
    int tTime = 0;

    void OnEnable() override;
    void OnDisable() override;

    // Star count n (kept within 1..the escape distances): n stars blue and the escape zone that wide, shown.
    void UpdateStars(int n);
    void RemoveFromList(Engine::GameObject* car);
    // The escape radius of the current star (activeStar kept within the escape distances); none: 0.
    float EscapeRadius() const;

private:
    Engine::Routine SpawnRoutine();
    Engine::Routine EscapeRoutine();
    void SpawnCar();
    void MoveAnchorToPlayer();
};

}  // namespace Game::Tools
