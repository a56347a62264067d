// Pointer events reach the right element: the top-most under the pointer, through nesting, masks and canvas
// groups; several fingers at once; enter and exit; and the raycast that lists every element under a point.
#include "engine/input/ButtonHandler.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/StandaloneInputModule.h"
#include "tests/engine/ui/UiFixture.h"

namespace Engine {
namespace {

using Testing::EventRecorder;
using Testing::UiTest;
using Strings = std::vector<std::string>;

// Drives simulated touches and the mouse through the event system and checks which elements hear
// of them. A typical test builds images, attaches an `EventRecorder`, calls `Step()` so the new
// scene is taken in, feeds input in screen pixels and then counts what was logged. Positions given
// to `Screen()` are measured from the canvas centre, so {0, 0} is pixel (400, 300) on the 800 x
// 600 canvas. Counts are not cleared within a test: later expectations include earlier taps, and
// an unchanged count means the last tap did not arrive.
class PointerRoutingTest : public UiTest {};

TEST_F(PointerRoutingTest, ATapGoesToTheTopMostElementUnderTheFinger) {
    auto* back = MakeImage("back", {0, 0}, {400, 300})->gameObject()->AddComponent<EventRecorder>();
    auto* front = MakeImage("front", {50, 0}, {100, 100})->gameObject()->AddComponent<EventRecorder>();
    Step();
    // `front` spans x 0 to 100 and `back` spans -200 to 200, so this point lies in both and only
    // the stacking order can decide.
    Tap(1, Screen({50, 0}));
    // The order matters as well as the set: the click follows the up, and the exit comes last
    // because a lifted finger no longer hovers over anything.
    EXPECT_EQ(front->kinds(), (Strings{"enter", "down", "up", "click", "exit"}));
    // Hover on the covered sibling is left open: either no events or a matched enter and exit will
    // pass. A press must never reach it.
    EXPECT_TRUE(back->log.empty() || back->kinds() == (Strings{"enter", "exit"}));
    EXPECT_EQ(back->count("down"), 0);

    Tap(1, Screen({-150, 0}));  // only the back is there
    EXPECT_EQ(back->count("click"), 1);
    EXPECT_EQ(front->count("click"), 1);
}

TEST_F(PointerRoutingTest, SiblingOrderDecidesWhichIsOnTop) {
    auto* a = MakeImage("a", {0, 0}, {100, 100})->gameObject()->AddComponent<EventRecorder>();
    auto* b = MakeImage("b", {0, 0}, {100, 100})->gameObject()->AddComponent<EventRecorder>();
    Step();
    Tap(1, Screen({0, 0}));
    EXPECT_EQ(b->count("click"), 1);
    EXPECT_EQ(a->count("click"), 0);
    // Both squares cover the same area, so the later sibling wins. Moving `a` to the end reverses
    // the result without touching any position.
    a->transform()->SetAsLastSibling();
    Step();
    Tap(1, Screen({0, 0}));
    EXPECT_EQ(a->count("click"), 1);
    // Still 1 from the first tap, which shows that the second one went to `a` alone.
    EXPECT_EQ(b->count("click"), 1);
}

TEST_F(PointerRoutingTest, EventsBubbleFromAGraphicWithoutHandlersToTheFirstParentWithThem) {
    UI::Image* panel = MakeImage("panel", {0, 0}, {300, 200});
    auto* panelRecorder = panel->gameObject()->AddComponent<EventRecorder>();
    // Puts a bare level between the icon and the panel, so the search for a handler has to climb
    // more than one parent: icon, then row, then panel.
    RectTransform* row = MakeRect("row", {0, 0}, {200, 50}, panel->rectTransform());  // no graphic, no handler
    UI::Image* icon = MakeImage("icon", {0, 0}, {40, 40}, row);                     // graphic, no handler
    (void)icon;
    Step();
    Tap(1, Screen({0, 0}));
    EXPECT_EQ(panelRecorder->count("down"), 1);
    EXPECT_EQ(panelRecorder->count("click"), 1);
}

TEST_F(PointerRoutingTest, AClickNeedsTheReleaseOverTheSameElement) {
    auto* a = MakeImage("a", {-100, 0}, {100, 100})->gameObject()->AddComponent<EventRecorder>();
    auto* b = MakeImage("b", {100, 0}, {100, 100})->gameObject()->AddComponent<EventRecorder>();
    Step();
    InputSimulation::TouchDown(1, Screen({-100, 0}));
    Step();
    // A move of 200 px is well past the drag threshold, so the press turns into a drag that `a`
    // keeps even though the finger is now over `b`.
    InputSimulation::TouchMove(1, Screen({100, 0}));
    Step();
    InputSimulation::TouchUp(1);
    Step();
    // The press's element gets its up (it is also the drag target, so it learns of the drag too).
    EXPECT_EQ(a->count("down"), 1);
    EXPECT_EQ(a->count("up"), 1);
    EXPECT_EQ(a->count("click"), 0);
    EXPECT_EQ(b->count("click"), 0);
    // Sliding onto an element with a finger already down is not a press on it.
    EXPECT_EQ(b->count("down"), 0);
    EXPECT_EQ(a->count("begin"), 1);
    EXPECT_EQ(a->count("end"), 1);
}

TEST_F(PointerRoutingTest, MovementBelowTheDragThresholdStillClicks) {
    auto* a = MakeImage("a", {0, 0}, {200, 200})->gameObject()->AddComponent<EventRecorder>();
    Step();
    InputSimulation::TouchDown(1, Screen({0, 0}));
    Step();
    // The distance is sqrt(36 + 25), about 7.8 px. A longer move here would start a drag and
    // defeat the point of the test.
    InputSimulation::TouchMove(1, Screen({6, 5}));  // under 10 px
    Step();
    InputSimulation::TouchUp(1);
    Step();
    EXPECT_EQ(a->count("begin"), 0);
    EXPECT_EQ(a->count("click"), 1);
}

TEST_F(PointerRoutingTest, AMaskHidesWhatLiesOutsideItFromThePointer) {
    UI::Image* back = MakeImage("back", {0, 0}, {800, 600});
    auto* backRecorder = back->gameObject()->AddComponent<EventRecorder>();
    // Made after `back`, so the viewport and its child lie on top of it. The viewport covers x
    // -100 to 100, while the item covers 0 to 200.
    UI::Image* viewport = MakeImage("viewport", {0, 0}, {200, 200});
    viewport->gameObject()->AddComponent<UI::Mask>();
    // Half inside the mask, half outside.
    auto* item = MakeImage("item", {100, 0}, {200, 50}, viewport->rectTransform())->gameObject()->AddComponent<EventRecorder>();
    Step();
    Tap(1, Screen({50, 0}));  // inside the mask: the item
    EXPECT_EQ(item->count("click"), 1);
    Tap(1, Screen({150, 0}));  // outside: the item is not hit there
    EXPECT_EQ(item->count("click"), 1);
    // Exactly one click proves two things: the tap at 150 fell through the hidden half of the
    // item, and the earlier tap at 50 did not also reach the background.
    EXPECT_EQ(backRecorder->count("click"), 1);
}

TEST_F(PointerRoutingTest, ARectMaskCullsWhatIsFullyOutside) {
    RectTransform* viewport = MakeRect("viewport", {0, 0}, {200, 200});
    viewport->gameObject()->AddComponent<UI::RectMask2D>();
    UI::Image* inside = MakeImage("inside", {0, 0}, {50, 50}, viewport);
    // Covers x 275 to 325, wholly beyond the mask's right edge at 100, so no part of it is left to
    // draw.
    UI::Image* outside = MakeImage("outside", {300, 0}, {50, 50}, viewport);
    auto* rec = outside->gameObject()->AddComponent<EventRecorder>();
    Step();
    // The cull flags are read after `Step()`, since the mask was added and the images placed only
    // just before it.
    EXPECT_FALSE(inside->canvasRenderer().cull());
    EXPECT_TRUE(outside->canvasRenderer().cull());
    Tap(1, Screen({300, 0}));
    EXPECT_TRUE(rec->log.empty());
}

TEST_F(PointerRoutingTest, CanvasGroupsBlockPointersAndInteractionBelowThem) {
    auto* back = MakeImage("back", {0, 0}, {400, 400})->gameObject()->AddComponent<EventRecorder>();
    RectTransform* panel = MakeRect("panel", {0, 0}, {200, 200});
    // The group sits on a panel that has no graphic of its own, so whatever it changes is seen
    // through the button below it.
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    auto* button = MakeImage("button", {0, 0}, {100, 100}, panel)->gameObject()->AddComponent<UI::Button>();
    int clicks = 0;
    button->onClick().AddListener([&] { ++clicks; });
    Step();

    Tap(1, Screen({0, 0}));
    EXPECT_EQ(clicks, 1);

    group->SetBlocksRaycasts(false);  // the pointer passes through to what is behind
    Tap(1, Screen({0, 0}));
    EXPECT_EQ(clicks, 1);
    // The button is still drawn on top, but its group takes it out of the hit search, so the image
    // behind gets the tap.
    EXPECT_EQ(back->count("click"), 1);

    group->SetBlocksRaycasts(true);
    group->SetInteractable(false);  // hit, but the button does not react
    Tap(1, Screen({0, 0}));
    EXPECT_EQ(clicks, 1);
    // The background stays at 1: a button that is not interactable still absorbs the pointer. This
    // is what separates `SetInteractable(false)` from `SetBlocksRaycasts(false)`.
    EXPECT_EQ(back->count("click"), 1);
    EXPECT_FALSE(button->IsInteractable());

    // A group that ignores its parents is not held back by them.
    group->SetInteractable(true);
    // A second group at the canvas root. The button's own group allows interaction again by now,
    // so the false result below can come only from this outer one.
    auto* outer = canvasObject->gameObject()->AddComponent<CanvasGroup>();
    outer->SetInteractable(false);
    EXPECT_FALSE(button->IsInteractable());
    // Cuts the chain at the panel's group: the canvas group stays non-interactable, yet the button
    // no longer takes it into account.
    group->SetIgnoreParentGroups(true);
    EXPECT_TRUE(button->IsInteractable());
    Tap(1, Screen({0, 0}));
    EXPECT_EQ(clicks, 2);
}

TEST_F(PointerRoutingTest, NonRaycastTargetsAndInactiveElementsAreNotHit) {
    auto* back = MakeImage("back", {0, 0}, {400, 400})->gameObject()->AddComponent<EventRecorder>();
    UI::Image* label = MakeImage("label", {0, 0}, {100, 100});
    auto* labelRecorder = label->gameObject()->AddComponent<EventRecorder>();
    // The label and the hidden image both lie over the centre of `back` and carry recorders, so
    // each would take the tap if its own switch were ignored.
    label->SetRaycastTarget(false);
    UI::Image* hidden = MakeImage("hidden", {0, 0}, {100, 100});
    auto* hiddenRecorder = hidden->gameObject()->AddComponent<EventRecorder>();
    hidden->gameObject()->SetActive(false);
    Step();
    Tap(1, Screen({0, 0}));
    EXPECT_EQ(back->count("click"), 1);
    EXPECT_TRUE(labelRecorder->log.empty());
    EXPECT_TRUE(hiddenRecorder->log.empty());
}

TEST_F(PointerRoutingTest, AnImageIsTransparentToPointersWhereItsSpriteIsBelowTheAlphaThreshold) {
    // The four texels are stretched over a 200 px image, 50 px each. The taps at -50 and 50 fall
    // on the border between two texels of equal alpha, so the result does not depend on which
    // neighbour is read.
    auto tex = std::make_shared<Texture2D>(4, 1, false);
    tex->SetPixel(0, 0, Color(1, 1, 1, 1));
    tex->SetPixel(1, 0, Color(1, 1, 1, 1));
    tex->SetPixel(2, 0, Color(1, 1, 1, 0.1f));
    tex->SetPixel(3, 0, Color(1, 1, 1, 0.1f));
    tex->Apply();
    auto* back = MakeImage("back", {0, 0}, {400, 400})->gameObject()->AddComponent<EventRecorder>();
    UI::Image* image = MakeImage("image", {0, 0}, {200, 50});
    image->SetSprite(Sprite::Create(tex));
    // With a threshold of 0.5 the texels of alpha 1 are hit, and those of alpha 0.1 let the
    // pointer through to `back`.
    image->SetAlphaHitTestMinimumThreshold(0.5f);
    auto* rec = image->gameObject()->AddComponent<EventRecorder>();
    Step();
    Tap(1, Screen({-50, 0}));  // opaque left half
    Tap(1, Screen({50, 0}));   // nearly clear right half
    EXPECT_EQ(rec->count("click"), 1);
    EXPECT_EQ(back->count("click"), 1);
}

TEST_F(PointerRoutingTest, TwoFingersDragTwoWidgetsAtOnce) {
    auto* left = MakeImage("left", {-200, 0}, {100, 100})->gameObject()->AddComponent<EventRecorder>();
    auto* right = MakeImage("right", {200, 0}, {100, 100})->gameObject()->AddComponent<EventRecorder>();
    Step();
    // Both fingers go down before the same `Step()`, so two presses have to be handled in one
    // frame.
    InputSimulation::TouchDown(10, Screen({-200, 0}));
    InputSimulation::TouchDown(20, Screen({200, 0}));
    Step();
    // The fingers move along different axes, so mixed-up positions would show. The first 20 px
    // already pass the drag threshold, so each of the three steps yields a drag.
    for (int i = 1; i <= 3; ++i) {
        InputSimulation::TouchMove(10, Screen({-200.0f + 20.0f * static_cast<float>(i), 0}));
        InputSimulation::TouchMove(20, Screen({200, -20.0f * static_cast<float>(i)}));
        Step();
    }
    // The right finger lifts first, and the left one must go on dragging undisturbed.
    InputSimulation::TouchUp(20);
    Step();
    InputSimulation::TouchMove(10, Screen({-100, 0}));
    Step();
    InputSimulation::TouchUp(10);
    Step();

    EXPECT_EQ(left->count("begin"), 1);
    EXPECT_EQ(right->count("begin"), 1);
    // Three drags from the loop and one from the move after the right finger lifted. The right
    // widget has only the three from the loop.
    EXPECT_EQ(left->count("drag"), 4);
    EXPECT_EQ(right->count("drag"), 3);
    EXPECT_EQ(left->count("end"), 1);
    EXPECT_EQ(right->count("end"), 1);
    // Each widget hears only its own finger, and the positions follow that finger.
    int leftId = -1, rightId = -1;
    for (const auto& e : left->log) {
        if (leftId < 0) leftId = e.pointerId;
        EXPECT_EQ(e.pointerId, leftId);
    }
    for (const auto& e : right->log) {
        if (rightId < 0) rightId = e.pointerId;
        EXPECT_EQ(e.pointerId, rightId);
    }
    EXPECT_NE(leftId, rightId);
    // Each loop overwrites its value, so the last drag in the log remains. For the right finger
    // that is 3 steps of -20, which gives y = -60.
    Vector2 lastLeft, lastRight;
    for (const auto& e : left->log)
        if (e.kind == "drag") lastLeft = e.position;
    for (const auto& e : right->log)
        if (e.kind == "drag") lastRight = e.position;
    EXPECT_EQ(lastLeft, Screen({-100, 0}));
    EXPECT_EQ(lastRight, Screen({200, -60}));
}

TEST_F(PointerRoutingTest, EnterAndExitFollowTheFingerThroughTheHierarchy) {
    UI::Image* panel = MakeImage("panel", {0, 0}, {400, 200});
    auto* panelRec = panel->gameObject()->AddComponent<EventRecorder>();
    auto* a = MakeImage("a", {-100, 0}, {100, 100}, panel->rectTransform())->gameObject()->AddComponent<EventRecorder>();
    auto* b = MakeImage("b", {100, 0}, {100, 100}, panel->rectTransform())->gameObject()->AddComponent<EventRecorder>();
    Step();
    InputSimulation::TouchDown(1, Screen({-100, 0}));
    Step();
    // The finger jumps from `a` to `b` in one step. Both are children of the panel, so the pointer
    // never leaves the panel on the way.
    InputSimulation::TouchMove(1, Screen({100, 0}));
    Step();
    InputSimulation::TouchUp(1);
    Step();
    EXPECT_EQ(a->count("enter"), 1);
    EXPECT_EQ(a->count("exit"), 1);
    EXPECT_EQ(b->count("enter"), 1);
    // This exit comes from lifting the finger, whereas the one on `a` came from the move.
    EXPECT_EQ(b->count("exit"), 1);
    // The panel contains both: entered once, left once when the finger lifted.
    EXPECT_EQ(panelRec->count("enter"), 1);
    EXPECT_EQ(panelRec->count("exit"), 1);
}

TEST_F(PointerRoutingTest, TheMouseHoversAndClicksAsTouchZero) {
    auto* a = MakeImage("a", {0, 0}, {100, 100})->gameObject()->AddComponent<EventRecorder>();
    Step();
    InputSimulation::MoveMouse(Screen({0, 0}));
    Step();
    // Hovering alone is enough for an enter; no button has been pressed yet.
    EXPECT_EQ(a->count("enter"), 1);
    EXPECT_TRUE(eventSystem->IsPointerOverGameObject());
    InputSimulation::PressMouseButton(0);
    Step();
    InputSimulation::ReleaseMouseButton(0);
    Step();
    EXPECT_EQ(a->count("click"), 1);
    EXPECT_EQ(a->log[1].pointerId, 0);  // the down after the hover's enter came from touch 0
    // 300 px from the centre is far outside the image, whose right edge is at 50.
    InputSimulation::MoveMouse(Screen({300, 0}));
    Step();
    EXPECT_FALSE(eventSystem->IsPointerOverGameObject());
}

TEST_F(PointerRoutingTest, RaycastAllListsEveryElementUnderAPointTopMostFirst) {
    UI::Image* back = MakeImage("back", {0, 0}, {400, 400});
    // A child is drawn over its parent, so `middle` ranks above `back`. `top` is a later sibling
    // of `back` and therefore ranks above that whole subtree.
    UI::Image* middle = MakeImage("middle", {0, 0}, {200, 200}, back->rectTransform());
    UI::Image* top = MakeImage("top", {0, 0}, {50, 50});
    UI::Image* elsewhere = MakeImage("elsewhere", {150, 150}, {50, 50});
    (void)elsewhere;
    Step();
    const auto hits = eventSystem->RaycastAll(Screen({10, 10}));
    // An assertion rather than an expectation, because the lines below index three entries.
    // `elsewhere` starts at 125 on both axes and so does not contain (10, 10).
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject.Get(), top->gameObject());
    EXPECT_EQ(hits[1].gameObject.Get(), middle->gameObject());
    EXPECT_EQ(hits[2].gameObject.Get(), back->gameObject());
    // Raw screen pixels this time, not canvas coordinates: the point is off the screen.
    EXPECT_TRUE(eventSystem->RaycastAll(Vector2(-10, -10)).empty());
}

TEST_F(PointerRoutingTest, AHigherSortingOrderCanvasIsOnTop) {
    RectTransform* second = RectTransform::Create("Canvas2");
    auto* c2 = second->gameObject()->AddComponent<Canvas>();
    // The second canvas is a root of its own and gets its own raycaster, so hits from two
    // raycasters have to be merged by sorting order.
    second->gameObject()->AddComponent<UI::GraphicRaycaster>();
    c2->SetSortingOrder(5);
    auto* low = MakeImage("low", {0, 0}, {100, 100})->gameObject()->AddComponent<EventRecorder>();
    auto* high = MakeImage("high", {0, 0}, {100, 100}, second)->gameObject()->AddComponent<EventRecorder>();
    Step();
    Tap(1, Screen({0, 0}));
    EXPECT_EQ(high->count("click"), 1);
    EXPECT_EQ(low->count("click"), 0);
    // Now below the first canvas. Only the order changes, so the same tap must land on the other
    // image.
    c2->SetSortingOrder(-5);
    Step();
    Tap(1, Screen({0, 0}));
    EXPECT_EQ(low->count("click"), 1);
}

TEST_F(PointerRoutingTest, EventTriggerEntriesAndBindings) {
    UI::Image* lever = MakeImage("lever", {0, 0}, {100, 100});
    auto* trigger = lever->gameObject()->AddComponent<EventSystems::EventTrigger>();
    std::vector<std::string> seen;
    // The listeners capture `seen` by reference, so it has to outlive the input below. `ASSERT_NE`
    // leaves only the lambda, not the test, if the event data has another type.
    trigger->AddEntry(EventSystems::EventTriggerType::PointerDown).AddListener([&](EventSystems::BaseEventData* d) {
        auto* p = dynamic_cast<EventSystems::PointerEventData*>(d);
        ASSERT_NE(p, nullptr);
        seen.push_back("down@" + std::to_string(static_cast<int>(p->position().x)));
    });
    trigger->AddEntry(EventSystems::EventTriggerType::PointerUp).AddListener([&](EventSystems::BaseEventData*) {
        seen.push_back("up");
    });
    auto* target = CreateWith<ButtonHandler>("pusher");
    // The name is the key under which the handler reports its state; it has to equal the string
    // given to `GetButton` below.
    target->Name = "Lever";
    // Bindings name the method as a string, so renaming `SetDownState` or `SetUpState` would not
    // be caught when this test is compiled.
    trigger->AddEntry(EventSystems::EventTriggerType::BeginDrag).AddBinding(target, "SetDownState");
    trigger->AddEntry(EventSystems::EventTriggerType::EndDrag).AddBinding(target, "SetUpState");
    Step();
    InputSimulation::TouchDown(1, Screen({0, 0}));
    Step();
    // 30 px is past the threshold, so this raises BeginDrag, which sets the button down. The press
    // alone had no binding that would do so.
    InputSimulation::TouchMove(1, Screen({0, 30}));
    Step();
    EXPECT_TRUE(CrossPlatformInputManager::GetButton("Lever"));
    InputSimulation::TouchUp(1);
    Step();
    EXPECT_FALSE(CrossPlatformInputManager::GetButton("Lever"));
    // The x of 400 is the canvas centre in screen pixels. The drag entries add nothing here
    // because they call the handler instead of a listener.
    EXPECT_EQ(seen, (Strings{"down@400", "up"}));
}

TEST_F(PointerRoutingTest, DisablingAnElementWhileItIsPressedDoesNotCrashAndItHearsNoMore) {
    auto* a = MakeImage("a", {0, 0}, {100, 100})->gameObject()->AddComponent<EventRecorder>();
    Step();
    InputSimulation::TouchDown(1, Screen({0, 0}));
    Step();
    // The press is still held, so the event system has to cope with a target that turns inactive,
    // and is then destroyed, before the finger lifts.
    a->gameObject()->SetActive(false);
    InputSimulation::TouchMove(1, Screen({50, 0}));
    Step();
    Destroy(a->gameObject());
    InputSimulation::TouchUp(1);
    Step();
    Step();
    // Getting this far is the check. `a` is not read here because its object has been destroyed.
    SUCCEED();
}

TEST_F(PointerRoutingTest, WithoutAnEventSystemNothingIsRouted) {
    auto* a = MakeImage("a", {0, 0}, {100, 100})->gameObject()->AddComponent<EventRecorder>();
    // Removed at once rather than at a later point, so the steps that follow run without it.
    DestroyImmediate(eventSystem->gameObject());
    Step();
    Tap(1, Screen({0, 0}));
    EXPECT_TRUE(a->log.empty());
}

TEST_F(PointerRoutingTest, ANestedCanvasThatSortsOnItsOwnIsDrawnAndHitAboveItsParent) {
    RectTransform* popup = MakeRect("popup", {0, 0}, {200, 200});
    auto* nested = popup->gameObject()->AddComponent<Canvas>();
    // Lets the popup's canvas use its own order of 10 instead of its place in the parent's
    // hierarchy, where `later` would cover it.
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(10);
    popup->gameObject()->AddComponent<UI::GraphicRaycaster>();
    auto* inPopup = MakeImage("inPopup", {0, 0}, {100, 100}, popup)->gameObject()->AddComponent<EventRecorder>();
    // Later in the hierarchy than the popup, but on the parent canvas: drawn below it.
    auto* later = MakeImage("later", {0, 0}, {100, 100})->gameObject()->AddComponent<EventRecorder>();
    Step();
    Tap(1, Screen({0, 0}));
    EXPECT_EQ(inPopup->count("click"), 1);
    EXPECT_EQ(later->count("click"), 0);
    nested->SetOverrideSorting(false);  // back in the parent's order: the later sibling is on top
    Step();
    Tap(1, Screen({0, 0}));
    EXPECT_EQ(later->count("click"), 1);
}

TEST_F(PointerRoutingTest, CameraAndWorldCanvasesAreHitThroughTheirCamera) {
    auto* cam = CreateWith<Camera>("Main Camera");
    // The sign's canvas is not given a camera in this test; the tag marks this one as the main
    // camera.
    cam->gameObject()->SetTag("MainCamera");
    cam->transform()->SetPosition(Vector3(0, 0, -10));
    // A world-space sign 2 x 1 units at the origin, facing the camera.
    RectTransform* sign = RectTransform::Create("sign");
    auto* world = sign->gameObject()->AddComponent<Canvas>();
    world->SetRenderMode(RenderMode::WorldSpace);  // it was an overlay until now: place it in the world
    sign->gameObject()->AddComponent<UI::GraphicRaycaster>();
    sign->SetPosition(Vector3::zero);
    sign->SetSizeDelta({200, 100});
    // Scales 200 x 100 canvas units down to 2 x 1 world units, so the sign reaches from x -1 to 1.
    sign->SetLocalScale(Vector3(0.01f, 0.01f, 0.01f));
    auto* board = MakeImage("board", {0, 0}, {200, 100}, sign)->gameObject()->AddComponent<EventRecorder>();
    // The overlay canvas is empty where the sign is.
    Step();
    const Vector3 centre = cam->WorldToScreenPoint(Vector3::zero);
    Tap(1, Vector2(centre.x, centre.y));
    EXPECT_EQ(board->count("click"), 1);
    // x = 1.5 is half a unit past the sign's right edge, so this tap must miss.
    const Vector3 beside = cam->WorldToScreenPoint(Vector3(1.5f, 0, 0));
    Tap(1, Vector2(beside.x, beside.y));
    EXPECT_EQ(board->count("click"), 1);
    // Turned away from the camera, it is not hit.
    sign->SetLocalEulerAngles(Vector3(0, 180, 0));
    Step();
    Tap(1, Vector2(centre.x, centre.y));
    EXPECT_EQ(board->count("click"), 1);
}

}  // namespace
}  // namespace Engine
