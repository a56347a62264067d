// Buttons, toggles, sliders, scrollbars and scroll views driven by pointers (and by code), their transitions
// and events, cross-fades, and the current selection.
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace Engine {
namespace {

using Testing::UiTest;
using namespace Engine::UI;

// Drives buttons, toggles, sliders, scrollbars and scroll views as a player would, and checks
// their state, events and drawn look. A test builds its widgets on the fixture's canvas, steps a
// frame so that they are laid out, then feeds in touches, keys or wheel turns and steps again
// before it looks at the result. Values set from code are often checked at once, because they need
// no input pass. Positions are given from the middle of the canvas and turned into screen points
// by Screen(). MakeSlider and MakeScrollList build the larger hierarchies that several tests
// share, with sizes chosen so that the expected numbers are simple fractions.
class WidgetsTest : public UiTest {
protected:
    // Image and Button sit on one object, and the image is also made the target graphic, so
    // transitions show on the same picture that takes the taps.
    Button* MakeButton(const std::string& name, const Vector2& at, const Vector2& size = {160, 40}) {
        UI::Image* image = MakeImage(name, at, size);
        auto* b = image->gameObject()->AddComponent<Button>();
        b->SetTargetGraphic(image);
        return b;
    }
    // A drag whose content movement equals to − from: the first 11 px only start the drag (a view scrolls
    // from where the drag began, not from the press).
    void DragExactly(int contact, const Vector2& from, const Vector2& to) {
        // From y −80 to y 170 the direction is (0, 1) and the lead is (0, 11). The touch goes to
        // −69, which starts the drag, then to 181, and 181 − (−69) is the 250 px asked for. The
        // two points must differ, as the direction comes from their difference.
        const Vector2 lead = (to - from).normalized() * 11.0f;
        InputSimulation::TouchDown(contact, from);
        Step();
        InputSimulation::TouchMove(contact, from + lead);
        Step();
        InputSimulation::TouchMove(contact, to + lead);
        Step();
        InputSimulation::TouchUp(contact);
        Step();
    }
    // Presses exactly at `from` and ends exactly at `to`, in equal moves with a frame for each. A
    // scroll view loses the first part of this path to starting the drag, so tests that need its
    // exact offset use DragExactly instead. With `steps` 0 nothing moves and the touch is only a
    // press and a release.
    void Drag(int contact, const Vector2& from, const Vector2& to, int steps = 4) {
        InputSimulation::TouchDown(contact, from);
        Step();
        for (int i = 1; i <= steps; ++i) {
            // Both counts are cast before the division: in whole numbers i / steps would be 0
            // until the last step, and the drag would be a single jump.
            InputSimulation::TouchMove(contact, Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
            Step();
        }
        InputSimulation::TouchUp(contact);
        Step();
    }
};

// Buttons -------------------------------------------------------------------------------------------------------

TEST_F(WidgetsTest, AButtonClicksOnTapAndOnPress) {
    Button* b = MakeButton("ok", {0, 0});
    int clicks = 0;
    b->onClick().AddListener([&] { ++clicks; });
    Step();
    Tap(1, Screen({0, 0}));
    EXPECT_EQ(clicks, 1);
    // Press() goes the same way to the listeners as a tap, without any pointer and without waiting
    // for a frame.
    b->Press();
    EXPECT_EQ(clicks, 2);
    b->SetInteractable(false);
    b->Press();
    Tap(1, Screen({0, 0}));
    EXPECT_EQ(clicks, 2);
    // Made interactable again first, so that the inactive object is the only reason left for the
    // next press to be refused.
    b->SetInteractable(true);
    b->gameObject()->SetActive(false);
    b->Press();
    EXPECT_EQ(clicks, 2);
}

// Removes itself during its first click.
class SelfRemover : public Behaviour {
    ENGINE_COMPONENT(SelfRemover)
public:
    // Must be set before the first click, since OnClick uses it unchecked.
    Button* button = nullptr;
    int calls = 0;
    bool afterRemove = false;
    void OnClick() {
        ++calls;
        // A new Delegate made from the same object and method is enough to find the listener, so
        // no Subscription has to be kept.
        button->onClick().RemoveListener(Delegate<>(this, &SelfRemover::OnClick));
        afterRemove = true;  // the call goes on to its end
    }
};

TEST_F(WidgetsTest, AListenerRemovedDuringItsOwnClickFinishesThatClickAndIsNotCalledAgain) {
    Button* b = MakeButton("ok", {0, 0});
    auto* remover = CreateWith<SelfRemover>("remover");
    remover->button = b;
    std::vector<std::string> order;
    b->onClick().AddListener([&] { order.push_back("first"); });
    b->onClick().AddListener(Delegate<>(remover, &SelfRemover::OnClick));
    Subscription last;
    b->onClick().AddListener([&] {
        order.push_back("last");
    });
    // A listener that takes another one out during the click: that one still runs in this click.
    Subscription victim = b->onClick().AddListener([&] { order.push_back("victim"); });
    // This runs again on the second click, when the victim is already gone. The count at the end
    // shows that removing it twice takes nothing else out.
    b->onClick().AddListener([&] { b->onClick().RemoveListener(victim); });
    Step();

    Tap(1, Screen({0, 0}));
    EXPECT_EQ(remover->calls, 1);
    EXPECT_TRUE(remover->afterRemove);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "last", "victim"}));

    Tap(1, Screen({0, 0}));
    EXPECT_EQ(remover->calls, 1);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "last", "victim", "first", "last"}));
    // Five listeners were added. The SelfRemover and the victim are out, which leaves "first",
    // "last" and the one that removes the victim.
    EXPECT_EQ(b->onClick().listenerCount(), 3u);
}

