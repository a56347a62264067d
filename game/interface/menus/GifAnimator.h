#pragma once
// A frame-by-frame picture on an interface image: each frame for its own delay in real seconds, so it keeps
// its timing while the game is paused; after the last frame it waits one frame and starts again.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <memory>
#include <vector>

namespace Engine {
class Sprite;
namespace UI {
class Image;
}
}  // namespace Engine

namespace Game::UI {

struct GifImage {
    std::shared_ptr<Engine::Sprite> Frame;
    float Delay = 0.1f;
};

class GifAnimator : public Engine::Behaviour {
    ENGINE_COMPONENT(GifAnimator)
public:
    Engine::Ref<Engine::UI::Image> m_TargetImage;
    std::vector<GifImage> m_Images;

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine Frames();
};

}  // namespace Game::UI
