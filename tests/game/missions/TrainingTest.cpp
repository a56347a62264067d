// Training overlays through the player loop: the queue and the real-time gap, plain trainings that pause and
// close on a tap, input trainings that close on use, the pointers framing the element, completed names kept
// across a reopen, the settings toggle and the skip, and taps that pass through the overlay.
#include "game/missions/ClickableReverse.h"
#include "game/missions/TrainingBase.h"
#include "game/missions/TrainingInput.h"
#include "game/missions/TrainingManager.h"
#include "game/missions/TrainingObjectTracker.h"
#include "game/missions/TrainingOffSceneObject.h"
#include "game/missions/TrainingToggle.h"

#include "tests/support/InputDriver.h"
#include "tests/support/TestWorld.h"

#include "game/foundation/BaseProfile.h"
#include "game/interface/BackButton.h"

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <string>
#include <vector>

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;
using Engine::Vector3;
using Game::GlobalComponent::BaseProfile;
using Game::Missions::TrainingBase;
using Game::Missions::TrainingInput;
using Game::Missions::TrainingManager;

namespace {

// Builds the whole interface in code and drives it by showing elements, running frames and sending
// touches. Showing a watched element puts its training in the manager's queue; after the gap it
// becomes currentTraining, and closing it records its name in the static completedTrainings list
// and in the stored profile. The manager's fields must be filled before Open activates it, and
// elements normally have to show after that to be noticed. The completed list, the back-button
// flag, the time scale and the input axes are static and outlive a scene, so set-up and tear-down
// put them back.
class TrainingTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        TrainingManager::completedTrainings.clear();
        Game::UI::BackButton::BackButtonsActive = true;
        // A fixed display size gives the anchored rectangles known positions, which the tap tests
        // need.
        Engine::Screen::SetDisplaySize(1920, 1080);
        BuildScene();
    }
    void TearDown() override {
        for (const char* name : {"Horizontal", "Vertical"}) Engine::CrossPlatformInputManager::SetAxisZero(name);
        // One test ends with Jump still held down, which would otherwise count as use in a later
        // input training.
        Engine::CrossPlatformInputManager::SetButtonUp("Jump");
        // Some tests end with the game paused on purpose.
        Engine::Time::SetTimeScale(1.0f);
        TrainingManager::completedTrainings.clear();
        TestWorld::TearDown();
    }

    // A canvas of 1920 x 1080: a "Shop" button (with a sprite) and a "Map" panel (no image) under "Hud", the
    // overlay above them, and an inactive manager with its trainings, switched on by Open().
    void BuildScene() {
        GameObject* ui = CreateObject("UI");
        canvas = RectTransform::Create("Canvas", ui->transform());
        canvas->gameObject()->AddComponent<Engine::Canvas>();
        raycaster = canvas->gameObject()->AddComponent<Engine::UI::GraphicRaycaster>();
        GameObject* events = CreateObject("EventSystem");
        events->AddComponent<Engine::EventSystems::EventSystem>();
        events->AddComponent<Engine::EventSystems::StandaloneInputModule>();

        RectTransform* hud = Full("Hud", canvas);
        // Anchored at the bottom right, 200 in and 100 up: on a canvas of 1920 x 1080 the button
        // covers x 1600 to 1720 and y 100 to 180.
        shop = Rect("Shop", hud, {1, 0}, {120, 80}, {-200, 100});
        shopImage = shop->gameObject()->AddComponent<Engine::UI::Image>();
        shopImage->SetSprite(Engine::Sprite::Create(std::make_shared<Engine::Texture2D>(4, 4, false)));
        shopImage->SetType(Engine::UI::Image::Type::Sliced);
        shop->gameObject()->AddComponent<Engine::UI::Button>()->onClick().AddListener([this] { ++shopClicks; });
        // Both elements start hidden, because a training is queued when its element comes on.
        shop->gameObject()->SetActive(false);
        // Anchored at the top left, this covers x 50 to 350 and y 830 to 1030, well clear of the
        // shop button.
        map = Rect("Map", hud, {0, 1}, {300, 200}, {50, -50});
        map->gameObject()->SetActive(false);

        // The overlay: a full-screen blocker whose tap closes a plain training and passes on.
        managerObject = CreateObject("Trainings");
        // Keeps the manager asleep until Open, so that tests can still replace its lists and
        // delays.
        managerObject->SetActive(false);
        manager = managerObject->AddComponent<TrainingManager>();
        RectTransform* panel = Full("TrainingPanel", canvas);
        panel->gameObject()->AddComponent<Engine::UI::Image>();
        // Given the canvas's raycaster, with which a press on the blocker can be passed on to what
        // lies under it.
        panel->gameObject()->AddComponent<Game::Missions::ClickableReverse>()->RootRaycaster = raycaster;
        // The binding finds the method by its name as a string, so renaming it in the manager has
        // to be matched here.
        panel->gameObject()->AddComponent<Engine::UI::Button>()->onClick().AddBinding(manager, "ClickOnBlockerPanel");
        // The pointer's parent is smaller than the canvas and off centre, so copying the element's
        // anchored values unchanged would put the pointer in the wrong place.
        RectTransform* frames = Rect("Frames", panel, {0.5f, 0.5f}, {400, 400}, {100, 50});
        pointer = Rect("Pointer", frames, {0.5f, 0.5f}, {10, 10});
        pointer->gameObject()->AddComponent<Engine::UI::Image>();
        manager->Pointers = {pointer};
        manager->EmptyHelper = Rect("Helper", panel, {0.5f, 0.5f}, {1, 1});
        manager->MessageText = AddText(panel, "Message");
        manager->ToContinueMessageText = AddText(panel, "Continue");
        panel->gameObject()->SetActive(false);
        manager->TrainingPanel = panel->gameObject();

        shopTraining = Training<TrainingBase>("ShopTraining", shop, "Buy weapons here");
        // The shop's pointer is to be a fifth larger than the button. The map's training keeps the
        // default, which adds nothing.
        shopTraining->AdditionalPointerScalling = 0.2f;
        mapTraining = Training<TrainingBase>("MapTraining", map, "The city map");
        manager->OnActiveTrainings = {shopTraining, mapTraining};
    }
    // Makes a training below the manager's object, switched off because an active training object
    // means a shown one. TrainingName is the key under which completion is remembered, so two
    // objects with the same name count as the same training.
    template <typename T>
    T* Training(const std::string& name, RectTransform* element, const std::string& text) {
        GameObject* object = CreateObject(name, managerObject);
        object->SetActive(false);
        T* training = object->AddComponent<T>();
        training->TrainingName = name;
        training->ObjectForActive = element;
        training->ObjectDescription = text;
        return training;
    }
    Engine::UI::Text* AddText(RectTransform* parent, const std::string& name) {
        RectTransform* rt = Rect(name, parent, {0.5f, 0.5f}, {600, 60});
        return rt->gameObject()->AddComponent<Engine::UI::Text>();
    }
    // Anchors at opposite corners with a zero size delta make the rectangle fill its parent,
    // whatever size that has.
    RectTransform* Full(const std::string& name, RectTransform* parent) {
        RectTransform* rt = RectTransform::Create(name, parent);
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({1, 1});
        rt->SetSizeDelta({0, 0});
        return rt;
    }
    // With both anchors on one point the size delta is the actual size. The pivot equals the
    // anchor, so the offset runs between matching corners: with {1, 0}, from the parent's bottom
    // right to the rectangle's own.
    RectTransform* Rect(const std::string& name, RectTransform* parent, Vector2 anchor, Vector2 size, Vector2 offset = {0, 0}) {
        RectTransform* rt = RectTransform::Create(name, parent);
        rt->SetAnchorMin(anchor);
        rt->SetAnchorMax(anchor);
        rt->SetPivot(anchor);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(offset);
        return rt;
    }
    // The manager wakes and, after its start delay, watches its elements.
    void Open(float startDelay = 0.0f, float gap = 0.0f) {
        // The delays are set before the manager wakes, so that they already hold for its first
        // wait.
        manager->TimeToStartTrainings = startDelay;
        manager->TimeBetweenTrainings = gap;
        managerObject->SetActive(true);
        // The extra 0.1 s carries the run past the start delay, so the elements are being watched
        // when Open returns.
        RunFor(startDelay + 0.1);
    }
    // Corners 0 and 2 are the bottom left and the top right, so their average is the middle
    // wherever the pivot lies.
    static Vector2 Centre(const RectTransform* rt) {
        const auto c = rt->GetWorldCorners();
        return {(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
    }
    // Both conditions matter: the manager must name this training as the current one, and its
    // object must be on.
    bool Showing(const TrainingBase* t) const { return manager->currentTraining.Get() == t && t->gameObject()->activeSelf(); }
    // Reads the profile and not the static list, since the two can differ. A missing entry reads
    // as an empty list.
    std::vector<std::string> Stored() const {
        return BaseProfile::ResolveArray<std::string>(TrainingManager::CompletedTrainingsArrayName).value_or(std::vector<std::string>{});
    }

    RectTransform* canvas = nullptr;
    Engine::UI::GraphicRaycaster* raycaster = nullptr;
    RectTransform* shop = nullptr;
    Engine::UI::Image* shopImage = nullptr;
    RectTransform* map = nullptr;
    RectTransform* pointer = nullptr;
    GameObject* managerObject = nullptr;
    TrainingManager* manager = nullptr;
    TrainingBase* shopTraining = nullptr;
    TrainingBase* mapTraining = nullptr;
    int shopClicks = 0;
    Engine::Testing::InputDriver input;
};

TEST_F(TrainingTest, AnElementThatShowsIsQueuedOnceAndShownAfterTheGapThenTheNextAfterAnotherGap) {
    Open(0.0f, 5.0f);
    EXPECT_TRUE(manager->trainingsQueue.empty());
    shop->gameObject()->SetActive(true);
    map->gameObject()->SetActive(true);
    // Hiding and showing the shop again while it waits must not queue it a second time, nor move
    // it behind the map.
    shop->gameObject()->SetActive(false);
    shop->gameObject()->SetActive(true);
    ASSERT_EQ(manager->trainingsQueue.size(), 2u) << "no duplicates, first come first";
    EXPECT_EQ(manager->trainingsQueue.front().Get(), shopTraining);

    RunFor(4.9);
    EXPECT_FALSE(manager->currentTraining) << "not before 5 s after the element showed";
    RunFor(0.2);
    ASSERT_TRUE(Showing(shopTraining));
    EXPECT_TRUE(manager->TrainingPanel->activeSelf());
    EXPECT_EQ(manager->MessageText->text(), "Buy weapons here");
    EXPECT_EQ(manager->ToContinueMessageText->text(), "Tap anywhere to continue.");
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f) << "a plain training pauses the game";
    // Notes that this training itself stopped the clock; closing it restarts the clock for that
    // reason.
    EXPECT_TRUE(shopTraining->timeWasFreezed);
    EXPECT_FALSE(Game::UI::BackButton::BackButtonsActive);

    // Closing takes effect within the call: the checks below run no frame in between.
    manager->ClickOnBlockerPanel();
    EXPECT_FALSE(manager->currentTraining);
    EXPECT_FALSE(shopTraining->gameObject()->activeSelf());
    EXPECT_FALSE(manager->TrainingPanel->activeSelf());
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(Game::UI::BackButton::BackButtonsActive);
    EXPECT_EQ(Stored(), std::vector<std::string>{"ShopTraining"});
    EXPECT_EQ(TrainingManager::CompleteTrainingsCount(), 1);

    // The gap runs in real time, also while something else pauses the game.
    Engine::Time::SetTimeScale(0.0f);
    RunFor(4.9);
    EXPECT_FALSE(manager->currentTraining);
    RunFor(0.2);
    EXPECT_TRUE(Showing(mapTraining));
    EXPECT_FALSE(mapTraining->timeWasFreezed) << "the game was paused already: the training does not resume it";
    manager->ClickOnBlockerPanel();
    // Closing leaves alone a pause that the training did not cause.
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
}

