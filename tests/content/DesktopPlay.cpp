/*
 * Plays the game as a desktop player would: input helpers push made-up SDL events into the queue,
 * and the frames played afterwards let the game read them. SetUp has to open the window first,
 * because most events carry its id. LoadGamePlay then brings up the scene that the hero, camera
 * and car helpers read. Play and PlayFrames take their frame lengths from NextFrameTime, so one
 * frame rate setting governs waits, key holds and mouse moves alike.
 */
#include "tests/content/DesktopPlay.h"

#include "content/ContentRegistry.h"
#include "tests/content/DrawnFrames.h"
#include "tests/content/UltraQuality.h"

#include "game/economy/DailyBonusesManager.h"
#include "game/economy/TimeManager.h"
#include "game/foundation/BaseProfile.h"
#include "game/foundation/GameFlowSt.h"
#include "game/hero/Player.h"
#include "game/hero/DontGoThroughThings.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/hero/PlayerManager.h"
#include "game/vehicles/DrivableVehicle.h"

#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/Camera.h"
#include "engine/render/detail/RenderHooks.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

using Game::Character::CharacterController::Player;
using Game::Character::CharacterController::PlayerManager;

void DesktopPlay::SetUp() {
    TestWorld::SetUp();
    ASSERT_TRUE(DrawnFrames::OpenWindow(kWidth, kHeight));
    Engine::Input::Initialize();
    // Can only be read once OpenWindow has made the window; the events pushed later are stamped
    // with this id.
    windowId_ = SDL_GetWindowID(static_cast<SDL_Window*>(Engine::RenderHooks::NativeWindow()));
    Content::RegisterAll();
    // Today's daily bonus is claimed, so its panel stays shut under the tests' clicks; the bonus tests clear it.
    Game::GlobalComponent::BaseProfile::StoreValue(Game::Shop::TimeManager::StartOfToday(),
                                                   Game::Shop::DailyBonusesManager::bonusReceivingTimeKey);
    UltraQuality::Store();
    // Trainings are off, so no overlay covers the tests' keys and clicks; the training tests switch them on.
    Game::GlobalComponent::BaseProfile::SetSkipTraining(true);
}

void DesktopPlay::TearDown() {
    // Axis values are reached through static calls, so one left non-zero by a held key could carry
    // over into the next test.
    for (const char* axis : {"Horizontal", "Vertical", "Horizontal_R", "Vertical_R"})
        Engine::CrossPlatformInputManager::SetAxisZero(axis);
    TestWorld::TearDown();
    Engine::NavMesh::ClearRegistrations();
}

void DesktopPlay::LoadGamePlay() {
    // Both flags are set before the load, so that code running while the scene starts already
    // finds them.
    Game::GlobalComponent::GameFlowSt::setICutscene(1);
    Game::GlobalComponent::GameFlowSt::setTutorial(1);
    Engine::SceneManager::LoadSceneImmediate("GamePlay");
    // The navigation mesh builds on the job workers: a few real milliseconds per frame let it finish.
    for (int i = 0; i < 50; ++i) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // A failed ASSERT leaves only this function, so callers check HasFatalFailure before they use
    // the hero.
    ASSERT_NE(Hero(), nullptr) << "the hero is in play";
}

void DesktopPlay::SetFrameTime(double seconds) {
    frame_ = seconds;
    jitter_ = 0.0;
}

// fps must be above zero. The cap of 0.9 keeps each frame at a tenth of its nominal length or
// more, so time always moves forward.
void DesktopPlay::SetFrameRate(double fps, double jitter) {
    frame_ = 1.0 / fps;
    jitter_ = std::clamp(jitter, 0.0, 0.9);
}

// At 10 fps with a jitter of 0.6 the frames last between 0.04 and 0.16 s.
double DesktopPlay::NextFrameTime() {
    if (jitter_ <= 0.0) return frame_;
    std::uniform_real_distribution<double> share(-jitter_, jitter_);
    return frame_ * (1.0 + share(random_));
}

void DesktopPlay::Play(double seconds) {
    // Whole frames only, so the last may overshoot: 0.25 s at 0.1 s a frame plays three. The small
    // margin absorbs rounding: ten steps of 0.1 add up to just under 1.0 and would otherwise cost
    // an eleventh frame.
    for (double played = 0.0; played + 1e-9 < seconds;) {
        const double dt = NextFrameTime();
        Frame(dt);
        played += dt;
    }
}

void DesktopPlay::PlayFrames(int frames) {
    for (int i = 0; i < frames; ++i) Frame(NextFrameTime());
}

// Only queues the event; the game sees it in the next frame played. Keys pushed with no frame
// between them therefore arrive together.
void DesktopPlay::PushKey(Uint32 type, SDL_Scancode key) {
    SDL_Event e{};
    e.type = type;
    e.key.windowID = windowId_;
    e.key.keysym.scancode = key;
    e.key.keysym.sym = SDL_GetKeyFromScancode(key);
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&e);
}

void DesktopPlay::KeyDown(SDL_Scancode key) { PushKey(SDL_KEYDOWN, key); }
void DesktopPlay::KeyUp(SDL_Scancode key) { PushKey(SDL_KEYUP, key); }

void DesktopPlay::HoldKey(SDL_Scancode key, double seconds) {
    KeyDown(key);
    Play(seconds);
    KeyUp(key);
    // Lets the release arrive before the caller goes on.
    PlayFrames(1);
}

void DesktopPlay::TapKey(SDL_Scancode key) {
    KeyDown(key);
    // Keeps press and release in separate frames, so that the key is seen down for one.
    PlayFrames(1);
    KeyUp(key);
    PlayFrames(1);
}

