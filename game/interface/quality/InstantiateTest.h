#pragma once
// The object-creation test: InstantiateObjectsCount copies of random templates at random points, spread over
// DetectingTime (several a physics step when the interval is shorter than a step), at most MaxObjectOnScene
// kept (the oldest goes). Its score is its editor-set Result less 10 for every copy that failed.
#include "game/interface/quality/PerformanceTest.h"

#include "engine/core/Ref.h"

#include <vector>

namespace Engine {
class GameObject;
class Transform;
}

namespace Game::GlobalComponent {

class InstantiateTest : public PerformanceTest {
    ENGINE_COMPONENT(InstantiateTest)
public:
    static constexpr float FailurePenalty = 10.0f;

    std::vector<Engine::Ref<Engine::GameObject>> InstantiateObjects;
    std::vector<Engine::Ref<Engine::Transform>> InstantiatePoints;
    int MaxObjectOnScene = 20;
    int InstantiateObjectsCount = 40;
    float timer = 0.0f;
    std::vector<Engine::Ref<Engine::GameObject>> ObjectsInScene;
    float Counter = 1.0f;
    int count = 0;

    void Init() override;
    void EndTesting() override;
    void FixedUpdate() override;

private:
    bool isInit = false;
    bool CreateOne();
};

}  // namespace Game::GlobalComponent