TEST_F(TrainingTest, AnElementShowingWhenWatchedWaitsForItsNextShowingButStartTrainingsAreQueuedAtOnce) {
    shop->gameObject()->SetActive(true);
    map->gameObject()->SetActive(true);
    // The two lists are split here: the map is watched for a showing, while the shop needs none
    // because it is a start training.
    manager->OnActiveTrainings = {mapTraining};
    manager->StartTrainings = {shopTraining};
    manager->TimeToStartTrainings = 2.0f;
    managerObject->SetActive(true);
    // 1.9 s and then 2.1 s lie on either side of the 2 s start delay.
    RunFor(1.9);
    EXPECT_TRUE(manager->trainingsQueue.empty()) << "the start trainings wait for the start delay";
    RunFor(0.2);
    ASSERT_TRUE(Showing(shopTraining));
    manager->ClickOnBlockerPanel();
    RunFor(1.0);
    EXPECT_FALSE(manager->currentTraining) << "the map showed before it was watched";
    // Going off and on again is the showing that the manager now sees.
    map->gameObject()->SetActive(false);
    map->gameObject()->SetActive(true);
    Step(2);
    EXPECT_TRUE(Showing(mapTraining));
}

TEST_F(TrainingTest, CompletedOrHiddenTrainingsAreDroppedWithoutShowing) {
    Open();
    // Filled in after Open, because waking reads the completed names from the profile into this
    // list.
    TrainingManager::completedTrainings = {"ShopTraining"};
    shop->gameObject()->SetActive(true);
    map->gameObject()->SetActive(true);
    // The map was queued when it showed and is hidden before its turn comes.
    map->gameObject()->SetActive(false);
    // Both still get into the queue; whether a training may be shown is decided when it is taken
    // out.
    ASSERT_EQ(manager->trainingsQueue.size(), 2u);
    Step(3);
    EXPECT_FALSE(manager->currentTraining);
    EXPECT_TRUE(manager->trainingsQueue.empty());
    // A dropped training never pauses the game, not even for a moment that would need undoing.
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
}

