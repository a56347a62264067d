#pragma once
// The city template's map pin: a tap (a touch that ends without moving more than 5 px) on the world moves the
// pin there, shown only when the point is more than 30 m from the player. Needs the template's manager.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"

namespace Engine {
class GameObject;
}

namespace Game::Tools {

class GuidanceIcon : public Engine::Behaviour {
    ENGINE_COMPONENT(GuidanceIcon)
public:
    static constexpr float DragPixels = 5.0f;
    static constexpr float NearPlayer = 30.0f;

    Engine::Ref<Engine::Camera> cam;
    // Hidden while the guidance is enabled.
    Engine::Ref<Engine::GameObject> indicator;
    Engine::Ref<Engine::Transform> LocationIcon;
    Engine::Vector2 mouseDownPos;
    bool isDragging = false;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Tap(const Engine::Vector2& at);
};

}  // namespace Game::Tools
