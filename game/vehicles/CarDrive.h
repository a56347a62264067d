#pragma once
// A car's drive: the one law by which a car moves, whoever drives it. The hero's controller, an autopilot, a
// traffic driver and the package car's own driver each work out a throttle, a brake and a steering value,
// and their own shaping of the push (the gearbox's dip after a shift, an engine ramp, a harder pull against
// the motion), and hand them here once a step. The law turns them into the push along the body, the wheels'
// motor and brake torques, the steered wheels' angle and a yaw torque.
//
// How fast a car can go is the car's own: its top speed (half of it backing up), over whose last 1 % the
// engine's push fades out so that no driver takes the car past it, its acceleration, and the force numbers of
// its controller (the game's cars all share the car controller's; the package car has its own). Only the hero
// brings two factors of his own, his driving-speed and acceleration stats; other drivers pass 1.
#include "engine/core/Ref.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"

#include <vector>

namespace Game::Vehicle {

class CarDrive {
public:
    // What a driver asks of the car for one step.
    struct Input {
        float throttle = 0.0f;  // -1 … 1 along the car's forward axis
        float brake = 0.0f;     // 0 … 1 of the car's full brake
        float steer = 0.0f;     // -1 … 1, positive to the right: the yaw torque
        float steerAngle = 0.0f;  // degrees the steered wheels turn to, as the driver turns them at this speed
        float pull = 1.0f;      // the driver's shaping of the push along the body
        float torque = 1.0f;    // the driver's shaping of the wheels' motor torque
        float topSpeed = 1.0f;  // factor on the car's top speed: the hero's driving-speed stat
        float acceleration = 1.0f;  // factor on the push: the hero's acceleration stat
    };
    // What the law reads of the car it drives. The push and the two torques of a step are these numbers
    // times the step's length.
    struct Car {
        float MaxSpeed = 100.0f;  // km/h
        float Acceleration = 1.0f;
        float PullForce = 0.0f;     // the push along the body at full throttle
        float EngineTorque = 0.0f;  // the motor torque at full throttle, shared by the driven wheels
        float BrakeTorque = 0.0f;   // each wheel's brake torque at full brake
        float RotateForce = 0.0f;   // the yaw torque at full steering
    };
    // Backing up, the top speed is this share of the forward one.
    static constexpr float ReverseSpeedShare = 0.5f;
    // The share of the top speed below it over which the engine's push fades out.
    static constexpr float TopSpeedEase = 0.01f;

    // The body driven, every wheel collider under it (all of them brake), the steered ones among them and
    // the driven ones (all of them when none are named).
    void Attach(Engine::RigidBody* body, std::vector<Engine::Ref<Engine::WheelCollider>> steered,
                std::vector<Engine::Ref<Engine::WheelCollider>> driven = {});
    Engine::RigidBody* body() const { return body_.Get(); }
    bool steers() const { return !steered_.empty(); }

    // One step of the law, `step` seconds long.
    void Apply(const Input& input, const Car& car, float step) const;

    // Forward speed, km/h (negative backing up); 0 without a body.
    float Speed() const;
    // Every wheel that is out touches the ground (true for none): only then does the body get its push.
    bool OnGround() const;

private:
    // How much of the engine a step gets: all of it against the motion (that is how a driver without a brake
    // slows down), none at the top speed.
    static float EngineShare(float speed, float top, bool opposing);

    Engine::Ref<Engine::RigidBody> body_;
    std::vector<Engine::Ref<Engine::WheelCollider>> wheels_;
    std::vector<Engine::Ref<Engine::WheelCollider>> steered_;
    std::vector<Engine::Ref<Engine::WheelCollider>> driven_;
};

}  // namespace Game::Vehicle
