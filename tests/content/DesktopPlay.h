#pragma once
// The fixture of the tests that play "GamePlay" as a desktop player does: in a (hidden) window, through the
// player loop, with the keyboard and mouse only. Keys, mouse motion and clicks are SDL window events pushed
// into the window's queue, so they take the whole real path (window pump, input devices, desktop key map,
// virtual axes) and nothing calls into the game's classes to steer it. Frames run at a chosen rate, steady or
// uneven, as a loaded machine draws them.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "tests/support/TestWorld.h"

#include <SDL.h>

#include <functional>
#include <random>

namespace Game::Character::CharacterController {
class Player;
}
namespace Game::Vehicle {
class DrivableVehicle;
}

class DesktopPlay : public Engine::Testing::TestWorld {
protected:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;

    void SetUp() override;
    void TearDown() override;

    // "GamePlay" with the intro and tutorial seen, a second into play, the hero on his spawn point.
    void LoadGamePlay();

    // Frames: every frame lasts `seconds`; or `fps` with each frame up to ±`jitter` (a share of the frame,
    // seeded) longer or shorter.
    void SetFrameTime(double seconds);
    void SetFrameRate(double fps, double jitter = 0.0);
    // Frames of the chosen rate until `seconds` of real time have passed.
    void Play(double seconds);
    void PlayFrames(int frames);

    // The keyboard, by the key's place on it.
    void KeyDown(SDL_Scancode key);
    void KeyUp(SDL_Scancode key);
    // Down, `seconds` of play, up (and the frame that reads it).
    void HoldKey(SDL_Scancode key, double seconds);
    // Down and up in two frames.
    void TapKey(SDL_Scancode key);
    // The mouse moved by dx, dy window pixels (right, down), split over `frames` frames.
    void MoveMouse(int dx, int dy, int frames = 1);
    // A left click at a window pixel (top-left origin).
    void Click(int x, int y, Uint8 button = SDL_BUTTON_LEFT);
    void LoseFocus();

    // The hero set down beside the nearest parked car's door; the car (none: a failure is recorded).
    Game::Vehicle::DrivableVehicle* StandByNearestCar();
    // The parked car nearest the hero: he is put down beside its door (a placement, as a player would walk
    // there), F takes the offer and he sits in it within 12 s. Null (with a failure) when he does not.
    Game::Vehicle::DrivableVehicle* GetIntoNearestCar();

    // What the player sees.
    Game::Character::CharacterController::Player* Hero() const;
    Engine::Vector3 HeroPosition() const;
    Engine::Vector3 HeroForward() const;
    Engine::Vector3 CameraPosition() const;
    Engine::Vector3 CameraForward() const;
    // Angle in degrees between two directions on the ground plane (0..180).
    static float FlatAngle(const Engine::Vector3& a, const Engine::Vector3& b);
    static float Yaw(const Engine::Vector3& direction);

private:
    void PushKey(Uint32 type, SDL_Scancode key);
    double NextFrameTime();

    Uint32 windowId_ = 0;
    int mouseX_ = kWidth / 2;
    int mouseY_ = kHeight / 2;
    double frame_ = kStep;
    double jitter_ = 0.0;
    std::mt19937 random_{kSeed};
};
