// The intro cutscene in "GamePlay": a shot from above the hero's start on a camera of its own, three subtitles
// with their voice lines, and the boss shot ("IntroBoss"), loaded over the game while the intro plays and let
// in when its timeline pauses; the boss shot's end resumes it, and the last signal hands over to the game flow
// (the tutorial on a first visit). The skip button ends it at once. The HUD's game panel hides meanwhile.
#include "content/scenes/gameplay/GamePlaySteps.h"

#include "content/audio/SoundLibrary.h"
#include "content/templates/interface/HudCanvas.h"

#include "game/foundation/AddSceneScript.h"
#include "game/foundation/GameFlowManagerExp.h"
#include "game/interface/UIGameController.h"
#include "game/missions/CS_Main_Manager.h"
#include "game/missions/CutscenePlayerSwitches.h"
#include "game/missions/MainCutsceneController.h"
#include "game/missions/Subtitles.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/SignalReceiver.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>
#include <utility>
#include <vector>

namespace Content {

namespace {
using Engine::GameObject;
using Engine::Vector3;
}  // namespace

bool BuildIntroStep(GamePlayBuild& build) {
    Game::GlobalComponent::GameFlowManagerExp* flow = build.flow;
    HudCanvas* hud = build.hud ? build.hud->GetComponent<HudCanvas>() : nullptr;
    GameObject* start = build.city.playerStart;
    if (!flow || !hud || !start) return true;

    GameObject* root = GameObject::Create("IntroCutscene");
    root->SetActive(false);
    flow->cutscene = root;
    auto* cutscenes = root->AddComponent<Game::Missions::CS_Main_Manager>();
    cutscenes->autoPlayCutscene = true;
    cutscenes->completionEvent.AddBinding(flow, "cutsceneEndOrSkip");
    auto* ui = Engine::Object::FindObjectOfType<Game::UI::UIGameController>(true);
    if (ui) cutscenes->completionEvent.AddBinding(ui, "cutsceneEnd");

    Engine::RectTransform* panels = hud->Anchor(HudAnchor::Panels);
    Engine::UI::Text* line = HudCanvas::SubtitleStrip(panels, "IntroSubtitle");
    GameObject* strip = line->transform()->parent()->gameObject();
    GameObject* skip = Engine::UI::DefaultControls::CreateButton(Engine::UI::DefaultControls::StandardResources(), panels->transform(), "SKIP");
    skip->SetName("IntroSkipButton");
    auto* skipRect = skip->GetComponent<Engine::RectTransform>();
    skipRect->SetAnchorMin({1.0f, 1.0f});
    skipRect->SetAnchorMax({1.0f, 1.0f});
    skipRect->SetPivot({1.0f, 1.0f});
    skipRect->SetSizeDelta({140.0f, 56.0f});
    skipRect->SetAnchoredPosition({-24.0f, -24.0f});
    auto* skipButton = skip->GetComponent<Engine::UI::Button>();
    skipButton->onClick().AddBinding(cutscenes, "skipButton");
    skipButton->onClick().AddBinding(cutscenes, "CompleteStartCutScene");
    cutscenes->skip = skipButton;
    GameObject* shot = GameObject::Create("IntroShot", root->transform());
    shot->SetActive(false);
    cutscenes->CutScenes.push_back({shot->transform()});
    // Shown and hidden with the shot.
    skip->SetActive(false);
    shot->AddComponent<Game::Missions::EnbaleDisablePlayer>()->Heroes = skip;

    auto* controller = shot->AddComponent<Game::Missions::MainCutsceneController>();
    if (ui) controller->cutsceneStartEvent.AddBinding(ui, "cutsceneStart");
    auto* boss = shot->AddComponent<Game::GlobalComponent::AddSceneScript>();
    boss->sceneNameToLoad = "IntroBoss";
    controller->AdditionalScene = boss;

    auto* subtitles = shot->AddComponent<Game::Missions::Subtitles>();
    subtitles->allSubtitles = {"Another night in the city. Too quiet.", "Something big is moving on the rooftops...",
                               "The gangs have a new boss. Time to go to work."};
    for (int i = 0; i < 3; ++i) subtitles->allClips.push_back(Audio::SoundLibrary::Get("IntroVoice" + std::to_string(i)));
    subtitles->subtText = line;
    subtitles->subtitleObj = strip;
    auto* voice = shot->AddComponent<Engine::AudioSource>();
    voice->SetPlayOnAwake(false);
    subtitles->vocalSource = voice;

    // High over the start, looking down the street the hero will take.
    const Engine::Transform* from = start->transform();
    GameObject* cameraObject = GameObject::Create("IntroCamera", shot->transform());
    cameraObject->transform()->SetPosition(from->TransformPoint({-6.0f, 14.0f, -12.0f}));
    cameraObject->transform()->LookAt(from->TransformPoint({0.0f, 1.0f, 6.0f}));
    cameraObject->AddComponent<Engine::Camera>()->SetDepth(5.0f);

    // The timeline: what each signal calls is bound on the shot (and the manager for the end).
    auto timeline = Engine::TimelineAsset::Create("Intro");
    auto* track = timeline->CreateSignalTrack("Signals");
    auto* receiver = shot->AddComponent<Engine::SignalReceiver>();
    const std::vector<std::pair<double, std::vector<std::pair<Engine::Object*, const char*>>>> cues = {
        {0.3, {{subtitles, "showNextSubt"}}},
        {2.8, {{subtitles, "showNextSubt"}}},
        {4.5, {{subtitles, "disableSubt"}, {controller, "pauseTimeline"}, {controller, "startBossScene"}}},
        {4.8, {{subtitles, "showNextSubt"}}},
        {7.5, {{subtitles, "disableSubt"}}},
        {8.0, {{cutscenes, "CompleteStartCutScene"}}},
    };
    int n = 0;
    for (const auto& [at, calls] : cues) {
        auto signal = Engine::SignalAsset::Create("Cue" + std::to_string(n++));
        track->CreateSignal(at, signal);
        auto& reaction = receiver->AddReaction(signal);
        for (const auto& [target, method] : calls) reaction.AddBinding(target, method);
    }
    auto* director = shot->AddComponent<Engine::PlayableDirector>();
    director->SetPlayableAsset(timeline);
    director->SetGenericBinding(track, shot);
    controller->mainTimeline = director;
    return true;
}

}  // namespace Content
