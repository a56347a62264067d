// Interface movers and fades: the one-shot move and its event, the back-and-forth drift, the push forward and
// its stop, the spin, the delayed shake, the fading panel's late hide and the scrolling texture.
#include "game/interface/menus/MoveAnim.h"
#include "game/interface/menus/TileOffsetScrollManager.h"
#include "game/interface/menus/shakeEffect.h"

#include "tests/support/TestWorld.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using Engine::GameObject;
using Engine::Vector3;
using namespace Game::UI;

namespace {

class MoversAndFadesTest : public Engine::Testing::TestWorld {};

// Axes are compared one by one, so a failure names the axis that is off. A tolerance of 0 demands
// the exact value, and a NaN fails at any tolerance.
void ExpectNear(const Vector3& a, const Vector3& b, float tolerance, const char* what) {
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
    EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

TEST_F(MoversAndFadesTest, MoveAnimRunsFromItsStartToItsEndThenRaisesItsEventOnce) {
    for (const bool local : {true, false}) {
        SCOPED_TRACE(local ? "local" : "world");
        Engine::Testing::LogCapture log;
        GameObject* parent = CreateObject("Parent");
        // The offset parent sets the two spaces apart: in the world run the end {0, 5, 0} is {-10,
        // 5, 0} under this parent, so a move that mixed up the spaces would miss by 10 in x.
        parent->transform()->SetPosition({10, 0, 0});
        GameObject* go = CreateObject("Mover");
        go->transform()->SetParent(parent->transform(), false);
        // Kept inactive until its fields are set, so the move starts with these values and not
        // with its defaults.
        go->SetActive(false);
        auto* move = go->AddComponent<MoveAnim>();
        move->isLocal = local;
        move->setInitialPosition = true;
        move->initialPos = {0, 1, 0};
        move->finalPos = {0, 5, 0};
        move->timeInterval = 1.0f;
        GameObject* flag = CreateObject("AfterMove");
        move->afterEvent.AddBinding(flag, "SetActive", false);
        go->SetActive(true);
        Step();
        const auto pos = [&] { return local ? go->transform()->localPosition() : go->transform()->position(); };
        // The start is y = 1 and the object itself lies at y = 0. Had the start position not been
        // applied, one step towards 5 would leave y well under 0.9.
        EXPECT_GT(pos().y, 0.9f);
        EXPECT_LT(pos().y, 1.5f) << "from the start position";
        RunFor(0.5);
        EXPECT_TRUE(flag->activeSelf()) << "not before the end";
        // That makes 1.1 s and a step, past the 1 s interval. The exact end position shows that
        // the move finishes on finalPos and does not overshoot with the last step.
        RunFor(0.6);
        ExpectNear(pos(), {0, 5, 0}, 1e-4f, "at the end");
        EXPECT_FALSE(flag->activeSelf()) << "the event at the end";
        // The count is taken after the end has been passed by several steps, so a move that kept
        // finishing would show up here as more than one line.
        EXPECT_EQ(log.Count("completed!"), 1);
    }
}

TEST_F(MoversAndFadesTest, MoveXDriftsByPongThenPingEachInterval) {
    GameObject* go = CreateObject("Drift");
    auto* drift = go->AddComponent<MoveX>();
    drift->ping = {2, 0, 0};
    drift->pong = {-1, 0, 0};
    drift->pingpongInterval = 1.0f;
    // Pong is a velocity, not a target: 0.9 s at -1 a second gives x = -0.9. The interval of 1 s
    // has not run out, so state is still false.
    RunFor(0.9);
    EXPECT_NEAR(go->transform()->position().x, -0.9f, 0.03f) << "pong first";
    EXPECT_FALSE(drift->state);
    // Now at 1.9 s: the interval ended once, at 1 s, which turned state to true and brought in
    // ping.
    RunFor(1.0);
    EXPECT_TRUE(drift->state);
    // 1.0 s back at -1, then 0.9 s at +2.
    EXPECT_NEAR(go->transform()->position().x, -1.0f + 0.9f * 2.0f, 0.08f);
}

TEST_F(MoversAndFadesTest, MoveForwardGoesAlongItsOwnAxesAtItsSpeedUntilStopped) {
    GameObject* go = CreateObject("Pusher");
    // A turn of 90 degrees about y points the object's own z axis along world +x, so travel in x
    // proves that the direction is taken in the object's space.
    go->transform()->SetEulerAngles({0, 90, 0});
    auto* push = go->AddComponent<move_forward>();
    // The length of 5 is deliberate. Without normalising, one second at speed 10 would cover 50
    // units and not 10.
    push->direction = {0, 0, 5};
    push->speed = 10.0f;
    RunFor(1.0);
    ExpectNear(go->transform()->position(), {10, 0, 0}, 0.05f, "forward, turned to +x, normalised");
    push->stop();
    EXPECT_FLOAT_EQ(push->speed, 0.0f);
    RunFor(0.5);
    ExpectNear(go->transform()->position(), {10, 0, 0}, 0.05f, "stopped");

    GameObject* idle = CreateObject("Idle");
    // Normalising a zero vector would divide by its zero length, and a NaN position would fail
    // even this comparison with tolerance 0.
    idle->AddComponent<move_forward>()->direction = Vector3::zero;
    RunFor(0.2);
    ExpectNear(idle->transform()->position(), Vector3::zero, 0.0f, "a zero direction stays (no NaN)");
}

TEST_F(MoversAndFadesTest, RotationXSpinsAboutItsNormalisedAxisAtItsSpeed) {
    Engine::Testing::LogCapture log;
    GameObject* go = CreateObject("Rotor");
    auto* spin = go->AddComponent<RotationX>();
    // An axis of length 3 used as it stands would turn 135 degrees in the second, where 45 are
    // expected.
    spin->rotationAxis = {0, 3, 0};
    spin->speed = 45.0f;
    RunFor(1.0);
    EXPECT_NEAR(go->transform()->eulerAngles().y, 45.0f, 1.0f);
    EXPECT_EQ(log.Count("Rotor"), 1) << "its name once, when started";
}

TEST_F(MoversAndFadesTest, ShakeEffectShakesAfterItsDelayUnlessSkippedAndStopsOnRequest) {
    for (const bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skipped" : "shaking");
        GameObject* go = CreateObject("Shaker");
        auto* shake = go->AddComponent<shakeEffect>();
        // These fields are set after the component was added to an active object, so the test
        // relies on the effect reading them later than the moment it is added.
        shake->skipStart = skip;
        shake->delay = 1.0f;
        shake->shakePosValue = {2, 2, 0};
        shake->valueMultiplier = 3.0f;
        shake->time = 2.0f;
        RunFor(0.9);
        ExpectNear(go->transform()->position(), Vector3::zero, 0.0f, "still before its delay");
        float furthest = 0.0f;
        // A shake passes close to its centre again and again, so one sample could be near zero by
        // chance. The largest distance over twenty steps, which cross the 1 s delay, is judged
        // instead.
        for (int i = 0; i < 20; ++i) {
            Step();
            furthest = std::max(furthest, go->transform()->position().magnitude());
        }
        if (skip) EXPECT_EQ(furthest, 0.0f);
        else EXPECT_GT(furthest, 0.5f);
        // Stopping must freeze the object at its present offset. It is not put back to where the
        // shake began.
        shake->stop();
        const Vector3 left = go->transform()->position();
        RunFor(0.3);
        ExpectNear(go->transform()->position(), left, 0.0f, "stopped where it was");
    }
}

TEST_F(MoversAndFadesTest, TheFadePanelHidesTwoSecondsAfterItsFadeEvenIfShownAgainMeanwhile) {
    GameObject* go = Engine::RectTransform::Create("FadePanel")->gameObject();
    go->SetActive(false);
    auto* fade = go->AddComponent<UI_Fade_Effect>();
    fade->CGroup = go->AddComponent<Engine::CanvasGroup>();
    GameObject* inner = Engine::RectTransform::Create("Inner", go->transform())->gameObject();
    inner->SetActive(false);
    fade->innerPanel = inner;
    auto* ok = Engine::RectTransform::Create("Ok", go->transform())->gameObject()->AddComponent<Engine::UI::Button>();
    fade->okayButton = ok;
    // A value other than 1, so that the alpha of 1 checked after showing must have been set by the
    // panel itself.
    fade->CGroup->SetAlpha(0.2f);
    go->SetActive(true);
    EXPECT_FLOAT_EQ(fade->CGroup->alpha(), 1.0f);
    EXPECT_TRUE(inner->activeSelf());
    EXPECT_TRUE(ok->interactable());

    // Starts the two-second wait for the hide and locks the button straight away.
    fade->state_disable();
    EXPECT_FALSE(ok->interactable());
    RunFor(1.0);
    // Showing again at 1 s unlocks the button but does not cancel the wait, which still counts
    // from state_disable: the panel is up at 1.9 s and gone at 2.1 s.
    fade->state_enable();
    EXPECT_TRUE(ok->interactable());
    RunFor(0.9);
    EXPECT_TRUE(go->activeSelf());
    RunFor(0.2);
    EXPECT_FALSE(go->activeSelf()) << "the pending hide still comes";
    EXPECT_FLOAT_EQ(fade->CGroup->alpha(), 1.0f) << "opaque for the next showing";
}

TEST_F(MoversAndFadesTest, TheTextureScrollsAlongVKeepingTheStartingU) {
    auto material = std::make_shared<Engine::Material>("Standard");
    material->SetTextureOffset("_MainTex", {0.3f, 0.1f});
    GameObject* go = CreateObject("Conveyor");
    auto* scroll = go->AddComponent<TileOffsetScrollManager>();
    scroll->targetMaterial = material;
    scroll->scrollSpeed = 0.5f;
    // V goes from 0.1 by 0.5 a second to 0.6, while u keeps its 0.3.
    RunFor(1.0);
    EXPECT_FLOAT_EQ(material->GetTextureOffset("_MainTex").x, 0.3f);
    EXPECT_NEAR(material->GetTextureOffset("_MainTex").y, 0.6f, 0.02f);
    // The field holds the whole offset, the starting 0.1 included, and not just the distance
    // scrolled.
    EXPECT_NEAR(scroll->newOffsetY, 0.6f, 0.02f);
    // Without a material it does nothing.
    CreateObject("Empty")->AddComponent<TileOffsetScrollManager>();
    // The step gives the component an update to run with no material set; getting through it is
    // the whole check.
    Step();
}

}  // namespace