TEST_F(TrainingTest, PointersFrameTheElementGrownByTheScalingAndTakeItsLook) {
    Open();
    shop->gameObject()->SetActive(true);
    Step(2);
    ASSERT_TRUE(Showing(shopTraining));
    // Pivot at the element's bottom-right corner: the frame grows from there, a fifth larger.
    const auto e = shop->GetWorldCorners();
    const auto p = pointer->GetWorldCorners();
    // The right and bottom edges stay where they are, since the pivot is that corner. The other
    // two move out, so 120 x 80 becomes 144 x 96.
    EXPECT_NEAR(p[2].x, e[2].x, 0.01f);
    EXPECT_NEAR(p[0].y, e[0].y, 0.01f);
    EXPECT_NEAR(p[2].x - p[0].x, (e[2].x - e[0].x) * 1.2f, 0.01f);
    EXPECT_NEAR(p[2].y - p[0].y, (e[2].y - e[0].y) * 1.2f, 0.01f);
    const auto* look = pointer->gameObject()->GetComponent<Engine::UI::Image>();
    EXPECT_EQ(look->sprite(), shopImage->sprite());
    EXPECT_EQ(look->type(), Engine::UI::Image::Type::Sliced);
    manager->ClickOnBlockerPanel();

    RunFor(0.1);
    map->gameObject()->SetActive(true);
    Step(2);
    ASSERT_TRUE(Showing(mapTraining));
    const auto m = map->GetWorldCorners();
    const auto q = pointer->GetWorldCorners();
    // With no additional scaling the frame fits exactly, so all four corners must agree. The same
    // pointer served the shop before and has to give up that anchor, pivot and size.
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(q[i].x, m[i].x, 0.01f);
        EXPECT_NEAR(q[i].y, m[i].y, 0.01f);
    }
    // The pointer is reused, so the shop's sprite and sliced type must be cleared or they would
    // show on the map.
    EXPECT_EQ(look->sprite(), nullptr) << "an element without an image gets a plain pointer";
    EXPECT_TRUE(look->preserveAspect());
    EXPECT_EQ(look->type(), Engine::UI::Image::Type::Simple);
}

