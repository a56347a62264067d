// The build button: every component on its object with a RUVO operation runs it; none there is no error.
#include "engine/core/Inspector.h"
#include "game/tools/editor/RuvoNgScript.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace Game::Tools {
namespace {

// Checks that pressing the tool's build button runs the RUVO operation of the components beside
// it. The operation is reached by its name in the message table, and a run counter on each
// receiver shows who was called.
class Builds : public Engine::Behaviour {
    ENGINE_COMPONENT(Builds)
public:
    int runs = 0;
    void RUVO() { ++runs; }
    static void DeclareMessages(Engine::MessageTable& m) { m.Add("RUVO", &Builds::RUVO); }
};

class RuvoNgScriptTest : public Engine::Testing::TestWorld {};

TEST_F(RuvoNgScriptTest, ItsButtonRunsEveryRuvoOnItsObjectAndNoneIsNoError) {
    Engine::GameObject* go = CreateObject("tool");
    auto* a = go->AddComponent<Builds>();
    // Two receivers of the same type on one object: the call must not stop at the first.
    auto* b = go->AddComponent<Builds>();
    auto* script = go->AddComponent<RuvoNgScript>();
    // A receiver on another object must stay at zero, since the call does not leave the script's
    // own object.
    auto* elsewhere = CreateObject("other")->AddComponent<Builds>();
    Engine::Testing::LogCapture log;
    EXPECT_TRUE(Engine::Inspector::PressButton(*script, "build"));
    EXPECT_EQ(a->runs, 1);
    EXPECT_EQ(b->runs, 1);
    EXPECT_EQ(elsewhere->runs, 0);
    EXPECT_FLOAT_EQ(Engine::Inspector::Of(*script).FindButton("build")->button.ButtonWidth, 150.0f);

    auto* lonely = CreateObject("lonely")->AddComponent<RuvoNgScript>();
    // With no receiver on the object the call passes quietly, without a warning that mentions
    // RUVO.
    lonely->RuvoNg();
    EXPECT_FALSE(log.Contains("RUVO", Engine::LogLevel::Warning));
}

}  // namespace
}  // namespace Game::Tools
