/*
 * Starts three timed calls by name when the component starts: the names passed to Invoke are the
 * ones DeclareMessages registers, so renaming one means changing both. The scene name is read only
 * when the load fires.
 */
#include "game/foundation/Starter.h"

#include "game/foundation/SceneLoader.h"
#include "game/foundation/StartupAds.h"

namespace Game::GlobalComponent {

void Starter::DeclareMessages(Engine::MessageTable& table) {
    table.Add("LoadScene", &Starter::LoadScene);
    table.Add("ShowSmallBanner", &Starter::ShowSmallBanner);
    table.Add("ShowAppOpenAdd", &Starter::ShowAppOpenAdd);
}

void Starter::Start() {
    Invoke("LoadScene", 1.0f);
    Invoke("ShowSmallBanner", 5.0f);
    Invoke("ShowAppOpenAdd", 8.0f);
}

void Starter::LoadScene() { Game::GlobalComponent::SceneLoader::LoadScene(sceneName); }

void Starter::ShowSmallBanner() { StartupAds::ShowSmallBanner(); }

}  // namespace Game::GlobalComponent
