// Screen marks: placement on screen and on the inner rectangle's border, hiding by distance, dialog and
// signal, the distance label, mark kinds, removal and broken input.
#include "game/interface/hud/MarkListBase.h"
#include "game/interface/hud/MiniMap.h"
#include "game/interface/hud/UIMarkManager.h"
#include "game/interface/hud/UIMarkViewBase.h"

#include "tests/support/TestWorld.h"

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

using Engine::GameObject;
using Engine::Vector3;
using Game::GlobalComponent::MarkContainer;
using Game::GlobalComponent::MarkDetails;
using Game::GlobalComponent::MarkListBase;
using Game::GlobalComponent::UIMarkView;
using Game::GlobalComponent::UIMarkViewBase;
using Game::UI::MiniMap;
using Game::UI::UIMarkManager;

namespace {

// Sets up a camera, two mark kinds, a template for dynamic mark views and one static mark, then
// hands them all to a manager. The tests place targets in the world, run a frame and read where
// the mark's view ended up and whether it is hidden. Distances count from the origin, half a metre
// in front of the camera, so a target at z = 12 is 12 m away. The minimap is left out of the setup
// because the order in which it and the manager appear is itself tested.
class UIMarkManagerTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // The expected pixel positions depend on this size: the centre is 400, 300, and the inner
        // rectangle runs from x = 80 to x = 720, a tenth in from either side.
        Engine::Screen::SetDisplaySize(800, 600);
        // The camera looks along +Z; its point at half a metre's depth, the reference point, is the origin.
        GameObject* cameraObject = CreateObject("Camera");
        cameraObject->transform()->SetPosition({0, 0, -0.5f});
        camera = cameraObject->AddComponent<Engine::Camera>();
        camera->SetNearClipPlane(0.1f);

        // Each entry gives name, sprite, colour, scale, offset and minimum distance. The order
        // matters, since lookups return the index: Kill is 0 and Car is 1. Kill hides nearer than
        // 5 m; Car has 0 and so no distance limit.
        kinds.m_Details = {MarkDetails{"Kill", nullptr, Engine::Color::red, {2, 2, 1}, {0, 1.5f}, 5.0f},
                           MarkDetails{"Car", nullptr, Engine::Color::blue, {1, 1, 1}, {}, 0.0f}};
        // Dynamic views are built from this template. It has no distance label; only the static
        // mark below gets one.
        Engine::Templates::Register("MarkView", [](GameObject& root) {
            Engine::RectTransform::Ensure(&root);
            auto* view = root.AddComponent<UIMarkViewBase>();
            view->m_Image = root.AddComponent<Engine::UI::Image>();
            view->m_CanvasGroup = root.AddComponent<Engine::CanvasGroup>();
        });

        parent = Engine::RectTransform::Create("Marks")->transform();
        // The static view is already a child of the marks' parent, so a parent without dynamic
        // marks has one child, not zero.
        GameObject* staticView = Engine::RectTransform::Create("StaticMark", parent)->gameObject();
        arrow = staticView->AddComponent<UIMarkView>();
        arrow->m_Image = staticView->AddComponent<Engine::UI::Image>();
        arrow->m_CanvasGroup = staticView->AddComponent<Engine::CanvasGroup>();
        arrow->m_DistanceLabel = Engine::RectTransform::Create("Distance", staticView->transform())->gameObject()->AddComponent<Engine::UI::Text>();

        GameObject* go = CreateObject("UIMarkManager");
        // Kept inactive while the fields are filled, so the manager first becomes active with its
        // camera, parent and mark data present.
        go->SetActive(false);
        marks = go->AddComponent<UIMarkManager>();
        marks->m_Camera = camera;
        marks->m_MarkParent = parent;
        marks->m_MarksData = &kinds;
        marks->m_UIMarkSimplePrefab = Engine::Templates::Get("MarkView")->GetComponent<UIMarkViewBase>();
        marks->m_StaticMark.mark = arrow;
        go->SetActive(true);
    }
    Engine::Transform* Target(const Vector3& at) {
        GameObject* go = CreateObject("Target");
        go->transform()->SetPosition(at);
        return go->transform();
    }
    // Called by a test only when it needs a map, so the manager can run for some frames without
    // one.
    MiniMap* Map() {
        GameObject* rig = CreateObject("MiniMap");
        return rig->AddComponent<MiniMap>();
    }
    // The view's world position is read directly as screen pixels.
    static Engine::Vector3 ScreenOf(UIMarkViewBase* view) { return view->transform()->position(); }
    static bool Hidden(UIMarkViewBase* view) { return view->IsHidden(); }

    Engine::Camera* camera = nullptr;
    MarkListBase kinds;
    Engine::Transform* parent = nullptr;
    UIMarkView* arrow = nullptr;
    UIMarkManager* marks = nullptr;
};

}  // namespace

