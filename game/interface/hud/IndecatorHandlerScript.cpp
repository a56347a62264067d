/*
 * Projects its object's position through one camera shared by all indicators and keeps one of two
 * UI images active, according to whether the point falls inside the screen. setIndicators has to
 * bind the images and the camera first; after that LateUpdate drives PlaceIndicators, which hands
 * points outside the screen to PlaceOffscreen. Without a bound on-screen image nothing is placed,
 * the off-screen image included. Disabling ends the component for good: OnDisable hides the images
 * and destroys the component, and OnDestroy then destroys the image objects through DropImages.
 */
#include "game/interface/hud/IndecatorHandlerScript.h"

#include "game/foundation/GameplayUtils.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace Game::UI {

namespace {
// Accepts null, so callers pass unbound images straight in, and calls SetActive only on a real
// change, which matters because placement runs each frame.
void Show(Engine::Component* image, bool shown) {
    if (image && image->gameObject()->activeSelf() != shown) image->gameObject()->SetActive(shown);
}
Engine::UI::Image* ImageOf(Engine::Transform* transform) {
    return transform ? transform->gameObject()->GetComponent<Engine::UI::Image>() : nullptr;
}
}  // namespace

IndecatorHandlerScript::IndecatorHandlerScript()
    : screenCenter(static_cast<float>(Engine::Screen::width()) * 0.5f, static_cast<float>(Engine::Screen::height()) * 0.5f,
                   0.0f) {}

void IndecatorHandlerScript::DeclareMessages(Engine::MessageTable& table) {
    table.Add("ActivateIndicators", &IndecatorHandlerScript::ActivateIndicators);
    table.Add("SetNaviagtiojnOff", &IndecatorHandlerScript::SetNaviagtiojnOff);
    table.Add("DestroySelf", &IndecatorHandlerScript::DestroySelf);
}

// A null distance keeps the text bound earlier, whereas a null targetTransform does clear the
// target, after which the text is no longer updated.
void IndecatorHandlerScript::setIndicators(Engine::Transform* onScreen, Engine::Transform* offScreen,
                                           Engine::UI::Text* distance, Engine::Camera* cam,
                                           Engine::Transform* targetTransform) {
    setIndicators(onScreen, offScreen, cam);
    target = targetTransform;
    if (distance) DistanceText = distance;
}

void IndecatorHandlerScript::setIndicators(Engine::Transform* onScreen, Engine::Transform* offScreen, Engine::Camera* cam) {
    // Must run before the two fields are overwritten, since it finds the old images through them.
    // Passing the transforms already bound keeps their objects, so rebinding the same pair is
    // harmless.
    DropImages(onScreen, offScreen);
    OnScreenSprite = ImageOf(onScreen);
    OffScreenSprite = ImageOf(offScreen);
    if (onScreen) onScreen->gameObject()->SetActive(true);
    if (offScreen) offScreen->gameObject()->SetActive(true);
    CCam = cam;
}

// Only one previous camera is remembered, so each call is meant to be followed by resetCC before
// the next one. Both fields are static: the switch affects every indicator at once.
void IndecatorHandlerScript::changeCC(Engine::Camera* cam) {
    CCBackup = CCam;
    CCam = cam;
}

void IndecatorHandlerScript::resetCC() { CCam = CCBackup; }

void IndecatorHandlerScript::ActivateIndicators(bool on) {
    // The flag also gates LateUpdate, so after false nothing switches the images back on. After
    // true both are active until the next placement picks one of them.
    checkIndicatorActivate = on;
    Show(OnScreenSprite.Get(), on);
    Show(OffScreenSprite.Get(), on);
}

// Turns off the image components rather than their objects. Placement toggles only the objects, so
// it can go on running without making the images visible again.
void IndecatorHandlerScript::SetNaviagtiojnOff() {
    if (Engine::UI::Image* image = OnScreenSprite.Get()) image->SetEnabled(false);
    if (Engine::UI::Image* image = OffScreenSprite.Get()) image->SetEnabled(false);
}

void IndecatorHandlerScript::DestroySelf() { Engine::Object::Destroy(this); }