TEST_F(WidgetsTest, ListenersAddedDuringAClickWaitForTheNext) {
    Button* b = MakeButton("ok", {0, 0});
    int later = 0;
    // The first press adds one counter and does not run it. The second press runs that one and
    // adds another, which has to wait in turn, so the total is 1 and not 2.
    b->onClick().AddListener([&] { b->onClick().AddListener([&] { ++later; }); });
    b->Press();
    EXPECT_EQ(later, 0);
    b->Press();
    EXPECT_EQ(later, 1);
}

class ClickTarget : public Behaviour {
    ENGINE_COMPONENT(ClickTarget)
public:
    int hits = 0;
    std::string last;
    void Hit() { ++hits; }
    void Say(std::string s) { last = std::move(s); }
    // Bindings name their method by text, so a method can be bound only under a name given here.
    // The strings must match those passed to AddBinding.
    static void DeclareMessages(MessageTable& m) {
        m.Add("Hit", &ClickTarget::Hit);
        m.Add("Say", &ClickTarget::Say);
    }
};

TEST_F(WidgetsTest, SceneBindingsRunBeforeListenersAndFollowACopy) {
    Button* b = MakeButton("ok", {0, 0});
    auto* target = b->gameObject()->AddComponent<ClickTarget>();
    b->onClick().AddBinding(target, "Hit");
    b->onClick().AddBinding(target, "Say", std::string("hello"));
    int listener = 0;
    b->onClick().AddListener([&] {
        // Checked inside the listener, because after Press() returns the order could no longer be
        // told. It holds for the first press only, as a second one would make the count 2.
        EXPECT_EQ(target->hits, 1);
        ++listener;
    });
    b->Press();
    EXPECT_EQ(listener, 1);
    EXPECT_EQ(target->last, "hello");

    GameObject* copy = Instantiate(b->gameObject(), canvasObject->transform(), false);
    // Read from the copy and not taken to be 0, so the check below holds whether or not the count
    // of the original came along with the copy.
    const int copiedHits = copy->GetComponent<ClickTarget>()->hits;
    copy->GetComponent<Button>()->Press();
    EXPECT_EQ(copy->GetComponent<ClickTarget>()->hits, copiedHits + 1) << "the copy's binding calls the copy";
    // Still 1 from the press before the copy was made: a binding that kept pointing at the
    // original would have made it 2.
    EXPECT_EQ(target->hits, 1);
    EXPECT_EQ(listener, 1) << "run-time listeners stay with the original";
}