TEST_F(UIMarkManagerTest, AMarkSitsOnItsTargetOrOnTheInnerRectanglesBorder) {
    struct Case {
        const char* what;
        Vector3 at;
        float x, y;
    };
    // At z = 20 the depth from the camera is 20.5, so half the visible width is 20.5 * 0.577 *
    // 1.333, about 15.8. The factor 1.05 puts the target at about 16.6, near pixel 820 on a screen
    // 800 wide, and the mark is drawn back to 720.
    const float tanHalf = std::tan(30.0f * 3.14159265f / 180.0f);  // the default 60° field of view
    const float aspect = 800.0f / 600.0f;
    // The last case lies behind the camera, where a plain perspective division would mirror it to
    // the right. The mark must still point left, at 80.
    const Case cases[] = {
        {"in the middle", {0, 0, 20}, 400, 300},
        {"just off the right edge", {20.5f * tanHalf * aspect * 1.05f, 0, 20}, 720, 300},
        {"behind and to the left", {-5, 0, -10}, 80, 300},
    };
    for (const Case& c : cases) {
        Engine::Transform* target = Target(c.at);
        marks->TargetStaticMark(target);
        // With the offset cleared the mark stands for the target point itself, which keeps the
        // expected height at 300.
        marks->m_StaticMark.offset = {};
        Step();
        EXPECT_FALSE(Hidden(arrow)) << c.what;
        EXPECT_NEAR(ScreenOf(arrow).x, c.x, 0.5f) << c.what;
        EXPECT_NEAR(ScreenOf(arrow).y, c.y, 0.5f) << c.what;
    }
}

TEST_F(UIMarkManagerTest, TheStaticMarkHidesNearerThanItsDistanceAndNeverWithZero) {
    struct Case {
        float minimum, distance;
        bool hidden;
    };
    // The limit is strict: 2.9 is nearer than 3 and hides, exactly 3.0 stays visible. Measured
    // from the camera, 2.9 would be 3.4 and would not hide, so the cases also fix the point that
    // distances start from.
    for (const Case& c : {Case{3, 2.9f, true}, Case{3, 3.0f, false}, Case{0, 0.5f, false}, Case{3, 40, false}}) {
        marks->m_StaticMark.MinDistanceView = c.minimum;
        marks->TargetStaticMark(Target({0, 0, c.distance}));
        Step();
        EXPECT_EQ(Hidden(arrow), c.hidden) << c.minimum << " at " << c.distance;
    }
    marks->TargetStaticMark(nullptr);
    // A missing target counts as distance 0, which a minimum of 3 hides.
    marks->m_StaticMark.MinDistanceView = 3;
    Step();
    EXPECT_TRUE(Hidden(arrow)) << "no target: distance 0";
}

TEST_F(UIMarkManagerTest, TheDistanceLabelChangesOnlyOnWholeMetres) {
    Engine::Transform* target = Target({0, 0, 12});
    marks->TargetStaticMark(target);
    Step();
    EXPECT_EQ(arrow->m_DistanceLabel->text(), "12 M");
    // A marker text: it survives as long as the manager does not write the label, which a
    // comparison with 12 M could not tell.
    arrow->m_DistanceLabel->SetText("untouched");
    target->SetPosition({0, 0, 12.5f});
    Step();
    EXPECT_EQ(arrow->m_DistanceLabel->text(), "untouched") << "still 12 whole metres";
    target->SetPosition({0, 0, 13});
    Step();
    EXPECT_EQ(arrow->m_DistanceLabel->text(), "13 M");
}