void DesktopPlay::MoveMouse(int dx, int dy, int frames) {
    frames = std::max(frames, 1);
    int doneX = 0, doneY = 0;
    for (int i = 1; i <= frames; ++i) {
        // Each step is the rounded running total less what was already sent, so no pixel is lost:
        // 500 over 6 frames goes 83, 83, 84, 83, 83, 84.
        const int x = dx * i / frames - doneX;
        const int y = dy * i / frames - doneY;
        doneX += x;
        doneY += y;
        // The position stops at the window's edge, while xrel and yrel below keep the full step,
        // so a long turn is not cut short.
        mouseX_ = std::clamp(mouseX_ + x, 0, kWidth - 1);
        mouseY_ = std::clamp(mouseY_ + y, 0, kHeight - 1);
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = windowId_;
        e.motion.x = mouseX_;
        e.motion.y = mouseY_;
        e.motion.xrel = x;
        e.motion.yrel = y;
        SDL_PushEvent(&e);
        PlayFrames(1);
    }
}

void DesktopPlay::Click(int x, int y, Uint8 button) {
    // The pointer jumps here without a motion event, and the next MoveMouse starts from this spot.
    mouseX_ = x;
    mouseY_ = y;
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = windowId_;
        e.button.button = button;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
        PlayFrames(1);
    }
}

// Sends no key-up, so keys pushed down earlier are still unreleased as far as the event queue
// tells.
void DesktopPlay::LoseFocus() {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = windowId_;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&e);
    PlayFrames(1);
}

Game::Vehicle::DrivableVehicle* DesktopPlay::StandByNearestCar() {
    Game::Vehicle::DrivableVehicle* car = nullptr;
    float nearest = 1e9f;
    for (auto* vehicle : Engine::Object::FindObjectsOfType<Game::Vehicle::DrivableVehicle>()) {
        // Cars without an entry point are passed over, as the first one is read below.
        if (vehicle->GetVehicleType() != Game::Vehicle::VehicleType::Car || vehicle->VehiclePoints.EnterFromPositions.empty()) continue;
        const float d = Engine::Vector3::Distance(vehicle->transform()->position(), HeroPosition());
        if (d < nearest) nearest = d, car = vehicle;
    }
    // EXPECT, since ASSERT cannot be used in a function that returns a value.
    EXPECT_NE(car, nullptr) << "a parked car in the scene";
    if (!car) return nullptr;
    const Engine::Vector3 door = car->VehiclePoints.EnterFromPositions.at(0)->position();
    Engine::Vector3 out = door - car->transform()->position();
    // Flattened, so he is set 0.6 m outward from the door at the door's own height.
    out.y = 0.0f;
    const Engine::Vector3 at = door + out.normalized() * 0.6f;
    Engine::Transform* body = Hero()->transform();
    body->SetPosition(at);
    // The guard's remembered position moves with him, so the jump does not count as a dash through
    // whatever lies between.
    if (auto* guard = body->GetComponent<Game::Character::CharacterController::DontGoThroughThings>()) guard->SetPrevPostion(at + guard->offset);
    return car;
}

Game::Vehicle::DrivableVehicle* DesktopPlay::GetIntoNearestCar() {
    using Game::Character::CharacterController::PlayerInteractionsManager;
    Game::Vehicle::DrivableVehicle* car = StandByNearestCar();
    if (!car) return nullptr;
    PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance();
    // The car must be the one on offer before F is pressed.
    for (int i = 0; i < 40 && hub->LastDrivableVehicle.Get() != car; ++i) PlayFrames(1);
    EXPECT_EQ(hub->LastDrivableVehicle.Get(), car) << "offered beside its door";
    TapKey(SDL_SCANCODE_F);
    // Counts nominal frame time, so with jitter the 12 s are approximate.
    for (double t = 0.0; t < 12.0 && !hub->sitInVehicle; t += frame_) PlayFrames(1);
    EXPECT_TRUE(hub->sitInVehicle) << "seated within 12 s of F";
    return hub->sitInVehicle ? car : nullptr;
}

Player* DesktopPlay::Hero() const {
    PlayerManager* players = PlayerManager::Instance();
    return players ? players->Player.Get() : nullptr;
}

// Without a hero this gives the origin, which looks like a real place; check Hero() first where
// that matters.
Engine::Vector3 DesktopPlay::HeroPosition() const {
    const Player* hero = Hero();
    return hero ? hero->transform()->position() : Engine::Vector3::zero;
}

Engine::Vector3 DesktopPlay::HeroForward() const {
    const Player* hero = Hero();
    return hero ? hero->transform()->forward() : Engine::Vector3::forward;
}

Engine::Vector3 DesktopPlay::CameraPosition() const {
    const Engine::Camera* camera = Engine::Camera::main();
    return camera ? camera->transform()->position() : Engine::Vector3::zero;
}

Engine::Vector3 DesktopPlay::CameraForward() const {
    const Engine::Camera* camera = Engine::Camera::main();
    return camera ? camera->transform()->forward() : Engine::Vector3::forward;
}

// Degrees from -180 to 180, height ignored: 0 along +z, 90 along +x.
float DesktopPlay::Yaw(const Engine::Vector3& d) { return std::atan2(d.x, d.z) * Engine::Mathf::Rad2Deg; }

float DesktopPlay::FlatAngle(const Engine::Vector3& a, const Engine::Vector3& b) {
    float d = std::fabs(Yaw(a) - Yaw(b));
    while (d > 360.0f) d -= 360.0f;
    // Takes the shorter way round: yaws of 170 and -170 differ by 340, which gives 20.
    return d > 180.0f ? 360.0f - d : d;
}