TEST_F(TrainingTest, AnInputTrainingEndsWhenEveryTestHasBeenUsedLongEnough) {
    GameObject* object = CreateObject("MoveTraining", managerObject);
    object->SetActive(false);
    auto* move = object->AddComponent<TrainingInput>();
    move->TrainingName = "MoveTraining";
    move->ObjectForActive = map;
    // Two tests of 2 s each, one on an axis that may go either way and one on a button; both must
    // be done before the training ends.
    move->TestableAxis = {{.AxisName = "Horizontal", .HoldTime = 2.0f, .CanBeNegative = true},
                          {.AxisName = "Jump", .HoldTime = 2.0f, .IsButton = true}};
    manager->OnActiveTrainings = {move};
    Open();
    map->gameObject()->SetActive(true);
    Step(2);
    ASSERT_TRUE(Showing(move));
    EXPECT_EQ(manager->ToContinueMessageText->text(), "Try it yourself to continue");
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f) << "the game keeps running";
    manager->ClickOnBlockerPanel();
    EXPECT_TRUE(Showing(move)) << "taps do not close it";

    // Left counts (both directions), only one input never ends it.
    Engine::CrossPlatformInputManager::SetAxis("Horizontal", -0.5f);
    // Holding for 5 s, far beyond the 2 s needed, shows that surplus use of one input does not
    // stand in for the other.
    RunFor(5.0);
    Engine::CrossPlatformInputManager::SetAxisZero("Horizontal");
    EXPECT_TRUE(move->TestableAxis[0].TestComplete);
    EXPECT_TRUE(Showing(move));

    // The button's use adds up over two holds: 1.5 s, released, then until it reaches 2 s.
    Engine::CrossPlatformInputManager::SetButtonDown("Jump");
    RunFor(1.5);
    Engine::CrossPlatformInputManager::SetButtonUp("Jump");
    RunFor(1.0);
    EXPECT_NEAR(move->TestableAxis[1].CurrentHoldTime, 1.5f, 0.03f) << "kept while released";
    EXPECT_TRUE(Showing(move));
    Engine::CrossPlatformInputManager::SetButtonDown("Jump");
    // 1.5 s of the 2 s are already counted, so half a second remains; the tolerance allows for
    // time passing in whole frames.
    const double took = SecondsUntil([&] { return !manager->currentTraining; }, 2.0);
    EXPECT_NEAR(took, 0.5, 0.03);
    EXPECT_EQ(Stored(), std::vector<std::string>{"MoveTraining"});
    // Progress is kept in the training object itself, so without the reset its next showing would
    // begin already finished.
    for (const auto& test : move->TestableAxis) {
        EXPECT_FALSE(test.TestComplete) << "reset at the end";
        EXPECT_EQ(test.CurrentHoldTime, 0.0f);
    }
}

