/*
 * Start shows a picture at once, then ChangeImage repeats by its message name, which must match
 * the one in DeclareMessages.
 */
#include "game/interface/menus/BackScreen.h"

#include "engine/math/Random.h"
#include "engine/render/Material.h"

namespace Game::UI {

void BackScreen::Start() {
    ChangeImage();
    InvokeRepeating("ChangeImage", ChangeSeconds, ChangeSeconds);
}

void BackScreen::ChangeImage() {
    Engine::MeshRenderer* renderer = rend.Get();
    if (!renderer || backImages.empty()) return;
    // The last pick is not remembered, so a picture may repeat.
    const int pick = Engine::Random::Range(0, static_cast<int>(backImages.size()));
    renderer->material()->SetMainTexture(backImages[static_cast<std::size_t>(pick)]);
}

}  // namespace Game::UI
