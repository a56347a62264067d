#include "game/interface/hud/IndecatorHandlerScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Game::UI {

namespace {
void Show(Engine::Transform* image, bool shown) {
    if (image && image->gameObject()->activeSelf() != shown) image->gameObject()->SetActive(shown);
}
// Edge images stay this many pixels inside the screen.
constexpr float kEdgeMargin = 40.0f;
}  // namespace

void IndecatorHandlerScript::setIndicators(Engine::Transform* onScreen, Engine::Transform* offScreen,
                                           Engine::UI::Text* distance, Engine::Camera* cam,
                                           Engine::Transform* targetTransform) {
    DropImages(onScreen, offScreen);
    onScreenImage = onScreen;
    offScreenImage = offScreen;
    distanceText = distance;
    if (cam) camera = cam;
    target = targetTransform;
    Show(onScreen, true);
    Show(offScreen, true);
}

void IndecatorHandlerScript::Place(Engine::Transform* image, float x, float y) const {
    auto* parent = image->parent() ? image->parent()->gameObject()->GetComponent<Engine::RectTransform>() : nullptr;
    Engine::Vector2 local;
    if (parent && Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, Engine::Vector2(x, y), nullptr, local))
        image->SetLocalPosition(Engine::Vector3(local.x, local.y, 0.0f));
}

void IndecatorHandlerScript::LateUpdate() {
    Engine::Camera* cam = camera.Get();
    if (!cam) cam = Engine::Camera::main();
    if (!cam) return;
    const Engine::Vector3 at = transform()->position();
    const Engine::Vector3 screen = cam->WorldToScreenPoint(at);
    const float width = static_cast<float>(Engine::Screen::width());
    const float height = static_cast<float>(Engine::Screen::height());
    const bool seen = screen.z > 0.0f && screen.x >= 0.0f && screen.x <= width && screen.y >= 0.0f && screen.y <= height;
    Show(onScreenImage.Get(), seen);
    Show(offScreenImage.Get(), !seen);
    if (seen) {
        if (Engine::Transform* image = onScreenImage.Get()) Place(image, screen.x, screen.y);
    } else if (Engine::Transform* image = offScreenImage.Get()) {
        // Behind the camera the projection mirrors: flip it so the image points the way to turn.
        float x = screen.x - width * 0.5f, y = screen.y - height * 0.5f;
        if (screen.z <= 0.0f) x = -x, y = -y;
        const float scale = std::max(std::abs(x) / (width * 0.5f - kEdgeMargin), std::abs(y) / (height * 0.5f - kEdgeMargin));
        if (scale > 0.0f) x /= scale, y /= scale;
        Place(image, x + width * 0.5f, y + height * 0.5f);
    }
    if (Engine::UI::Text* text = distanceText.Get(); text && target.Get())
        text->SetText(std::to_string(static_cast<int>((target->position() - at).magnitude())) + "m");
}

void IndecatorHandlerScript::DropImages(const Engine::Transform* keepOn, const Engine::Transform* keepOff) {
    for (Engine::Transform* image : {onScreenImage.Get(), offScreenImage.Get()})
        if (image && image != keepOn && image != keepOff) Engine::Object::Destroy(image->gameObject());
}

void IndecatorHandlerScript::OnDestroy() { DropImages(nullptr, nullptr); }

void IndecatorHandlerScript::OnDisable() {
    Show(onScreenImage.Get(), false);
    Show(offScreenImage.Get(), false);
}

void IndecatorHandlerScript::OnEnable() {
    Show(onScreenImage.Get(), true);
    Show(offScreenImage.Get(), true);
}

}  // namespace Game::UI