TEST_F(TrainingTest, CompletedNamesSurviveAReopenOfTheScene) {
    Open();
    shop->gameObject()->SetActive(true);
    Step(2);
    // Ends the training without a tap, through the same recording of the name.
    manager->CompleteThisTraining();
    ASSERT_EQ(Stored(), std::vector<std::string>{"ShopTraining"});

    // A new run: the local list is empty, the profile still holds the name.
    managerObject->SetActive(false);
    // Destroyed at once rather than at the end of the frame, so the old manager is gone before the
    // new one is made.
    Engine::Object::DestroyImmediate(managerObject);
    // A static list survives its manager, so it is emptied by hand to stand for a fresh start of
    // the program.
    TrainingManager::completedTrainings.clear();
    managerObject = CreateObject("Trainings2");
    managerObject->SetActive(false);
    manager = managerObject->AddComponent<TrainingManager>();
    GameObject* object = CreateObject("Again", managerObject);
    object->SetActive(false);
    auto* again = object->AddComponent<TrainingBase>();
    // A different object with the same name: completion is matched by name, not by object.
    again->TrainingName = "ShopTraining";
    again->ObjectForActive = shop;
    manager->OnActiveTrainings = {again};
    Open();
    // Waking alone has copied the name from the profile back into the local list.
    EXPECT_EQ(TrainingManager::completedTrainings, std::vector<std::string>{"ShopTraining"});
    shop->gameObject()->SetActive(false);
    shop->gameObject()->SetActive(true);
    Step(3);
    EXPECT_FALSE(manager->currentTraining);
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
}

