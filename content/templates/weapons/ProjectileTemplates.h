#pragma once
// What projectile guns fire, as pooled templates: the rocket ("Projectile_Rocket": straight flight, a flame
// trail and a smoke trail that stays behind the impact), the grenade ("Projectile_Grenade": thrown in an arc
// by gravity), the homing missile ("Projectile_HomingMissile": climbs to a waypoint above and ahead of the
// muzzle, then homes; its collider off until then), each blowing up in "ProjectileExplosion" with its own
// damage and range; the toxic grenade ("Projectile_ToxicGrenade": a grenade with a small blast that leaves a
// pooled "ToxicCloud" damage area where it lands); and the laser gun's beam ("LaserLine"), a pooled line drawn by its tracer.
namespace Content::Weapons {

class ProjectileTemplates {
public:
    static constexpr const char* kRocket = "Projectile_Rocket";
    static constexpr const char* kGrenade = "Projectile_Grenade";
    static constexpr const char* kHomingMissile = "Projectile_HomingMissile";
    static constexpr const char* kToxicGrenade = "Projectile_ToxicGrenade";
    static constexpr const char* kLaserLine = "LaserLine";
    static constexpr const char* kExplosion = "ProjectileExplosion";

    static void RegisterTemplates();
};

}  // namespace Content::Weapons
