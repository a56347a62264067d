#pragma once
// A car's drive: the one law by which a car moves, whoever drives it. The hero's controller, an autopilot, a
// traffic driver and the package car's own driver each work out a throttle, a brake and a steering value and
// their own shaping of the push (the gearbox's dip after a shift, an engine ramp, a harder pull against the
// motion), and hand them here once a step with their own force numbers. The law turns them into the push
// along the body, the wheels' motor and brake torques, the steered wheels' angle and a yaw torque.
//
// How fast a car can go is the car's own: below its top speed (half of it backing up), or against the motion,
// the engine pushes and the wheels take their torques; no step's push takes the car past that speed, and at it
// the engine gives nothing. The force numbers that set how hard a car pulls are its driver's; only the hero
// brings factors of his own, the car's acceleration, his driving-speed and acceleration stats.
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
        float speed = 0.0f;     // km/h along the car's forward axis, as the driver reads it (negative backing up)
        float pull = 1.0f;      // the driver's shaping of the push along the body
        float carAcceleration = 1.0f;  // the car's acceleration, for a driver that drives with it (the hero)
        float acceleration = 1.0f;  // factor on the push: the hero's acceleration stat
        float torque = 1.0f;    // the driver's shaping of the wheels' motor torque
        float topSpeed = 1.0f;  // factor on the car's top speed: the hero's driving-speed stat
    };
    // A driver's own numbers. The push and the two torques of a step are these times the step's length.
    struct Forces {
        float PullForce = 0.0f;     // the push along the body at full throttle
        float EngineTorque = 0.0f;  // the motor torque at full throttle, shared by the driven wheels
        float BrakeTorque = 0.0f;   // each wheel's brake torque at full brake
        float RotateForce = 0.0f;   // the yaw torque at full steering
        // The vehicle's anti-roll help per second after the law's step (DrivableVehicle::ApplyDrive); 0: none.
        float StabilizationForce = 0.0f;
        // The push only while every wheel is on the ground (the hero's controller); else whatever the wheels do.
        bool PushOnTheGroundOnly = true;
    };
    // Backing up, the top speed is this share of the forward one.
    static constexpr float ReverseSpeedShare = 0.5f;

    // The body driven, every wheel collider under it (all of them brake), the steered ones among them and
    // the driven ones (all of them when none are named).
    void Attach(Engine::RigidBody* body, std::vector<Engine::Ref<Engine::WheelCollider>> steered,
                std::vector<Engine::Ref<Engine::WheelCollider>> driven = {});
    Engine::RigidBody* body() const { return body_.Get(); }
    bool steers() const { return !steered_.empty(); }

    // One step of the law, `step` seconds long, for a car whose top speed is `maxSpeed` km/h.
    void Apply(const Input& input, float maxSpeed, const Forces& forces, float step) const;

    // Forward speed, km/h (negative backing up); 0 without a body.
    float Speed() const;
    // Every wheel that is out touches the ground (true for none): only then does the body get its push.
    bool OnGround() const;

private:
    Engine::Ref<Engine::RigidBody> body_;
    std::vector<Engine::Ref<Engine::WheelCollider>> wheels_;
    std::vector<Engine::Ref<Engine::WheelCollider>> steered_;
    std::vector<Engine::Ref<Engine::WheelCollider>> driven_;
};

}  // namespace Game::Vehicle