TEST_F(WidgetsTest, ColourTransitionsTintTheTargetGraphic) {
    Button* b = MakeButton("ok", {0, 0});
    ColorBlock colors;
    colors.highlightedColor = Color(1, 1, 0);
    colors.pressedColor = Color(1, 0, 0);
    colors.disabledColor = Color(0.5f, 0.5f, 0.5f, 0.5f);
    colors.fadeDuration = 0.1f;
    b->SetColors(colors);
    UI::Graphic* g = b->targetGraphic();
    Step();
    EXPECT_TRUE(g->canvasRenderer().GetColor().Equals(Color::white));
    InputSimulation::TouchDown(1, Screen({0, 0}));
    // The colour is compared for equality below, so the steps must carry the 0.1 s fade to its
    // end; a fade still running would give a mix of white and red.
    Step(10);
    EXPECT_EQ(b->currentSelectionState(), Selectable::SelectionState::Pressed);
    EXPECT_EQ(g->canvasRenderer().GetColor(), Color(1, 0, 0));
    InputSimulation::TouchUp(1);
    Step(10);
    // Released: the button keeps the selection.
    EXPECT_EQ(b->currentSelectionState(), Selectable::SelectionState::Selected);
    b->SetInteractable(false);
    Step(10);
    EXPECT_EQ(g->canvasRenderer().GetColor(), Color(0.5f, 0.5f, 0.5f, 0.5f));
}

TEST_F(WidgetsTest, SpriteSwapShowsTheStatesSprite) {
    Button* b = MakeButton("ok", {0, 0});
    auto normal = Sprite::Create(Texture2D::whiteTexture());
    auto pressed = Sprite::Create(Texture2D::grayTexture());
    b->image()->SetSprite(normal);
    SpriteState states;
    // Only the pressed state gets a sprite. The selected state, which follows the release, is left
    // without one on purpose for the last check.
    states.pressedSprite = pressed;
    b->SetSpriteState(states);
    b->SetTransition(Selectable::Transition::SpriteSwap);
    Step();
    InputSimulation::TouchDown(1, Screen({0, 0}));
    Step();
    EXPECT_EQ(b->image()->activeSprite(), pressed);
    InputSimulation::TouchUp(1);
    Step();
    EXPECT_EQ(b->image()->overrideSprite(), normal) << "no selected sprite: the normal one";
}

TEST_F(WidgetsTest, TheEventSystemTracksTheSelection) {
    Button* a = MakeButton("a", {-200, 0});
    Button* b = MakeButton("b", {200, 0});
    // An image without a Selectable: it takes the tap but cannot be selected, which is what clears
    // the selection further down.
    UI::Image* back = MakeImage("back", {0, 200}, {100, 100});
    (void)back;
    Step();
    Tap(1, Screen({-200, 0}));
    EXPECT_EQ(eventSystem->currentSelectedGameObject(), a->gameObject());
    Tap(1, Screen({200, 0}));
    EXPECT_EQ(eventSystem->currentSelectedGameObject(), b->gameObject());
    Tap(1, Screen({0, 200}));  // something that cannot be selected clears it
    EXPECT_EQ(eventSystem->currentSelectedGameObject(), nullptr);
    a->Select();
    EXPECT_EQ(a->currentSelectionState(), Selectable::SelectionState::Selected);
    int submitted = 0;
    a->onClick().AddListener([&] { ++submitted; });
    // The key goes to whatever is selected, here through Select() and not through a tap, and ends
    // in the same onClick event.
    InputSimulation::PressKey(KeyCode::Return);
    Step();
    EXPECT_EQ(submitted, 1) << "Return submits the selection";
}

