// The menu's credits: the team's lines, then the music used (the menu's background music and the tracks of the
// radio template), drifting up a clipped panel.
#include "content/audio/SoundLibrary.h"
#include "content/scenes/mainmenu/MainMenuScreens.h"
#include "content/scenes/mainmenu/MenuScreenParts.h"
#include "content/templates/interface/HudCanvas.h"

#include "game/interface/MenuPanelManager.h"
#include "game/interface/audio/BackgroundMusic.h"
#include "game/interface/audio/RadioManager.h"
#include "game/interface/menus/CreditsManager.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <initializer_list>

namespace Content::MainMenuScreens {

namespace {

using Engine::GameObject;
using Engine::RectTransform;

constexpr const char* kRadioTemplate = "CreditsRadio";
constexpr float kLineHeight = 40.0f;

// Looks up each clip name in the sound library and keeps the order given, so a station's track
// list reads exactly as written at the call.
Game::GlobalComponent::MusicStation Station(const std::string& name, std::initializer_list<const char*> clips) {
    Game::GlobalComponent::MusicStation station;
    station.Name = name;
    for (const char* clip : clips) station.AudioClips.push_back(Audio::SoundLibrary::Get(clip));
    return station;
}

// The car radio's stations as the credits list them.
Game::GlobalComponent::RadioManager* RadioTemplate() {
    // The template is registered under its name once; a later menu build finds it there and takes
    // the same one instead of registering it again.
    if (!Engine::Templates::Has(kRadioTemplate)) {
        Engine::Templates::Register(kRadioTemplate, [](GameObject& root) {
            root.AddComponent<Game::GlobalComponent::RadioManager>()->Stations = {
                // Three tracks fill six places: RadioPop, RadioJazz and RadioRock each sit in two
                // stations. Code that walks the stations one by one therefore meets every track
                // twice.
                Station("Pop FM", {"RadioPop", "RadioJazz"}), Station("Rock 101", {"RadioRock", "RadioPop"}),
                Station("Smooth Jazz", {"RadioJazz", "RadioRock"})};
        });
    }
    return Engine::Templates::Get(kRadioTemplate)->GetComponent<Game::GlobalComponent::RadioManager>();
}

// The music player that lives across scenes, made by the first menu visit.
void MenuMusic() {
    // A later menu visit stops here, so there is never a second player beside the one already
    // living.
    if (Game::UI::BackgroundMusic::Instance()) return;
    GameObject* object = GameObject::Create("BackgroundMusic");
    auto* source = object->AddComponent<Engine::AudioSource>();
    source->SetClip(Audio::SoundLibrary::Get("MusicCity"));
    source->SetLoop(true);
    // The source holds a looping clip but must not start by itself; starting it is left to code
    // that calls for it.
    source->SetPlayOnAwake(false);
    object->AddComponent<Game::UI::BackgroundMusic>()->Clips = {Audio::SoundLibrary::Get("MusicCity"), Audio::SoundLibrary::Get("MusicPark"),
                                                              Audio::SoundLibrary::Get("MusicNight")};
}

}  // namespace

// Builds the panel, the clipped roll and the hidden sample line first, because the manager set up
// after them is handed pointers to all of these.
void BuildCredits(const Frame& frame) {
    MenuMusic();
    Engine::Animator* credits = Panel(frame.canvas, "CreditsPanel", "CREDITS");
    auto* panel = credits->gameObject()->GetComponent<RectTransform>();
    HudCanvas::Paint(panel, {0.04f, 0.05f, 0.09f, 0.97f}, false);

    // The roll is 470 high, so its edges lie 235 above and below its centre. The start and end
    // markers at -215 and 215 stop 20 short of them, half of one 40-high line.
    RectTransform* roll = HudCanvas::Place("Roll", panel, {0.5f, 0.5f}, {900.0f, 470.0f}, {0.0f, 0.0f});
    roll->gameObject()->AddComponent<Engine::UI::RectMask2D>();
    RectTransform* start = HudCanvas::Place("StartTextPosition", roll, {0.5f, 0.5f}, {10.0f, 10.0f}, {0.0f, -215.0f});
    RectTransform* end = HudCanvas::Place("EndTextPosition", roll, {0.5f, 0.5f}, {10.0f, 10.0f}, {0.0f, 215.0f});
    // A pattern for the lines, not a line itself: it carries their size and font, and stays
    // inactive so that the empty text never counts as a row on screen.
    Engine::UI::Text* sample = Caption(roll->transform(), "CreditLine", "", {0.0f, 0.0f}, {880.0f, kLineHeight}, HudCanvas::FontSize);
    sample->gameObject()->SetActive(false);

    GameObject* managerObject = GameObject::Create("Credits", panel->transform());
    // Switched off before the manager is added and on again after its last field is set, so the
    // manager never goes live with a marker, the sample or the radio still null.
    managerObject->SetActive(false);
    auto* manager = managerObject->AddComponent<Game::GlobalComponent::CreditsManager>();
    manager->CreditsLines = {"SUPERHERO", " ", "Game design and programming", "The Superhero team", " ", "City and vehicles",
                             "The Superhero team", " ", "Sound and music", "Made with our own synthesiser", " ",
                             "Thank you for playing!"};
    manager->ScrollSpeed = 1.0f;
    manager->TextSample = sample->gameObject()->GetComponent<RectTransform>();
    manager->StartTextPosition = start;
    manager->EndTextPosition = end;
    manager->CreditsPanel = roll->gameObject();
    // This points at the component on the template itself, not on a spawned copy; changing its
    // stations would change them for every user of the template.
    manager->RadioManagerPrefub = RadioTemplate();
    managerObject->SetActive(true);

    // Placed on the panel and not in the roll: at -290 it lies below the roll's lower edge of
    // -235, where the mask would cut it away.
    Button(panel->transform(), "CreditsBack", "Back", {0.0f, -290.0f}, {220.0f, 64.0f})
        ->onClick().AddBinding(frame.switcher, "OpenPanel", frame.main);
    Button(frame.main->transform(), "Credits", "Credits", {500.0f, -290.0f}, {220.0f, 64.0f})
        ->onClick().AddBinding(frame.switcher, "OpenPanel", credits);
}

}  // namespace Content::MainMenuScreens
