#pragma once
// The heavy drivable kinds, built from the model kit:
// - "Heli_Attack": a helicopter with its main and tail rotors, minigun point and two rocket pods, extra
//   obstacles, its flight controller "HeliController", cabin model "HeliParts" (animator "Open"/"EnterIn") and
//   gun "HeliGun" (minigun and rockets).
// - "Tank_Heavy": five road wheels a side, drive gears, a hinged turret with its own body, barrel, muzzle,
//   exhaust and wheel dust, its controller "TankController" and gun "TankGun" (a cannon whose shells explode).
// - "Mech_Bigfoot": a walking mech whose animator ("Forward", "Turn", "Up", "Down", "Right90", "Left90",
//   "Turn180", "MakeShoot") moves it by root motion, its controller "MechBigfootController" and gun "MechGun".
// - "Mech_Spider": a six-legged walking mech with the same animator parameters (it walks, backs and turns on the
//   spot by root motion), leaning to the surface below, its turret swinging with the camera; its controller
//   "MechSpiderController" and the bigfoot's gun "MechGun".
namespace Content::Vehicles {

class HeavyVehicles {
public:
    static constexpr const char* Helicopter = "Heli_Attack";
    static constexpr const char* Tank = "Tank_Heavy";
    static constexpr const char* Mech = "Mech_Bigfoot";
    // The mech's walk: metres per second of root motion at full stick.
    static constexpr float MechWalkSpeed = 3.0f;
    static constexpr const char* SpiderMech = "Mech_Spider";
    static constexpr float SpiderWalkSpeed = 4.0f;

    // Registers the kinds and the templates they share; needs the cars' templates (effects, explosion).
    static void RegisterTemplates();
};

}  // namespace Content::Vehicles