// A notice over the menu on a canvas of its own: the focused button under it takes no Return, as it takes no
// tap, until the notice goes.
TEST_F(WidgetsTest, ReturnLeavesAFocusedButtonCoveredByAnotherPanel) {
    Button* play = MakeButton("play", {0, 0});
    int submitted = 0;
    play->onClick().AddListener([&] { ++submitted; });
    GameObject* over = UI::DefaultControls::CreateCanvas("NoticeCanvas");
    // A higher sorting order puts this canvas in front of the one that holds the button.
    over->GetComponent<Canvas>()->SetSortingOrder(20);
    RectTransform* notice = RectTransform::Create("Notice", over->transform());
    // Anchors at opposite corners with no extra size stretch the notice over its whole canvas, so
    // it covers the button wherever that lies.
    notice->SetAnchorMin({0, 0});
    notice->SetAnchorMax({1, 1});
    notice->SetSizeDelta({0, 0});
    // The image gives the notice something to be hit; a bare rect would cover the button in layout
    // only.
    notice->gameObject()->AddComponent<UI::Image>();
    Step();
    play->Select();
    InputSimulation::PressKey(KeyCode::Return);
    Step();
    // The key has to come up here, or the PressKey further down would not be a new press.
    InputSimulation::ReleaseKey(KeyCode::Return);
    Step();
    EXPECT_EQ(submitted, 0) << "under the notice";

    // The button is not selected again after this: it kept the selection under the notice, and
    // only the submit was held back.
    over->SetActive(false);
    InputSimulation::PressKey(KeyCode::Return);
    Step();
    EXPECT_EQ(submitted, 1) << "the notice gone";
}

// Cross-fades ---------------------------------------------------------------------------------------------------

TEST_F(WidgetsTest, CrossFadeAlphaIsReadBackAsItRuns) {
    UI::Image* img = MakeImage("img", {0, 0}, {10, 10});
    Step();
    // The arguments are the target alpha, the seconds, and whether to run on real time. Halfway
    // through one second the alpha is 0.5, and the tolerance allows for the fade being a frame
    // early or late.
    img->CrossFadeAlpha(0.0f, 1.0f, false);
    RunFor(0.5);
    EXPECT_NEAR(img->canvasRenderer().GetAlpha(), 0.5f, 0.021f);
    // 0.5 s and 0.6 s make 1.1 s, past the end of the fade, so the target must be met exactly and
    // the fade be over.
    RunFor(0.6);
    EXPECT_FLOAT_EQ(img->canvasRenderer().GetAlpha(), 0.0f);
    EXPECT_FALSE(img->isFading());

    // Game time stands still at time scale 0, real time does not.
    Time::SetTimeScale(0);
    img->CrossFadeAlpha(1.0f, 1.0f, false);
    RunFor(0.5);
    EXPECT_NEAR(img->canvasRenderer().GetAlpha(), 0.0f, 1e-6f);
    // Takes the place of the fade that stands still at 0, and so reaches 0.5 after half a second
    // of real time.
    img->CrossFadeAlpha(1.0f, 1.0f, true);
    RunFor(0.5);
    EXPECT_NEAR(img->canvasRenderer().GetAlpha(), 0.5f, 0.021f);
    // The time scale is global, so it must be put back before the test ends. The checks above do
    // not stop the test when they fail, so this line is reached even then.
    Time::SetTimeScale(1);
    img->CrossFadeAlpha(0.25f, 0.0f, true);  // no duration: at once
    EXPECT_FLOAT_EQ(img->canvasRenderer().GetAlpha(), 0.25f);
}

// Toggles -------------------------------------------------------------------------------------------------------