// Runs after the frame's Update calls, so the projection uses positions already moved in this
// frame. While the game is paused the images stay where they were last put.
void IndecatorHandlerScript::LateUpdate() {
    if (checkIndicatorActivate && OnScreenSprite.Get() && Game::GlobalComponent::GameplayUtils::unpausedState) PlaceIndicators();
}

void IndecatorHandlerScript::PlaceIndicators() {
    Engine::UI::Image* onScreen = OnScreenSprite.Get();
    Engine::Camera* cam = CCam.Get();
    if (!onScreen || !cam) return;
    const Engine::Vector3 at = transform()->position();
    // The cast drops the fraction: a distance of 12.9 is shown as "12". Without a target the text
    // keeps its last value.
    if (Engine::UI::Text* text = DistanceText.Get(); text && target.Get())
        text->SetText(std::to_string(static_cast<long long>(Engine::Vector3::Distance(target->position(), at))));
    const Engine::Vector3 s = cam->WorldToScreenPoint(at);
    const float width = static_cast<float>(Engine::Screen::width());
    const float height = static_cast<float>(Engine::Screen::height());
    Engine::UI::Image* offScreen = OffScreenSprite.Get();
    // z is the depth in front of the camera; a point behind it can still project to x and y within
    // the screen, so the depth test is needed too. The bounds are strict: on a 1920 wide screen x
    // = 0 and x = 1920 both count as outside.
    if (s.z > 0.0f && s.x > 0.0f && s.x < width && s.y > 0.0f && s.y < height) {
        onScreen->transform()->SetPosition(Engine::Vector3(s.x + objectPoolPos.x, s.y + objectPoolPos.y, objectPoolPos.z));
        Show(onScreen, true);
        Show(offScreen, false);
        return;
    }
    Show(onScreen, false);
    Show(offScreen, true);
    PlaceOffscreen(s);
}

// Takes the raw projected point and pins each axis on its own. On a 1920 by 1080 screen, (2500,
// 400) in front of the camera gives (1910, 400). Behind the camera, (600, 400) is first mirrored
// to (-600, -400) and so ends at (10, 10). A coordinate strictly inside the screen is kept as it
// is, even one closer to the edge than EdgeMargin.
void IndecatorHandlerScript::PlaceOffscreen(Engine::Vector3 s) {
    Engine::UI::Image* offScreen = OffScreenSprite.Get();
    if (!offScreen) return;
    // Behind the camera the projection mirrors through the screen's origin.
    if (s.z < 0.0f) s.x = -s.x, s.y = -s.y;
    // A point on the screen's own edge counts as beyond it (it was not on screen either).
    const auto pin = [](float v, float size) { return v >= size ? size - EdgeMargin : v <= 0.0f ? EdgeMargin : v; };
    const float x = pin(s.x, static_cast<float>(Engine::Screen::width()));
    const float y = pin(s.y, static_cast<float>(Engine::Screen::height()));
    offScreen->transform()->SetPosition(Engine::Vector3(x, y, 0.0f));
}

// Destroys the whole object of each bound image unless its transform is one of the two to keep.
// With two nulls nothing matches, so both go. The fields are left alone; callers reassign them
// afterwards.
void IndecatorHandlerScript::DropImages(const Engine::Transform* keepOn, const Engine::Transform* keepOff) {
    for (Engine::UI::Image* image : {OnScreenSprite.Get(), OffScreenSprite.Get()}) {
        if (!image || image->transform() == keepOn || image->transform() == keepOff) continue;
        Show(image, false);
        Engine::Object::Destroy(image->gameObject());
    }
}

// Hidden at once, so they leave the screen in the frame their object goes; destroyed with the component.
void IndecatorHandlerScript::OnDisable() {
    Show(OnScreenSprite.Get(), false);
    Show(OffScreenSprite.Get(), false);
    Engine::Object::Destroy(this);
}

void IndecatorHandlerScript::OnDestroy() {
    DropImages(nullptr, nullptr);
    OnScreenSprite = nullptr;
    OffScreenSprite = nullptr;
}

}  // namespace Game::UI
