/*
 * Passes from the title to the carousel in two steps. GoToCharacterSelection plays the click and
 * triggers the blend, and UpdateCameraPosition, called when BlackBlend::OnDone is raised, triggers
 * the blend out and swaps the two objects. The title listens to OnDone only while it is enabled.
 * RateUs, MoreApps and OpenPrivacyPolicy open a link and then log an analytics event.
 */
#include "game/interface/menus/MenuScreen.h"

#include "game/ads/analytics/FirebaseInit.h"
#include "game/interface/menus/BlackBlend.h"
#include "game/interface/menus/CharacterSelection.h"
#include "game/interface/menus/MenuController.h"
#include "game/missions/ST_GameManager.h"

#include "engine/core/Application.h"

namespace Game::UI {

namespace {
void Log(std::string_view event) {
    // Without an analytics instance the event is dropped and the button still does its work.
    if (Game::Ads::FirebaseInit* analytics = Game::Ads::FirebaseInit::Instance()) analytics->LogEvent(event);
}
}  // namespace

void MenuScreen::DeclareMessages(Engine::MessageTable& table) {
    table.Add("GoToCharacterSelection", &MenuScreen::GoToCharacterSelection);
    table.Add("RateUs", &MenuScreen::RateUs);
    table.Add("MoreApps", &MenuScreen::MoreApps);
    table.Add("OpenPrivacyPolicy", &MenuScreen::OpenPrivacyPolicy);
    table.Add("OpenYoutube", &MenuScreen::OpenYoutube);
}

void MenuScreen::OnEnable() {
    BlackBlend::OnDone.Add(Engine::Bind(this, &MenuScreen::UpdateCameraPosition));
    if (Engine::GameObject* back = backGround.Get()) back->SetActive(true);
}

void MenuScreen::OnDisable() {
    // Has to name the same object and method as the Add in OnEnable; a handler left behind would
    // let a later blend run UpdateCameraPosition on a hidden title.
    BlackBlend::OnDone.Remove(Engine::Bind(this, &MenuScreen::UpdateCameraPosition));
    if (Engine::GameObject* back = backGround.Get()) back->SetActive(false);
}

void MenuScreen::GoToCharacterSelection() {
    if (MenuController* hub = MenuController::Instance()) hub->NextButtonAudio();
    if (Engine::Animator* blend = anim.Get()) blend->SetTrigger("BlendIn");
}

void MenuScreen::UpdateCameraPosition() {
    if (Engine::Animator* blend = anim.Get()) blend->SetTrigger("BlendOut");
    // Deactivating the object also brings on OnDisable, which ends the OnDone subscription and
    // hides the background, so neither is repeated here.
    gameObject()->SetActive(false);
    if (CharacterSelection* carousel = cS.Get()) carousel->gameObject()->SetActive(true);
}

void MenuScreen::RateUs() {
    Engine::Application::OpenURL(Game::Missions::ST_GameManager::rateUsLink());
    Log("RateUs_Menu");
}

void MenuScreen::MoreApps() {
    Engine::Application::OpenURL(moreAppsLink);
    Log("MoreApps_Menu");
}

void MenuScreen::OpenPrivacyPolicy() {
    Engine::Application::OpenURL(privacyPolicyLink);
    Log("PrivacyPolicy_Menu");
}

void MenuScreen::OpenYoutube() { Log("Youtube_Menu"); }

}  // namespace Game::UI