TEST_F(WidgetsTest, TogglesFlipOnTapAndAGroupKeepsOneOn) {
    auto* group = MakeRect("group", {0, 0}, {10, 10})->gameObject()->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::vector<bool>> changes(3);
    for (int i = 0; i < 3; ++i) {
        UI::Image* box = MakeImage("t" + std::to_string(i), {-200.0f + 200.0f * static_cast<float>(i), 0}, {50, 50});
        auto* t = box->gameObject()->AddComponent<Toggle>();
        UI::Image* check = MakeImage("check", {0, 0}, {30, 30}, box->rectTransform());
        t->SetGraphic(check);
        t->SetGroup(group);
        // The index is captured by value because the loop variable is gone when the event fires.
        // The outer vector has its three entries from the start, so the index is in range.
        t->onValueChanged().AddListener([&changes, i](bool on) { changes[static_cast<std::size_t>(i)].push_back(on); });
        toggles.push_back(t);
    }
    Step();
    EXPECT_TRUE(toggles[0]->isOn()) << "a group that may not be all off switches the first on";
    EXPECT_FALSE(toggles[1]->isOn());

    Tap(1, Screen({0, 0}));
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_EQ(changes[0].back(), false);
    EXPECT_EQ(changes[1].back(), true);
    // The check marks fade in and out, so the frames must pass before the alphas are exactly 1 and
    // 0.
    Step(10);
    EXPECT_FLOAT_EQ(toggles[1]->graphic()->canvasRenderer().GetAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(toggles[0]->graphic()->canvasRenderer().GetAlpha(), 0.0f);

    Tap(1, Screen({0, 0}));  // tapping the one that is on cannot switch the group off
    EXPECT_TRUE(toggles[1]->isOn());
    group->SetAllowSwitchOff(true);
    Tap(1, Screen({0, 0}));
    EXPECT_FALSE(toggles[1]->isOn());
    EXPECT_FALSE(group->AnyTogglesOn());

    // Setting without notice leaves out the event but not the group: the group still finds this
    // toggle as its active one.
    toggles[2]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(changes[2].empty() || changes[2].back() != true);
    EXPECT_EQ(group->GetFirstActiveToggle(), toggles[2]);
}

TEST_F(WidgetsTest, AToggleWithoutGroupJustFlips) {
    auto* t = MakeImage("t", {0, 0}, {50, 50})->gameObject()->AddComponent<Toggle>();
    int changes = 0;
    t->onValueChanged().AddListener([&](bool) { ++changes; });
    Step();
    Tap(1, Screen({0, 0}));
    Tap(1, Screen({0, 0}));
    // The toggle starts off, so two taps bring it back to off, with one event for each flip.
    EXPECT_FALSE(t->isOn());
    EXPECT_EQ(changes, 2);
    t->SetIsOn(false);
    EXPECT_EQ(changes, 2) << "no change, no event";
}

// Sliders -------------------------------------------------------------------------------------------------------

struct SliderParts {
    Slider* slider;
    RectTransform* fill;
    RectTransform* handle;
};

// Builds a 200 × 20 slider around the middle of the canvas. Both areas stretch over the full root,
// so a value's share of the range is also its share of the 200 px: the left end is x −100 and the
// right end x 100.
SliderParts MakeSlider(UiTest& t, RectTransform* canvas) {
    RectTransform* root = RectTransform::Create("slider", canvas);
    root->SetSizeDelta({200, 20});
    auto* slider = root->gameObject()->AddComponent<Slider>();
    RectTransform* fillArea = RectTransform::Create("fill area", root);
    fillArea->SetAnchorMin({0, 0});
    fillArea->SetAnchorMax({1, 1});
    fillArea->SetSizeDelta({0, 0});
    RectTransform* fill = RectTransform::Create("fill", fillArea);
    // The fill has no size of its own; its width comes from the anchors that the slider moves.
    fill->SetSizeDelta({0, 0});
    fill->gameObject()->AddComponent<UI::Image>();
    RectTransform* handleArea = RectTransform::Create("handle area", root);
    handleArea->SetAnchorMin({0, 0});
    handleArea->SetAnchorMax({1, 1});
    handleArea->SetSizeDelta({0, 0});
    RectTransform* handle = RectTransform::Create("handle", handleArea);
    handle->SetSizeDelta({20, 0});
    handle->gameObject()->AddComponent<UI::Image>();
    // An image on the root lets the track be pressed where neither fill nor handle lies.
    root->gameObject()->AddComponent<UI::Image>()->SetColor(Color::gray);
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    (void)t;
    return {slider, fill, handle};
}

TEST_F(WidgetsTest, ASliderFollowsTheFingerWithinItsRange) {
    SliderParts s = MakeSlider(*this, canvasObject);
    s.slider->SetMinValue(10);
    s.slider->SetMaxValue(20);
    std::vector<float> values;
    s.slider->onValueChanged().AddListener([&](float v) { values.push_back(v); });
    Step();
    InputSimulation::TouchDown(1, Screen({50, 0}));  // three quarters along
    Step();
    // x 50 is 150 px from the left end at −100, and 150 / 200 is 0.75; in the range 10 to 20 that
    // is 10 + 0.75 × 10 = 17.5. The anchors hold the share, not the value.
    EXPECT_NEAR(s.slider->value(), 17.5f, 1e-3f);
    EXPECT_NEAR(s.fill->anchorMax().x, 0.75f, 1e-4f);
    EXPECT_NEAR(s.handle->anchorMin().x, 0.75f, 1e-4f);
    InputSimulation::TouchMove(1, Screen({-300, 0}));  // far past the left end
    Step();
    EXPECT_FLOAT_EQ(s.slider->value(), 10.0f);
    InputSimulation::TouchUp(1);
    Step();
    // One event for the press and one for the move to the end; the release changes nothing and
    // adds none.
    ASSERT_EQ(values.size(), 2u);
    EXPECT_NEAR(values[0], 17.5f, 1e-3f);

    s.slider->SetWholeNumbers(true);
    s.slider->SetValue(13.6f);
    EXPECT_FLOAT_EQ(s.slider->value(), 14.0f);
    s.slider->SetValueWithoutNotify(11);
    // The last event is still the 14 from SetValue: the change to 11 went unreported.
    EXPECT_EQ(values.back(), 14.0f);
    s.slider->SetValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(std::isfinite(s.slider->value()));
}

TEST_F(WidgetsTest, AGrabbedHandleKeepsItsGripAndAFilledImageShowsTheValue) {
    SliderParts s = MakeSlider(*this, canvasObject);
    s.slider->SetValue(0.5f);
    Step();
    // The handle is centred at 0.5 (screen x 400); grab it 5 px right of its centre and move 20 px.
    InputSimulation::TouchDown(1, Screen({5, 0}));
    Step();
    EXPECT_FLOAT_EQ(s.slider->value(), 0.5f) << "grabbing the handle does not jump";
    InputSimulation::TouchMove(1, Screen({25, 0}));
    Step();
    // 20 px of 200 is 0.1, added to 0.5. Without the 5 px grip the finger at x 25 would give 125 /
    // 200 = 0.625.
    EXPECT_NEAR(s.slider->value(), 0.6f, 1e-4f);
    InputSimulation::TouchUp(1);
    Step();

    auto* fillImage = s.fill->gameObject()->GetComponent<UI::Image>();
    // From here the value is shown by how much of the image is drawn, and the anchors no longer
    // carry it.
    fillImage->SetType(UI::Image::Type::Filled);
    fillImage->SetFillMethod(UI::Image::FillMethod::Horizontal);
    s.slider->SetValue(0.25f);
    EXPECT_FLOAT_EQ(fillImage->fillAmount(), 0.25f);
    EXPECT_EQ(s.fill->anchorMax(), Vector2::one) << "a filled image keeps its full rect";
}

TEST_F(WidgetsTest, AVerticalReversedSlider) {
    SliderParts s = MakeSlider(*this, canvasObject);
    // The sides are swapped so that the track has its 200 px along the new direction, from y 100
    // down to y −100.
    s.slider->transform()->gameObject()->GetComponent<RectTransform>()->SetSizeDelta({20, 200});
    s.slider->SetDirection(Slider::Direction::TopToBottom);
    Step();
    Tap(1, Screen({0, 50}));  // a quarter down from the top
    EXPECT_NEAR(s.slider->value(), 0.25f, 1e-4f);
    // The value counts from the top but anchors count from the bottom, so a value of 0.25 puts the
    // handle at 0.75.
    EXPECT_NEAR(s.handle->anchorMin().y, 0.75f, 1e-4f);
}

// Scrollbars and scroll views -----------------------------------------------------------------------------------

TEST_F(WidgetsTest, AScrollbarHandleIsDraggedAlongItsTrack) {
    RectTransform* track = MakeImage("track", {0, 0}, {300, 20})->rectTransform();
    auto* bar = track->gameObject()->AddComponent<Scrollbar>();
    RectTransform* area = MakeRect("area", {0, 0}, {0, 0}, track);
    area->SetAnchorMin({0, 0});
    area->SetAnchorMax({1, 1});
    RectTransform* handle = MakeImage("handle", {0, 0}, {0, 0}, area)->rectTransform();
    bar->SetHandleRect(handle);
    bar->SetSize(0.25f);
    bar->SetValue(0);
    std::vector<float> values;
    bar->onValueChanged().AddListener([&](float v) { values.push_back(v); });
    Step();
    // Opposite corners give the width. The handle has no size of its own, so 75 px is the bar's
    // size of 0.25 on a 300 px track.
    EXPECT_NEAR(handle->GetWorldCorners()[2].x - handle->GetWorldCorners()[0].x, 75.0f, 1e-3f);
    // Drag the handle (centred 37.5 px in from the left end) by 112.5 px: half of the 225 px it can travel.
    Drag(1, Screen({-150 + 37.5f, 0}), Screen({-150 + 37.5f + 112.5f, 0}));
    EXPECT_NEAR(bar->value(), 0.5f, 1e-3f);
    ASSERT_FALSE(values.empty());
    EXPECT_NEAR(values.back(), 0.5f, 1e-3f);
    bar->SetNumberOfSteps(3);
    bar->SetValue(0.6f);
    // Three steps allow 0, 0.5 and 1, and 0.6 goes to the nearest of them.
    EXPECT_FLOAT_EQ(bar->value(), 0.5f);
}

struct ScrollParts {
    ScrollRect* scroll;
    RectTransform* content;
    std::vector<RectTransform*> rows;
};

// Builds a 200 × 200 masked view, scrolling vertically only, over rows of 50 px. The content hangs
// from the top edge by its anchors and pivot, so its anchored y is the distance scrolled: 0 at the
// top, and 500 − 200 = 300 at the bottom with ten rows.
ScrollParts MakeScrollList(UiTest& t, RectTransform* canvas, int rows) {
    (void)t;
    RectTransform* view = RectTransform::Create("scroll view", canvas);
    view->SetSizeDelta({200, 200});
    view->gameObject()->AddComponent<UI::Image>();
    view->gameObject()->AddComponent<UI::Mask>();
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    RectTransform* content = RectTransform::Create("content", view);
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 50.0f * static_cast<float>(rows)});
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    ScrollParts parts{scroll, content, {}};
    for (int i = 0; i < rows; ++i) {
        RectTransform* row = RectTransform::Create("row" + std::to_string(i), content);
        row->SetAnchorMin({0, 1});
        row->SetAnchorMax({1, 1});
        row->SetPivot({0.5f, 1});
        row->SetSizeDelta({0, 50});
        row->SetAnchoredPosition({0, -50.0f * static_cast<float>(i)});
        row->gameObject()->AddComponent<UI::Image>();
        parts.rows.push_back(row);
    }
    return parts;
}