TEST_F(UIMarkManagerTest, AnOpenDialogHidesEveryMarkAndClosingItShowsThemInTheSamePass) {
    GameObject* dialog = CreateObject("Dialog");
    marks->m_DialogWindow = dialog;
    marks->TargetStaticMark(Target({0, 0, 30}));
    // The target is about 30 m away, well beyond the 5 m limit of this kind, so only the dialog
    // can hide the mark.
    auto kill = marks->AddDinamicMark(Target({2, 0, 30}), "Kill");
    Step();
    EXPECT_TRUE(Hidden(arrow));
    EXPECT_TRUE(Hidden(kill->mark.Get()));
    // One frame must be enough for both: a pass that shows the marks again also has to place and
    // reveal them.
    dialog->SetActive(false);
    Step();
    EXPECT_FALSE(Hidden(arrow));
    EXPECT_FALSE(Hidden(kill->mark.Get()));
}

TEST_F(UIMarkManagerTest, WithoutSignalNoMarkShowsAndAManagerBeforeTheMapBindsWhenItComes) {
    marks->TargetStaticMark(Target({0, 0, 30}));
    Step(2);  // no minimap yet: the marks go on
    EXPECT_TRUE(parent->gameObject()->activeSelf());
    MiniMap* map = Map();
    // The manager binds to the map during a frame, so the signal is changed only after this step.
    Step();
    // No frame runs between this call and the checks, so the manager has to react to the map's
    // event. As it is disabled afterwards, it also depends on that event to come back.
    map->SetHasSignal(false);
    EXPECT_FALSE(marks->enabled());
    EXPECT_FALSE(parent->gameObject()->activeSelf()) << "all hidden at once";
    // Repeating the lost signal must not need a second recovery: one true brings everything back.
    map->SetHasSignal(false);
    map->SetHasSignal(true);
    EXPECT_TRUE(marks->enabled());
    EXPECT_TRUE(parent->gameObject()->activeSelf());
    Engine::DestroyImmediate(marks->gameObject());
    map->SetHasSignal(false);  // the destroyed manager's subscription is gone
    SUCCEED();
}

TEST_F(UIMarkManagerTest, AMinimapAlreadyWithoutSignalHidesTheMarksWhenBound) {
    MiniMap* map = Map();
    // The signal is lost before the manager is bound, so it gets no event for it and must read the
    // map's current state when binding.
    map->SetHasSignal(false);
    Step();
    EXPECT_FALSE(parent->gameObject()->activeSelf());
}

TEST_F(UIMarkManagerTest, ADynamicMarkTakesItsKindsLookAndHidesByItsDistance) {
    auto kill = marks->AddDinamicMark(Target({0, 0, 4}), "Kill");
    ASSERT_NE(kill, nullptr);
    UIMarkViewBase* view = kill->mark.Get();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->transform()->parent(), parent);
    EXPECT_TRUE(view->IconColor() == Engine::Color::red);
    EXPECT_TRUE(view->transform()->localScale() == Vector3(2, 2, 1));
    // The mark takes its limit and offset from the kind's entry, and the two-part offset gains a z
    // of 0.
    EXPECT_FLOAT_EQ(kill->MinDistanceView, 5.0f);
    EXPECT_TRUE(kill->offset == Vector3(0, 1.5f, 0));
    Step();
    EXPECT_TRUE(Hidden(view)) << "4 m is nearer than 5";
    kill->target->SetPosition({0, 0, 6});
    Step();
    EXPECT_FALSE(Hidden(view));
    // An inactive target and a missing one are separate cases; in both the mark is hidden although
    // 6 m is beyond its limit.
    kill->target->gameObject()->SetActive(false);
    Step();
    EXPECT_TRUE(Hidden(view)) << "an inactive target";
    kill->target = nullptr;
    Step();
    EXPECT_TRUE(Hidden(view)) << "no target";
}

TEST_F(UIMarkManagerTest, AnUnknownKindOrAnEmptyListFailsTheAddCleanly) {
    try {
        // The error has to quote the unknown name, so a misspelt kind can be recognised from the
        // message alone.
        marks->AddDinamicMark(nullptr, "Kil");
        ADD_FAILURE() << "no error";
    } catch (const Engine::Error& e) {
        EXPECT_NE(std::string(e.what()).find("\"Kil\""), std::string::npos) << e.what();
    }
    EXPECT_TRUE(marks->dinamicMarks().empty());
    EXPECT_EQ(kinds.GetIndexByType("Kil"), -1);
    EXPECT_EQ(kinds.GetIndexByType("Car"), 1);
    // The -1 returned for an unknown kind is not a usable index: reading with it throws, as does
    // reading one past the last entry.
    EXPECT_THROW(kinds[-1], Engine::Error);
    EXPECT_THROW(kinds[2], Engine::Error);

    MarkListBase empty;
    marks->m_MarksData = &empty;
    for (const char* kind : {"Kill", "Car", ""}) EXPECT_THROW(marks->AddDinamicMark(nullptr, kind), Engine::Error) << kind;
    EXPECT_TRUE(marks->dinamicMarks().empty());
    // The kind is looked up before a view is created, so a failed add leaves no orphaned view
    // under the parent.
    EXPECT_EQ(parent->childCount(), 1) << "no view was made: only the static mark's";
}

