#pragma once
// The robot cars of the traffic: "Car_RobotTraffic" (the robot car with its CarTransformer, which gives it the
// robot's health, defence and kill experience), the NPC robot "Npc_Robot" that unfolds out of it (a
// Transformer faction NPC in steel plating with the robot's forms) and the autopilot "Autopilot_Robot" (a
// TransformerAutopilot on the police autopilot's parts) that chases the hero, stops beside him and lets the
// car unfold.
namespace Content::Vehicles {

class RobotCarTemplates {
public:
    static constexpr const char* kCar = "Car_RobotTraffic";
    static constexpr const char* kNpcRobot = "Npc_Robot";
    static constexpr const char* kAutopilot = "Autopilot_Robot";
    static constexpr float RobotHealth = 600.0f;

    // Needs the cars' and the drivers' templates.
    static void RegisterTemplates();
};

}  // namespace Content::Vehicles