TEST_F(TrainingTest, TheToggleSwitchesTrainingsOffAndOnAgainForgettingTheCompletedOnes) {
    GameObject* settings = CreateObject("TrainingsToggle");
    settings->SetActive(false);
    auto* toggle = settings->AddComponent<Engine::UI::Toggle>();
    // Set to the opposite of the expected state, and silently, so that finding it on later proves
    // the control wrote it.
    toggle->SetIsOnWithoutNotify(false);
    auto* control = settings->AddComponent<Game::Missions::TrainingToggle>();
    toggle->onValueChanged().AddBinding(control, "ToggleAction");
    Open();
    shop->gameObject()->SetActive(true);
    Step(2);
    manager->ClickOnBlockerPanel();
    ASSERT_EQ(Stored(), std::vector<std::string>{"ShopTraining"});

    settings->SetActive(true);
    EXPECT_TRUE(toggle->isOn()) << "trainings are on";
    // If the control set the toggle with a notification, ToggleAction(true) would run and empty
    // the stored list.
    EXPECT_EQ(Stored(), std::vector<std::string>{"ShopTraining"}) << "showing the toggle forgets nothing";

    // This setter does notify, so the change travels through the binding into ToggleAction, which
    // updates both the profile and the live manager.
    toggle->SetIsOn(false);
    EXPECT_TRUE(BaseProfile::SkipTraining());
    EXPECT_TRUE(manager->trainingSkipped);
    EXPECT_TRUE(TrainingManager::completedTrainings.empty()) << "off empties the local list";
    EXPECT_EQ(Stored(), std::vector<std::string>{"ShopTraining"}) << "and keeps the stored one";
    // While trainings are skipped a showing element does not even enter the queue.
    map->gameObject()->SetActive(true);
    RunFor(1.0);
    EXPECT_TRUE(manager->trainingsQueue.empty());
    EXPECT_FALSE(manager->currentTraining);

    // The control reads the profile each time it comes on, so reopening the settings shows the
    // current state.
    settings->SetActive(false);
    settings->SetActive(true);
    EXPECT_FALSE(toggle->isOn()) << "shown off while trainings are off";

    toggle->SetIsOn(true);
    EXPECT_FALSE(BaseProfile::SkipTraining());
    EXPECT_FALSE(manager->trainingSkipped);
    EXPECT_TRUE(Stored().empty());
    // The shop has been on all along, and a fresh showing is needed to queue it again.
    shop->gameObject()->SetActive(false);
    shop->gameObject()->SetActive(true);
    Step(2);
    EXPECT_TRUE(Showing(shopTraining)) << "a completed training shows again";
}

