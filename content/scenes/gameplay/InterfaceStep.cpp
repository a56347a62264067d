// The in-game interface: the pause panel (resume, restart, exit, sound and music on/off and volume), the win
// panel with its stars and jingle, the lose panel, all on the HUD's panel switcher beside the game panel; the
// back key (Escape) toggles the pause panel; the yes/no dialog, the message box and the tooltip over them; the
// music and radio stations on the background player; the level's goal behind the hero's start.
#include "content/scenes/gameplay/GamePlaySteps.h"

#include "content/audio/SoundLibrary.h"
#include "content/templates/interface/ControlPanels.h"
#include "content/templates/interface/HudCanvas.h"
#include "content/templates/interface/InterfaceDialogs.h"
#include "content/templates/interface/LevelGoal.h"
#include "content/templates/interface/ShineShader.h"

#include "game/interface/BackButton.h"
#include "game/interface/audio/BaseSoundController.h"
#include "game/interface/hud/DangerIndicator.h"
#include "game/interface/audio/LocalSoundManager.h"
#include "game/interface/MenuPanelManager.h"
#include "game/interface/audio/MusicManager.h"
#include "game/interface/audio/RadioManager.h"
#include "game/interface/audio/SoundButtonToggle.h"
#include "game/interface/audio/SoundSliderController.h"
#include "game/interface/UIGameController.h"
#include "game/interface/hud/WinnerStarsController.h"
#include "game/interface/menus/UISpriteColorBase.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/DesktopKeyMap.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Content {

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::UI::DefaultControls;
using Game::Managers::SoundType;


// The check, the registration and the fetch in GameMixer all use this one key; with differing
// names the mixer would be stored under one and looked up under another.
constexpr const char* GameMixerName = "GameMixer";

const Engine::Color kShade{0.05f, 0.07f, 0.12f, 0.85f};

// A full-screen panel on the switcher: hidden, with the panels' "Open" animator.
Engine::Animator* Panel(RectTransform* parent, const std::string& name, const std::string& title) {
    // The callers place their buttons and setting rows by hand inside these 520 by 460 units, so a
    // change of size means going over their offsets too.
    RectTransform* rect = HudCanvas::Place(name, parent, {0.5f, 0.5f}, {520.0f, 460.0f});
    HudCanvas::Paint(rect, kShade, false);
    rect->gameObject()->AddComponent<Engine::CanvasGroup>();
    auto* animator = rect->gameObject()->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(ControlPanels::PanelController());
    Engine::UI::Text* heading = HudCanvas::AddText(rect->transform(), "Title", title, HudCanvas::TitleFontSize);
    heading->gameObject()->GetComponent<RectTransform>()->SetAnchoredPosition({0.0f, 180.0f});
    // Hidden before the callers fill it: they go on adding buttons, stars and sound sources to the
    // inactive object. The returned animator is what the UI controller later keeps as its handle
    // to the panel.
    rect->gameObject()->SetActive(false);
    return animator;
}

// The label doubles as the object's name: "Resume" gives "ResumeButton". Two panels may therefore
// hold an "ExitButton" each, and a search by name has to start from the right panel. The button is
// returned so that the caller can bind its click in the same statement.
Engine::UI::Button* Button(RectTransform* panel, const std::string& label, Engine::Vector2 at) {
    GameObject* object = DefaultControls::CreateButton(DefaultControls::StandardResources(), panel->transform(), label);
    object->SetName(label + "Button");
    auto* rect = object->GetComponent<RectTransform>();
    rect->SetSizeDelta({200.0f, 56.0f});
    rect->SetAnchoredPosition(at);
    return object->GetComponent<Engine::UI::Button>();
}