TEST_F(WidgetsTest, AScrollViewDragsItsContentAndItsMaskHidesTheRest) {
    ScrollParts p = MakeScrollList(*this, canvasObject, 10);
    auto* row5 = p.rows[5]->gameObject()->AddComponent<Testing::EventRecorder>();
    Step();
    EXPECT_NEAR(p.scroll->verticalNormalizedPosition(), 1.0f, 1e-4f) << "starts at the top";
    Tap(1, Screen({0, -75 - 125}));  // where row 5 would be below the view: masked
    EXPECT_EQ(row5->count("click"), 0);

    // Without this the content would glide on after the release and miss the exact offset.
    p.scroll->SetInertia(false);
    DragExactly(1, Screen({0, -80}), Screen({0, 170}));  // 250 px up
    EXPECT_NEAR(p.content->anchoredPosition().y, 250.0f, 1e-3f);
    EXPECT_NEAR(p.scroll->verticalNormalizedPosition(), 1.0f - 250.0f / 300.0f, 1e-3f);
    // Row 5 starts 250 px down the content, which has just moved up by 250. It now fills y 100 to
    // 50, with its middle at 75.
    Tap(1, Screen({0, 75}));  // row 5 is the top row of the view now
    EXPECT_EQ(row5->count("click"), 1);
}

