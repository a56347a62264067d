// The intro cutscene's helpers: the boss scene held, let in, ended and unloaded around a paused main timeline;
// the cutscene root's completion and skip; subtitles past their end; the landing shots' first contact only; and
// the switches that wait in real time and in game time.
#include "game/missions/CS_MainSceneNotifier.h"
#include "game/missions/CS_Main_Manager.h"
#include "game/missions/CutscenePlayerSwitches.h"
#include "game/missions/Interface_CallB_CS.h"
#include "game/missions/MainCutsceneController.h"
#include "game/missions/Subtitles.h"
#include "game/missions/cs_hero_land.h"

#include "tests/support/TestWorld.h"

#include "game/foundation/AddSceneScript.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "engine/render/Camera.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/SignalReceiver.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

using Engine::GameObject;
using namespace Game::Missions;

namespace {

// The two calls arrive by different routes: the end through the Interface_CallB_CS override, the
// skip through a message looked up by name.
class Listener : public Engine::Behaviour, public Interface_CallB_CS {
    ENGINE_COMPONENT(Listener)
public:
    int ends = 0;
    int skips = 0;
    void CutsceneEndCall() override { ++ends; }
    void skipButtonPressed() { ++skips; }
    // The string is the message's name, so renaming the method alone keeps the skip working while
    // changing the string breaks it.
    static void DeclareMessages(Engine::MessageTable& table) { table.Add("skipButtonPressed", &Listener::skipButtonPressed); }
};

class IntroHelpersTest : public Engine::Testing::TestWorld {};

TEST_F(IntroHelpersTest, TheBossSceneIsHeldLetInOnThePauseAndUnloadedThreeSecondsAfterItsEnd) {
    // This builder supplies the contents of the scene when it is loaded, so the notifier can't be
    // found before then.
    Engine::SceneManager::RegisterScene("TestBoss", [] {
        GameObject* go = GameObject::Create("BossShot");
        auto* camera = GameObject::Create("BossCamera")->AddComponent<Engine::Camera>();
        // A starting depth other than -50 makes the change by sceneEnded visible below.
        camera->SetDepth(10.0f);
        go->AddComponent<CS_MainSceneNotifier>()->sceneCamera = camera;
    });
    GameObject* shot = CreateObject("IntroShot");
    // The shot stays inactive until the loader, timeline, director and listener are wired, because
    // the controller raises its start event on activation and would otherwise start without them.
    shot->SetActive(false);
    auto* controller = shot->AddComponent<MainCutsceneController>();
    auto* loader = shot->AddComponent<Game::GlobalComponent::AddSceneScript>();
    loader->sceneNameToLoad = "TestBoss";
    controller->AdditionalScene = loader;
    auto timeline = Engine::TimelineAsset::Create("Intro");
    auto* track = timeline->CreateSignalTrack("Signals");
    auto pause = Engine::SignalAsset::Create("pause");
    // The signal sits at 1.0 s; the checks at 0.9 s and 1.1 s lie on either side of it.
    track->CreateSignal(1.0, pause);
    auto& reaction = shot->AddComponent<Engine::SignalReceiver>()->AddReaction(pause);
    // One signal drives both reactions, bound by method name: the main timeline stops and the boss
    // scene is let in at the same moment.
    reaction.AddBinding(controller, "pauseTimeline");
    reaction.AddBinding(controller, "startBossScene");
    auto* director = shot->AddComponent<Engine::PlayableDirector>();
    director->SetPlayableAsset(timeline);
    // The track is bound to the shot because that object carries the SignalReceiver; this is what
    // connects the signal to the reactions.
    director->SetGenericBinding(track, shot);
    controller->mainTimeline = director;
    int starts = 0;
    controller->cutsceneStartEvent.AddListener([&starts] { ++starts; });
    shot->SetActive(true);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(MainCutsceneController::Instance(), controller);

    RunFor(0.9);
    EXPECT_FALSE(Engine::SceneManager::GetSceneByName("TestBoss").isLoaded()) << "held";
    EXPECT_EQ(director->state(), Engine::PlayState::Playing);
    RunFor(0.2);
    EXPECT_EQ(director->state(), Engine::PlayState::Paused);
    EXPECT_TRUE(Engine::SceneManager::GetSceneByName("TestBoss").isLoaded()) << "let in on the pause";
    RunFor(2.0);
    // Two more seconds change nothing: the pause has no timeout and waits for the notifier.
    EXPECT_EQ(director->state(), Engine::PlayState::Paused) << "until the boss shot ends";

    auto* notifier = Engine::Object::FindObjectOfType<CS_MainSceneNotifier>();
    ASSERT_NE(notifier, nullptr);
    // Called by hand in place of the boss shot's own ending. Its effects are staggered: the camera
    // drops from depth 10 to -50 and the main timeline resumes at once, while the scene stays
    // loaded for another three seconds.
    notifier->sceneEnded();
    EXPECT_EQ(notifier->sceneCamera->depth(), -50.0f);
    EXPECT_EQ(director->state(), Engine::PlayState::Playing);
    // The checks at 2.9 s and 3.2 s after the end enclose the three-second delay.
    RunFor(2.9);
    EXPECT_TRUE(Engine::SceneManager::GetSceneByName("TestBoss").isLoaded());
    RunFor(0.3);
    EXPECT_FALSE(Engine::SceneManager::GetSceneByName("TestBoss").isLoaded()) << "unloaded 3 s after its end";
}

TEST_F(IntroHelpersTest, CompletionTellsTheCallbackWhenThereIsOneAndAlwaysTheEvent) {
    GameObject* root = CreateObject("Cutscenes");
    auto* cutscenes = root->AddComponent<CS_Main_Manager>();
    GameObject* shot = CreateObject("Shot", root);
    // The shot starts inactive so that its activation by the manager can be seen.
    shot->SetActive(false);
    auto* onShot = shot->AddComponent<Listener>();
    cutscenes->CutScenes.push_back({shot->transform()});
    int completions = 0;
    cutscenes->completionEvent.AddListener([&completions] { ++completions; });

    // Index 0 is the one entry pushed above. The null callback is allowed: completion then has
    // nobody to tell but still raises the event.
    cutscenes->ActivateStartCutScene(0, nullptr);
    EXPECT_TRUE(shot->activeSelf());
    cutscenes->skipButton();
    EXPECT_EQ(onShot->skips, 1) << "the skip goes to the running cutscene";
    cutscenes->CompleteStartCutScene();
    // Completion switches the shot off again, which lets the same entry be started a second time
    // below.
    EXPECT_FALSE(shot->activeSelf());
    EXPECT_EQ(completions, 1);

    auto* told = CreateObject("Tutorial")->AddComponent<Listener>();
    cutscenes->ActivateStartCutScene(0, told->transform());
    cutscenes->CompleteStartCutScene();
    EXPECT_EQ(told->ends, 1);
    // The counter runs on from the first completion, so 2 means one event for each run, with or
    // without a callback.
    EXPECT_EQ(completions, 2);

    // The capture has to exist before the call whose message it checks.
    Engine::Testing::LogCapture log;
    // With one cutscene, index 3 is out of range: it is logged and starts nothing.
    cutscenes->ActivateStartCutScene(3, nullptr);
    EXPECT_TRUE(log.Contains("no cutscene 3"));
    cutscenes->skipButton();  // nothing running: nothing to tell
}

TEST_F(IntroHelpersTest, SubtitlesPastTheLastChangeNothingButStillShow) {
    GameObject* go = CreateObject("Subtitles");
    auto* subtitles = go->AddComponent<Subtitles>();
    auto* text = CreateObject("Text")->AddComponent<Engine::UI::Text>();
    GameObject* strip = CreateObject("Strip");
    // Hidden at first, so that showing a subtitle has to switch it on.
    strip->SetActive(false);
    auto* voice = go->AddComponent<Engine::AudioSource>();
    subtitles->allSubtitles = {"one", "two"};
    subtitles->allClips = {Engine::AudioClip::Create("a", 8000, 1, 8000), Engine::AudioClip::Create("b", 8000, 1, 8000)};
    subtitles->subtText = text;
    subtitles->subtitleObj = strip;
    subtitles->vocalSource = voice;
    subtitles->showNextSubt();
    EXPECT_EQ(text->text(), "one");
    // Line and clip are paired by index.
    EXPECT_EQ(voice->clip(), subtitles->allClips[0]);
    EXPECT_TRUE(strip->activeSelf());
    subtitles->showNextSubt();
    EXPECT_EQ(text->text(), "two");
    // Without this stop, the second clip could still be playing when the test checks that a call
    // past the end starts no voice.
    voice->Stop();
    subtitles->disableSubt();
    EXPECT_FALSE(strip->activeSelf());
    // The third call finds no third line: text and voice are left alone, yet the strip hidden just
    // before comes back.
    subtitles->showNextSubt();
    EXPECT_EQ(text->text(), "two");
    EXPECT_FALSE(voice->isPlaying());
    EXPECT_TRUE(strip->activeSelf());
    // A line without a clip of its own is shown, silent.
    subtitles->allSubtitles.push_back("three");
    subtitles->allSubtitles.push_back("four");
    subtitles->showNextSubt();
    // The line is "four" and not "three" because the position moves on even past the end. The
    // third call used up index 2 while there was no line there, so the fourth call reads index 3.
    EXPECT_EQ(text->text(), "four");
    EXPECT_FALSE(voice->isPlaying());
}

TEST_F(IntroHelpersTest, OnlyTheFirstContactOfTheLandingShotLands) {
    // An empty builder is enough: the dust only has to exist so that it can be counted.
    Engine::Templates::Register("TestDust", [](GameObject&) {});
    GameObject* hero = CreateObject("Hero");
    auto* land = hero->AddComponent<cs_hero_land>();
    land->particle = Engine::Templates::Get("TestDust");
    int picks = 0;
    land->wallPickEvent.AddListener([&picks] { ++picks; });
    const Engine::Collision contact;
    // The handler is called directly, so no bodies or physics are needed. The second call stands
    // for a later contact of the same shot.
    land->OnCollisionEnter(contact);
    land->OnCollisionEnter(contact);
    RunFor(1.5);
    // This counts the transforms of the whole world, so any further object created in this test
    // changes the number. A second landing would make it three.
    EXPECT_EQ(Engine::Object::FindObjectsOfType<Engine::Transform>().size(), 2u) << "the hero and one dust cloud";
    EXPECT_EQ(picks, 1);
}

TEST_F(IntroHelpersTest, TheContinueButtonWaitsRealTimeEvenPausedAndTheHeroesGameTime) {
    GameObject* button = CreateObject("Continue");
    button->SetActive(false);
    GameObject* heroes = CreateObject("Heroes");
    heroes->SetActive(false);
    GameObject* panel = CreateObject("Panel");
    panel->SetActive(false);
    panel->AddComponent<EnableContinueButton>()->continueButton = button;
    panel->AddComponent<EnablePlayerWithDelay>()->heroes = heroes;
    // Time stops before the panel is activated, so both waits begin during the pause.
    Engine::Time::SetTimeScale(0.0f);
    panel->SetActive(true);
    RunFor(1.4);
    EXPECT_FALSE(button->activeSelf());
    // The checks at 1.4 s and 1.6 s enclose the 1.5 s of the button.
    RunFor(0.2);
    EXPECT_TRUE(button->activeSelf()) << "1.5 s of real time while paused";
    // None of the 1.6 s spent paused counts for the heroes.
    EXPECT_FALSE(heroes->activeSelf());
    Engine::Time::SetTimeScale(1.0f);
    // Game time starts from zero here, so 2.4 s and 2.6 s enclose the 2.5 s wait.
    RunFor(2.4);
    EXPECT_FALSE(heroes->activeSelf());
    RunFor(0.2);
    EXPECT_TRUE(heroes->activeSelf()) << "2.5 s of game time";
    // Deactivating the panel undoes both switches, so the next showing starts from the same state.
    panel->SetActive(false);
    EXPECT_FALSE(button->activeSelf());
    EXPECT_FALSE(heroes->activeSelf());
}

TEST_F(IntroHelpersTest, HeroSwitchesFollowTheirShot) {
    GameObject* heroes = CreateObject("Heroes");
    GameObject* shot = CreateObject("Shot");
    shot->SetActive(false);
    // This switch turns the heroes off while its shot is active and back on afterwards; the one
    // added to the other object below does the reverse.
    shot->AddComponent<DisablePlayerOnEnable>()->heroes = heroes;
    shot->SetActive(true);
    EXPECT_FALSE(heroes->activeSelf());
    shot->SetActive(false);
    EXPECT_TRUE(heroes->activeSelf());
    GameObject* other = CreateObject("Other");
    other->SetActive(false);
    other->AddComponent<EnbaleDisablePlayer>()->Heroes = heroes;
    // Switched off by hand first, otherwise the activation below would prove nothing.
    heroes->SetActive(false);
    other->SetActive(true);
    EXPECT_TRUE(heroes->activeSelf());
    other->SetActive(false);
    EXPECT_FALSE(heroes->activeSelf());
}

}  // namespace