TEST_F(UIMarkManagerTest, RemovingDestroysTheViewOnceAndDropsTheSlotAtTheEndOfThePass) {
    auto a = marks->AddDinamicMark(Target({0, 0, 30}), "Car");
    auto b = marks->AddDinamicMark(Target({1, 0, 30}), "Car");
    GameObject* viewA = a->mark->gameObject();
    // Removal clears the target at once but only empties the slot; the next pass drops it. Until
    // then the raw list holds 2 entries, while dinamicMarks() skips the empty one and returns 1.
    marks->RemoveDinamicMarks(a);
    EXPECT_EQ(a->Target(), nullptr);
    EXPECT_EQ(marks->m_DinamicMarks.size(), 2u) << "an empty slot until the pass";
    EXPECT_EQ(marks->dinamicMarks().size(), 1u);
    Step();
    EXPECT_EQ(marks->m_DinamicMarks.size(), 1u);
    EXPECT_EQ(Engine::Ref<GameObject>(viewA).Get(), nullptr);
    // A repeated removal, a null and a container that was not added must all leave the other mark
    // alone.
    marks->RemoveDinamicMarks(a);  // twice
    marks->RemoveDinamicMarks(nullptr);
    marks->RemoveDinamicMarks(std::make_shared<MarkContainer>());  // never added
    EXPECT_EQ(marks->dinamicMarks().size(), 1u);
    EXPECT_EQ(marks->dinamicMarks()[0], b);
}

TEST_F(UIMarkManagerTest, ANonFiniteTargetHidesItsMark) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Car has no minimum distance, so hiding can only come from the check for finite coordinates.
    // A comparison with NaN is false, so a distance test alone would not catch it.
    auto car = marks->AddDinamicMark(Target({0, 0, 30}), "Car");
    marks->TargetStaticMark(Target({0, 0, 30}));
    Step();
    // Taken after a frame with a good target, so it is a real position to compare with once the
    // target breaks.
    const Vector3 was = ScreenOf(arrow);
    for (const Vector3& bad : {Vector3(nan, 0, 30), Vector3(0, inf, 30)}) {
        car->target->SetPosition(bad);
        marks->TargetStaticMark(car->Target());
        Step();
        EXPECT_TRUE(Hidden(car->mark.Get()));
        EXPECT_TRUE(Hidden(arrow));
        EXPECT_TRUE(ScreenOf(arrow) == was) << "never moved to a broken point";
    }
}

TEST_F(UIMarkManagerTest, TheStaticMarksPulseRunsInRealTimeWhilePaused) {
    arrow->m_ColorA = Engine::Color::white;
    arrow->m_ColorB = Engine::Color::red;
    arrow->m_Curve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::Time::SetTimeScale(0);
    // The linear curve is at 0.5 after half a second, so green falls from white's 1 halfway to
    // red's 0. With scaled time the pulse would stand still at this time scale.
    RunFor(0.5);
    EXPECT_NEAR(arrow->IconColor().g, 0.5f, 0.05f);
    // The scale is global and would otherwise stay at 0 after this test.
    Engine::Time::SetTimeScale(1);
}

TEST_F(UIMarkManagerTest, ActivatingTheStaticMarkSwitchesItsViewOnlyOnChange) {
    // The view's own object and the reported state must change together, and without a frame in
    // between.
    marks->ActivateStaticMark(false);
    EXPECT_FALSE(arrow->gameObject()->activeSelf());
    EXPECT_FALSE(marks->staticMarkShown());
    marks->ActivateStaticMark(true);
    EXPECT_TRUE(arrow->gameObject()->activeSelf());
    EXPECT_TRUE(marks->staticMarkShown());
}