TEST_F(WidgetsTest, DraggedPastTheEndAnElasticViewSpringsBackAndAClampedOneStops) {
    ScrollParts p = MakeScrollList(*this, canvasObject, 10);
    p.scroll->SetInertia(false);
    Step();
    Drag(1, Screen({0, 0}), Screen({0, -150}));  // pull down at the top
    EXPECT_LT(p.content->anchoredPosition().y, 0.0f);
    EXPECT_GT(p.content->anchoredPosition().y, -150.0f) << "rubber band: less than the finger moved";
    RunFor(2.0);
    EXPECT_NEAR(p.content->anchoredPosition().y, 0.0f, 0.5f);

    p.scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    Drag(1, Screen({0, 0}), Screen({0, -150}));
    EXPECT_NEAR(p.content->anchoredPosition().y, 0.0f, 1e-3f);
    DragExactly(1, Screen({0, 0}), Screen({0, 600}));
    // The drag asks for 600 px, but ten rows leave only 300 px out of view.
    EXPECT_NEAR(p.content->anchoredPosition().y, 300.0f, 1e-3f) << "stops at the bottom";
}

TEST_F(WidgetsTest, AFlungListGlidesOnAndSlowsDown) {
    // Forty rows are 2000 px, which leaves 1800 px to scroll, so the end of the list does not
    // interfere with the glide.
    ScrollParts p = MakeScrollList(*this, canvasObject, 40);
    Step();
    Drag(1, Screen({0, -90}), Screen({0, 60}), 3);
    const float released = p.content->anchoredPosition().y;
    Step(5);
    const float glided = p.content->anchoredPosition().y;
    EXPECT_GT(glided, released);
    // Taken while the list is already gliding, so the later comparison is between two moments
    // without a finger on it.
    const float speed1 = p.scroll->velocity().y;
    Step(10);
    EXPECT_LT(p.scroll->velocity().y, speed1);
    p.scroll->StopMovement();
    const float stopped = p.content->anchoredPosition().y;
    Step(3);
    EXPECT_FLOAT_EQ(p.content->anchoredPosition().y, stopped);
}