TEST_F(TrainingTest, SkipEndsTheShownTrainingEmptiesTheQueueAndTellsTheCount) {
    int told = -1;
    // The event is static and the listener refers to a local variable, so it is removed below
    // before that variable goes out of scope.
    const Engine::Subscription subscription = TrainingManager::SkipTrainingEvent.Add([&](int count) { told = count; });
    Open(0.0f, 3.0f);
    shop->gameObject()->SetActive(true);
    RunFor(3.1);
    ASSERT_TRUE(Showing(shopTraining));
    // Queued behind the shown training, so the skip has both a current training and a waiting one
    // to deal with.
    map->gameObject()->SetActive(true);
    manager->SkipTraining();
    EXPECT_FALSE(manager->currentTraining);
    EXPECT_TRUE(manager->trainingsQueue.empty());
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    // The training on screen counts as completed by the skip, the one still waiting does not.
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(BaseProfile::SkipTraining());
    map->gameObject()->SetActive(false);
    map->gameObject()->SetActive(true);
    RunFor(4.0);
    EXPECT_FALSE(manager->currentTraining);
    TrainingManager::SkipTrainingEvent.Remove(subscription);

    // Skipping with nothing shown only switches off and empties the queue.
    BaseProfile::SetSkipTraining(false);
    // The manager keeps its own flag beside the stored one, so both have to be cleared before
    // trainings are queued again.
    manager->trainingSkipped = false;
    TrainingManager::completedTrainings.clear();
    map->gameObject()->SetActive(false);
    map->gameObject()->SetActive(true);
    // No frame runs between the showing and the skip, so the map is still waiting and has not
    // become current.
    ASSERT_EQ(manager->trainingsQueue.size(), 1u);
    manager->SkipTraining();
    EXPECT_TRUE(manager->trainingsQueue.empty());
    // Nothing was on screen, so no name is recorded for the training thrown out of the queue.
    EXPECT_TRUE(TrainingManager::completedTrainings.empty());
    EXPECT_TRUE(manager->trainingSkipped);
}

TEST_F(TrainingTest, ATapOnTheOverlayClosesThePlainTrainingAndReachesTheButtonUnderIt) {
    Open();
    shop->gameObject()->SetActive(true);
    Step(2);
    ASSERT_TRUE(Showing(shopTraining));
    // One tap has two effects: the blocker's button closes the training, and the click goes on to
    // the shop button beneath.
    input.Tap(Centre(shop));
    EXPECT_EQ(shopClicks, 1);
    EXPECT_FALSE(manager->currentTraining);
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    // Without the overlay the button works as ever.
    input.Tap(Centre(shop));
    // The count rises by exactly one, so nothing of the pass-through remains to click the button
    // twice.
    EXPECT_EQ(shopClicks, 2);
}

TEST_F(TrainingTest, APressUnderTheOverlayIsReleasedWhenTheOverlayGoesAway) {
    // A hold button under the overlay, as the HUD's are: down and up through its event trigger.
    int downs = 0, ups = 0;
    auto* trigger = map->gameObject()->AddComponent<Engine::EventSystems::EventTrigger>();
    // The map has no image by default, and a raycast needs a graphic to hit.
    map->gameObject()->AddComponent<Engine::UI::Image>();
    trigger->AddEntry(Engine::EventSystems::EventTriggerType::PointerDown).AddListener([&](Engine::EventSystems::BaseEventData*) { ++downs; });
    trigger->AddEntry(Engine::EventSystems::EventTriggerType::PointerUp).AddListener([&](Engine::EventSystems::BaseEventData*) { ++ups; });
    GameObject* object = CreateObject("HoldTraining", managerObject);
    object->SetActive(false);
    auto* hold = object->AddComponent<TrainingInput>();
    hold->TrainingName = "HoldTraining";
    hold->ObjectForActive = map;
    // The training waits for Jump, which is never pressed here, so holding the map does not end it
    // and the test chooses the moment.
    hold->TestableAxis = {{.AxisName = "Jump", .HoldTime = 0.5f, .IsButton = true}};
    manager->OnActiveTrainings = {hold};
    Open();
    map->gameObject()->SetActive(true);
    Step(2);
    ASSERT_TRUE(Showing(hold));

    // The finger goes down and stays down until after the overlay has closed.
    Engine::InputSimulation::TouchDown(1, Centre(map));
    input.Step(2);
    EXPECT_EQ(downs, 1) << "the press reaches the element under the overlay";
    EXPECT_EQ(ups, 0);
    manager->CompleteThisTraining();
    // The release arrives during the completing call, while the finger is still on the screen;
    // otherwise the hold button would stay pressed.
    EXPECT_EQ(ups, 1) << "the overlay's going releases the press it passed on";
    // Lifts the simulated finger, so no touch is left behind for what runs next.
    Engine::InputSimulation::TouchUp(1);
    input.Step(2);
}

