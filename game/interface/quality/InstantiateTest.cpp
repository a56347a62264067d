/*
 * Loads the engine by creating objects in physics steps. Init works out a first wait and a batch
 * size, FixedUpdate creates batches once the wait is over, and the test ends when count reaches
 * its target. CreateOne reports failure instead of stopping the run.
 */
#include "game/interface/quality/InstantiateTest.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"

#include <string>

namespace Game::GlobalComponent {

void InstantiateTest::Init() {
    IsEnd = false;
    count = 0;
    timer = InstantiateObjectsCount > 0 ? DetectingTime / static_cast<float>(InstantiateObjectsCount) : 0.0f;
    Counter = 1.0f;
    const float step = Engine::Time::fixedDeltaTime();
    // When the interval is shorter than a step, several copies share one: 40 objects in 0.4
    // seconds give an interval of 0.01, so a step of 0.02 makes 2. FixedUpdate drops any fraction.
    if (timer > 0.0f && timer < step) Counter = step / timer;
    isInit = true;
}

bool InstantiateTest::CreateOne() {
    // The list size is passed as the upper bound, which relies on the integer Range excluding it.
    // An empty list or a dead reference counts as a failed copy.
    const Engine::GameObject* original =
        InstantiateObjects.empty() ? nullptr
                                   : InstantiateObjects[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(InstantiateObjects.size())))].Get();
    const Engine::Transform* point =
        InstantiatePoints.empty() ? nullptr
                                  : InstantiatePoints[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(InstantiatePoints.size())))].Get();
    if (!original || !point) return false;
    Engine::GameObject* copy = Engine::Object::Instantiate(original, point->position(), point->rotation());
    if (!copy) return false;
    copy->SetName(std::to_string(count));
    ObjectsInScene.emplace_back(copy);
    // Checked after adding, so one object above the limit exists briefly. The front entry is the
    // oldest, and it is dropped even if its object is already gone.
    if (static_cast<int>(ObjectsInScene.size()) > MaxObjectOnScene) {
        if (Engine::GameObject* oldest = ObjectsInScene.front().Get()) Engine::Object::Destroy(oldest);
        ObjectsInScene.erase(ObjectsInScene.begin());
    }
    return true;
}

void InstantiateTest::FixedUpdate() {
    if (!isInit || IsEnd) return;
    if (timer <= 0.0f) {
        for (int i = 0; i < static_cast<int>(Counter) && count < InstantiateObjectsCount; ++i) {
            bool made = false;
            // An exception costs the same penalty as any other failed copy and does not end the
            // test.
            try {
                made = CreateOne();
            } catch (const std::exception& error) {
                Engine::Log::Error("InstantiateTest: {}", error.what());
            }
            if (!made) Result -= FailurePenalty;
            // Failures count too; otherwise a test that can create nothing would never finish.
            ++count;
        }
    }
    timer -= Engine::Time::fixedDeltaTime();
    if (count >= InstantiateObjectsCount) EndTesting();
}

void InstantiateTest::EndTesting() {
    isInit = false;
    Engine::Log::Info("InstantiateTest: {} objects, score {}", count, Result);
    CallEndTestingEvent(Result, this);
}

}  // namespace Game::GlobalComponent