// An on/off toggle and a volume slider for one setting, in a row.
void SettingRow(RectTransform* panel, const std::string& name, SoundType type, float y, Game::Managers::LocalSoundManager* sink) {
    const auto& sprites = DefaultControls::StandardResources();
    GameObject* sliderObject = DefaultControls::CreateSlider(sprites, panel->transform());
    sliderObject->SetName(name + "Slider");
    sliderObject->GetComponent<RectTransform>()->SetAnchoredPosition({70.0f, y});
    sliderObject->GetComponent<RectTransform>()->SetSizeDelta({220.0f, 24.0f});
    auto* slider = sliderObject->GetComponent<Engine::UI::Slider>();
    // The slider, this controller and the toggle below must all carry the same type, or one row
    // would mix the two settings.
    sliderObject->AddComponent<Game::Managers::SoundSliderController>()->soundType = type;
    // The handler is bound by its name, so renaming the sink's method means changing the string
    // here as well. Any type other than Music goes to the sound volume.
    slider->onValueChanged().AddBinding(sink, type == SoundType::Music ? "SetMusicVolume" : "SetSoundVolume");

    GameObject* toggleObject = DefaultControls::CreateToggle(sprites, panel->transform(), name);
    toggleObject->SetName(name + "Toggle");
    toggleObject->GetComponent<RectTransform>()->SetAnchoredPosition({-150.0f, y});
    // The standard label is recoloured to stand out on the dark panel. The search includes
    // inactive objects, as the panel above it is already switched off.
    if (auto* label = toggleObject->GetComponentInChildren<Engine::UI::Text>(true)) label->SetColor(Engine::Color::white);
    auto* control = toggleObject->AddComponent<Game::Managers::SoundButtonToggle>();
    control->Type = type;
    // Ties the toggle to the slider of its own row, which is why the slider is made first.
    control->ValueSlider = slider;
    toggleObject->GetComponent<Engine::UI::Toggle>()->onValueChanged().AddBinding(control, "ToggleAction");
}

// Clips are fetched by name and kept in the order given. Stations may share a clip: "MusicNight"
// is in both City Beat and Night Drive.
Game::GlobalComponent::MusicStation Station(const std::string& name, std::initializer_list<const char*> clips) {
    Game::GlobalComponent::MusicStation station;
    station.Name = name;
    for (const char* clip : clips) station.AudioClips.push_back(Audio::SoundLibrary::Get(clip));
    return station;
}

// The music's mixer: audible music, audible suspense (chase and fight music) and a silent group. A data asset
// of the whole run, as the background player that is routed through it outlives the scene.
Engine::AudioMixer& GameMixer() {
    // Building the scene again in the same run finds the mixer already registered and reuses it,
    // so sources routed to its groups earlier keep the mixer they know.
    if (!Engine::DataAssets::Has(GameMixerName)) {
        Engine::DataAssets::Register<Engine::AudioMixer>(GameMixerName, [](Engine::AudioMixer& mixer) {
            mixer.AddGroup("music");
            mixer.AddGroup("missionSuspense");
            // The group itself is muted, so a source routed here makes no sound whatever its own
            // volume is, and rerouting it to another group is enough to make it heard.
            mixer.AddGroup("mute")->SetMute(true);
        });
    }
    return *Engine::DataAssets::Get<Engine::AudioMixer>(GameMixerName);
}

void BuildStations(GamePlayBuild& build) {
    GameObject* music = GameObject::Create("Music", build.managers->transform());
    // Kept inactive while its fields are filled, so that the manager does not start on empty
    // stations or missing groups. The radio below is treated the same way.
    music->SetActive(false);
    auto* stations = music->AddComponent<Game::GlobalComponent::MusicManager>();
    stations->Stations = {Station("City Beat", {"MusicCity", "MusicNight"}), Station("Park Breeze", {"MusicPark", "MusicCity"}),
                          Station("Night Drive", {"MusicNight", "MusicPark"})};
    // A police chase lays its music over the stations on a source of its own, silent until then.
    const Engine::AudioMixer& mixer = GameMixer();
    // These names must match the ones GameMixer adds, since the groups are looked up by string.
    stations->amGroup_music = mixer.FindGroup("music");
    stations->amGroup_missionSuspense = mixer.FindGroup("missionSuspense");
    stations->amGroup_mute = mixer.FindGroup("mute");
    stations->policeChase = {Audio::SoundLibrary::Get("ChaseMusic")};
    stations->enemyFight = {Audio::SoundLibrary::Get("FightMusic")};
    // A child of the music object, so it stays inactive along with it until the whole set is
    // ready.
    GameObject* mission = GameObject::Create("MissionMusic", music->transform());
    auto* missionSource = mission->AddComponent<Engine::AudioSource>();
    missionSource->SetPlayOnAwake(false);
    missionSource->SetLoop(true);
    // Starts in the muted group; the manager holds the source and all three groups, which is what
    // it needs to move the source between them.
    missionSource->SetOutputAudioMixerGroup(stations->amGroup_mute.Get());
    auto* follower = mission->AddComponent<Game::Managers::BaseSoundController>();
    follower->IsMusicPlayer = true;
    follower->VolumeEffect = 0.5f;
    stations->missionAudioSource = missionSource;
    GameObject* radio = GameObject::Create("Radio", build.managers->transform());
    radio->SetActive(false);
    auto* car = radio->AddComponent<Game::GlobalComponent::RadioManager>();
    car->Stations = {Station("Pop FM", {"RadioPop", "RadioJazz"}), Station("Rock 101", {"RadioRock", "RadioPop"}),
                     Station("Smooth Jazz", {"RadioJazz", "RadioRock"})};
    // Both managers go live last, when their stations, groups and sources are in place.
    music->SetActive(true);
    radio->SetActive(true);
}

}  // namespace