TEST_F(WidgetsTest, ScrollbarAndScrollViewFollowEachOther) {
    ScrollParts p = MakeScrollList(*this, canvasObject, 10);
    // The view ends at x 100 and the track covers 140 to 160, so neither lies over the other.
    RectTransform* track = MakeImage("track", {150, 0}, {20, 200})->rectTransform();
    auto* bar = track->gameObject()->AddComponent<Scrollbar>();
    // Counting from the bottom makes 1 the top for the bar as well, the same way round as the
    // view's normalized position.
    bar->SetDirection(Scrollbar::Direction::BottomToTop);
    RectTransform* handle = MakeImage("handle", {0, 0}, {0, 0}, track)->rectTransform();
    bar->SetHandleRect(handle);
    p.scroll->SetVerticalScrollbar(bar);
    Step();
    // The bar's size is the part of the content that can be seen: 200 of 500 px.
    EXPECT_NEAR(bar->size(), 0.4f, 1e-3f);
    EXPECT_NEAR(bar->value(), 1.0f, 1e-3f);
    bar->SetValue(0.0f);  // the bottom of the list
    Step();
    EXPECT_NEAR(p.content->anchoredPosition().y, 300.0f, 1e-2f);
    p.scroll->SetVerticalNormalizedPosition(0.5f);
    Step();
    EXPECT_NEAR(bar->value(), 0.5f, 1e-3f);
    // Half of the 300 px scroll range. The bar has taken on the new value without pushing the view
    // off it.
    EXPECT_NEAR(p.content->anchoredPosition().y, 150.0f, 1e-2f);
}

TEST_F(WidgetsTest, TheScrollWheelScrollsTheViewUnderTheMouse) {
    ScrollParts p = MakeScrollList(*this, canvasObject, 10);
    p.scroll->SetScrollSensitivity(20);
    Step();
    // The pointer is moved and a frame run first, so that the view is already under the mouse when
    // the wheel turns.
    InputSimulation::MoveMouse(Screen({0, 0}));
    Step();
    InputSimulation::ScrollMouse({0, -3});  // wheel down
    Step();
    // Three notches at a sensitivity of 20 make 60 px; a negative wheel value moves the content
    // up.
    EXPECT_NEAR(p.content->anchoredPosition().y, 60.0f, 1e-3f);
}

}  // namespace
}  // namespace Engine