TEST_F(TrainingTest, AnOffSceneTrainingRegistersItselfAndQueuesWhenItsElementShowsHalfASecondLater) {
    // With no training listed in the scene, whatever enters the queue must have come from the
    // training made below.
    manager->OnActiveTrainings.clear();
    Open();
    shop->gameObject()->SetActive(true);
    // Placed under the canvas and not under the manager, and active from the start, unlike the
    // scene's own trainings.
    GameObject* object = CreateObject("OffScene", canvas->gameObject());
    auto* off = object->AddComponent<Game::Missions::TrainingOffSceneObject>();
    off->TrainingName = "OffScene";
    off->ObjectForActive = shop;
    Step();
    // The tracker is attached to the element being watched, not to the training's object.
    ASSERT_NE(shop->gameObject()->GetComponent<Game::Missions::TrainingObjectTracker>(), nullptr);
    EXPECT_TRUE(manager->trainingsQueue.empty());
    // The 0.5 s are real time: a paused game does not hold them.
    Engine::Time::SetTimeScale(0.0f);
    // 0.55 s is just past the half second, and the clock stands still meanwhile.
    RunFor(0.55);
    ASSERT_EQ(manager->trainingsQueue.size(), 1u);
    EXPECT_EQ(manager->trainingsQueue.front().Get(), off);
}

TEST_F(TrainingTest, WithoutAManagerTrackersDoNothingAndTheToggleOnlyStores) {
    // A name already in the profile makes the two directions distinguishable: switching off must
    // keep it, switching on must remove it.
    BaseProfile::StoreArray(std::vector<std::string>{"Old"}, TrainingManager::CompletedTrainingsArrayName);
    shop->gameObject()->AddComponent<Game::Missions::TrainingObjectTracker>();
    shop->gameObject()->SetActive(true);
    GameObject* object = CreateObject("OffScene");
    auto* off = object->AddComponent<Game::Missions::TrainingOffSceneObject>();
    off->ObjectForActive = shop;
    // Longer than the half-second delay, so the registration gets its chance to run and has to
    // cope with finding no manager.
    RunFor(1.0);
    GameObject* settings = CreateObject("TrainingsToggle");
    auto* control = settings->AddComponent<Game::Missions::TrainingToggle>();
    // Called directly, with no toggle component on the object and no manager to inform; the
    // profile is still updated.
    control->ToggleAction(false);
    EXPECT_TRUE(BaseProfile::SkipTraining());
    EXPECT_EQ(Stored(), std::vector<std::string>{"Old"});
    control->ToggleAction(true);
    EXPECT_FALSE(BaseProfile::SkipTraining());
    EXPECT_TRUE(Stored().empty());
    // The fixture did build a manager, but its object was never activated, and one that has not
    // woken is not offered as the instance.
    EXPECT_EQ(TrainingManager::Instance(), nullptr);
}

}  // namespace