// Runs after the steps that make the managers, the HUD with its UI controller and the "Menu"
// switcher; if one is absent it throws before it has created anything. The panels are built first,
// then handed to the UI controller near the end, and the stations come last.
bool BuildInterfaceStep(GamePlayBuild& build) {
    if (!build.managers) throw Engine::Error("the interface needs the managers: put its step after \"managers\"");
    HudCanvas* hud = build.hud ? build.hud->GetComponent<HudCanvas>() : nullptr;
    auto* ui = build.hud ? build.hud->GetComponent<Game::UI::UIGameController>() : nullptr;
    if (!hud || !ui) throw Engine::Error("the interface needs the HUD and its root: put its step after \"weapons\"");
    RectTransform* panels = hud->Anchor(HudAnchor::Panels);
    Engine::Transform* menuObject = panels->transform()->Find("Menu");
    auto* menu = menuObject ? menuObject->gameObject()->GetComponent<Game::UI::MenuPanelManager>() : nullptr;
    if (!menu) throw Engine::Error("the interface needs the panel switcher \"Menu\": put its step after \"death\"");
    // One receiver serves the sliders of both setting rows. It hangs under the managers, not under
    // the pause panel, so hiding the panel does not switch it off.
    auto* sink = GameObject::Create("LocalSound", build.managers->transform())->AddComponent<Game::Managers::LocalSoundManager>();

    Engine::Animator* pause = Panel(panels, "PausePanel", "PAUSED");
    auto* pauseRect = pause->gameObject()->GetComponent<RectTransform>();
    // Resume shares the toggle with the HUD's pause button and the back key: it closes the panel
    // because it can be pressed while the panel is open.
    Button(pauseRect, "Resume", {0.0f, 100.0f})->onClick().AddBinding(ui, "TogglePause");
    Button(pauseRect, "Restart", {0.0f, 30.0f})->onClick().AddBinding(ui, "RestartScene");
    Button(pauseRect, "Exit", {0.0f, -40.0f})->onClick().AddBinding(ui, "ExitInMenu");
    // The rows sit below the Exit button, whose lower edge is at -40 - 28 = -68, and are 50 units
    // apart.
    SettingRow(pauseRect, "Sound", SoundType::Sound, -110.0f, sink);
    SettingRow(pauseRect, "Music", SoundType::Music, -160.0f, sink);

    Engine::Animator* win = Panel(panels, "WinPanel", "LEVEL COMPLETE");
    auto* winRect = win->gameObject()->GetComponent<RectTransform>();
    auto* stars = win->gameObject()->AddComponent<Game::UI::WinnerStarsController>();
    // The stars stand at x = -90, 0 and 90; at 64 units wide that leaves gaps of 26. The list
    // keeps them from left to right.
    for (int i = 0; i < 3; ++i) {
        RectTransform* star = HudCanvas::Place("Star" + std::to_string(i + 1), winRect, {0.5f, 0.5f}, {64.0f, 64.0f},
                                               {-90.0f + 90.0f * static_cast<float>(i), 90.0f});
        HudCanvas::Paint(star, {1.0f, 0.85f, 0.2f, 1.0f});
        // A shine runs across each lit star, one after the other.
        auto* shine = star->gameObject()->AddComponent<Game::UI::UIColorShine>();
        shine->m_Shader = ShineShader::Get();
        shine->shineWidth = 0.12f;
        shine->shineEmission = 0.6f;
        auto* sweep = star->gameObject()->AddComponent<Game::UI::ShineAnimation>();
        // Each curve ends at 1.3 after 1.6 seconds, but starts further back: -0.3, -0.7 and -1.1.
        // They pass 0 at 0.3, 0.56 and about 0.73 seconds, which staggers the shines. The shared
        // length keeps that stagger on every round when the stars start together.
        sweep->animCurve = Engine::AnimationCurve::Linear(0.0f, -0.3f - 0.4f * static_cast<float>(i), 1.6f, 1.3f);
        // Without the loop the curve would hold its last value and the shine would cross just
        // once.
        sweep->animCurve.SetPostWrapMode(Engine::WrapMode::Loop);
        // Stars start hidden, so that the controller can light as many as were earned.
        star->gameObject()->SetActive(false);
        stars->Stars.emplace_back(star->gameObject());
    }
    auto* jingle = win->gameObject()->AddComponent<Engine::AudioSource>();
    // Showing the panel must not start the jingle by itself; the clip waits for an explicit play.
    // The lose panel's sound is set up likewise.
    jingle->SetPlayOnAwake(false);
    jingle->SetClip(Audio::SoundLibrary::Get("WinJingle"));
    Button(winRect, "Continue", {0.0f, -40.0f})->onClick().AddBinding(ui, "ExitInMenu");
    Button(winRect, "Replay", {0.0f, -110.0f})->onClick().AddBinding(ui, "RestartScene");

    Engine::Animator* lose = Panel(panels, "LosePanel", "MISSION FAILED");
    auto* loseRect = lose->gameObject()->GetComponent<RectTransform>();
    auto* fail = lose->gameObject()->AddComponent<Engine::AudioSource>();
    fail->SetPlayOnAwake(false);
    fail->SetClip(Audio::SoundLibrary::Get("Fail"));
    Button(loseRect, "Retry", {0.0f, 30.0f})->onClick().AddBinding(ui, "RestartScene");
    Button(loseRect, "Exit", {0.0f, -40.0f})->onClick().AddBinding(ui, "ExitInMenu");

    // The HUD's pause button, and the back key: one always-live button whose click toggles the pause panel.
    RectTransform* pauseButton = HudCanvas::Place("PauseButton", hud->Anchor(HudAnchor::MiniMap), {0.0f, 1.0f}, {56.0f, 56.0f}, {-70.0f, 0.0f});
    HudCanvas::Paint(pauseButton, {1.0f, 1.0f, 1.0f, 0.6f});
    HudCanvas::AddText(pauseButton->transform(), "Label", "II", HudCanvas::FontSize)->SetColor({0.1f, 0.1f, 0.1f, 1.0f});
    pauseButton->gameObject()->AddComponent<Engine::UI::Button>()->onClick().AddBinding(ui, "TogglePause");
    // The back key presses it: Escape on the desktop.
    HudCanvas::AddKeyLabel(pauseButton, Engine::DesktopKeyMap::KeyLabel(Engine::KeyCode::Escape));
    // Hangs from the HUD's root and not from the minimap anchor, so hiding the minimap along with
    // its pause button leaves the back key working.
    GameObject* back = GameObject::Create("BackKey", build.hud->transform());
    back->AddComponent<Engine::UI::Button>()->onClick().AddBinding(ui, "TogglePause");
    back->AddComponent<Game::UI::BackButton>();

    // The danger panel ("You are drowning."), a red band under the messages, pulsing while shown.
    RectTransform* band = HudCanvas::Place("DangerPanel", hud->Anchor(HudAnchor::Messages), {0.5f, 1.0f}, {520.0f, 56.0f}, {0.0f, -200.0f});
    HudCanvas::Paint(band, {0.8f, 0.1f, 0.1f, 1.0f}, false);
    Engine::UI::Text* warning = HudCanvas::AddText(band->transform(), "Message", "", HudCanvas::FontSize);
    band->gameObject()->SetActive(false);
    GameObject* dangerObject = GameObject::Create("DangerIndicator", build.hud->transform());
    // Inactive until Panel and Text are set, so the indicator does not wake without them. It is an
    // object apart from the band, and so stays active while the band is hidden.
    dangerObject->SetActive(false);
    auto* danger = dangerObject->AddComponent<Game::UI::DangerIndicator>();
    danger->Panel = band->gameObject();
    danger->Text = warning;
    dangerObject->SetActive(true);

    // The yes/no offers, the timed message box and the tooltip, over every panel above.
    InterfaceDialogs::Build(panels);
    // A city without a start gets no goal, and the rest of the interface is still built. The
    // offset is added in world axes: turning the start does not swing the goal around it.
    if (GameObject* start = build.city.playerStart) LevelGoal::Build(start->transform()->position() + LevelGoal::FromStart);

    ui->PanelManager = menu;
    // The game panel is whichever panel the switcher opens first, so it has to be assigned there
    // before this step runs.
    ui->GamePanel = menu->FirstOpen;
    // The reference may be unset; it is tested before use, and the object is then left null.
    ui->GamePanelObject = menu->FirstOpen.Get() ? menu->FirstOpen->gameObject() : nullptr;
    ui->PausePanel = pause;
    ui->WinPanel = win;
    ui->LoosePanel = lose;
    BuildStations(build);
    return true;
}

}  // namespace Content
