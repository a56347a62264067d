#pragma once
// The character menu's moving backdrop: a random picture from the set, another one every 2 s.
#include "engine/core/Behaviour.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

#include <memory>
#include <vector>

namespace Game::UI {

class BackScreen : public Engine::Behaviour {
    ENGINE_COMPONENT(BackScreen)
public:
    static constexpr float ChangeSeconds = 2.0f;

    std::vector<std::shared_ptr<Engine::Texture>> backImages;
    Engine::Ref<Engine::MeshRenderer> rend;

    // Puts a random picture of the set on the renderer.
    void ChangeImage();

    static void DeclareMessages(Engine::MessageTable& table) { table.Add("ChangeImage", &BackScreen::ChangeImage); }
    void Start() override;
};

}  // namespace Game::UI
