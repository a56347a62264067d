// The street-light job: one log line per pole, written from the job's steps while the scene starts, and nothing
// for a scene without poles.
#include "game/interface/quality/LightPoleSingle.h"
#include "game/interface/quality/LightPolesManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

using LightPolesJob::LightPoleSingle;
using LightPolesJob::LightPolesManager;

namespace {

// The job's steps log from worker threads: keep their lines under a lock.
class ThreadSafeLog {
public:
    // The callback captures this, so the object has to stay where it was built for as long as the
    // subscription lasts; the destructor ends it through id_. The subscription is made in the
    // constructor body, when the mutex and the vector already exist, so a line may arrive at once.
    ThreadSafeLog() {
        id_ = Engine::Log::Subscribe([this](const Engine::LogLine& line) {
            std::lock_guard lock(mutex_);
            lines_.emplace_back(line.text);
        });
    }
    ~ThreadSafeLog() { Engine::Log::Unsubscribe(id_); }
    // Hands back a copy made under the lock, so a test can sort and compare it while worker
    // threads may still be adding lines.
    std::vector<std::string> With(const std::string& text) {
        std::lock_guard lock(mutex_);
        std::vector<std::string> found;
        std::copy_if(lines_.begin(), lines_.end(), std::back_inserter(found),
                     [&](const std::string& line) { return line.find(text) != std::string::npos; });
        return found;
    }

private:
    std::size_t id_ = 0;
    std::mutex mutex_;
    std::vector<std::string> lines_;
};

}  // namespace

class LightPolesManagerTest : public Engine::Testing::TestWorld {
protected:
    LightPolesManager* MakeManager(int poles) {
        Engine::GameObject* object = CreateObject("LightPoles");
        // The object is inactive while the component is added and the list filled, so the manager
        // first becomes active with its poles complete.
        object->SetActive(false);
        auto* manager = object->AddComponent<LightPolesManager>();
        for (int i = 0; i < poles; ++i) manager->poles.emplace_back(CreateWith<LightPoleSingle>("Pole" + std::to_string(i)));
        object->SetActive(true);
        return manager;
    }
};

TEST_F(LightPolesManagerTest, ThreePolesLogThreeLinesOnceAtTheStart) {
    ThreadSafeLog log;
    MakeManager(3);
    Step(3);
    std::vector<std::string> lines = log.With(LightPolesManager::LogText);
    // Worker threads may log in any order, so the lines are sorted before the comparison. Three
    // frames are run to show that the lines are not repeated on a later one.
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(lines, (std::vector<std::string>{"error comes or not?  Pole0", "error comes or not?  Pole1",
                                               "error comes or not?  Pole2"}));
}

TEST_F(LightPolesManagerTest, NoPolesRunAnEmptyJobAndLogNothing) {
    ThreadSafeLog log;
    MakeManager(0);
    Step();
    EXPECT_TRUE(log.With(LightPolesManager::LogText).empty());
}

TEST_F(LightPolesManagerTest, APoleGoneBeforeTheStartIsLoggedAsNone) {
    ThreadSafeLog log;
    LightPolesManager* manager = MakeManager(2);
    // The pole goes after the manager is activated but before the first frame. Its entry stays in
    // the list, so two lines are still expected, one of them with "(none)" for a name. That one
    // sorts first because "(" comes before "P".
    Engine::Object::DestroyImmediate(manager->poles[1]->gameObject());
    Step();
    std::vector<std::string> lines = log.With(LightPolesManager::LogText);
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(lines, (std::vector<std::string>{"error comes or not?  (none)", "error comes or not?  Pole0"}));
}
